#include "apps/cli/ResultsStream.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace marlet {

namespace {

// Pending text is handed on at an event's end once it holds this much.
constexpr std::size_t kHandOnAt = 32 * 1024;

std::FILE* g_resultsFile = nullptr;  // null: descriptor 1

std::FILE* Sink()
{
    return g_resultsFile ? g_resultsFile : stdout;
}

// Event texts come from other machines: on a terminal their control bytes (escape sequences among them)
// are shown as '.', so a record can never drive the terminal. Files get the bytes as they are.
const bool g_stdoutIsTerminal = isatty(STDOUT_FILENO) != 0;

bool SinkIsTerminal()
{
    return g_resultsFile == nullptr && g_stdoutIsTerminal;
}

void MaskControls(char* text, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\t' && c != '\n') || (c >= 0x7F && c < 0xA0))
            text[i] = '.';
    }
}

// FindCrOrNul reads whole blocks of 16 bytes: the bytes it may read past the text lie in the pending
// text's own buffer, whose every byte is initialised.
constexpr std::size_t kSearchSlack = 16;

// The offset of the first CR or NUL among the length bytes at text, or length when there is none.
inline std::size_t FindCrOrNul(const char* text, std::size_t length)
{
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i nul = _mm_setzero_si128();
    for (std::size_t at = 0; at < length; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        const auto found = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, nul))));
        // A find among the bytes past the text is none.
        if (found != 0)
            return std::min(at + static_cast<std::size_t>(std::countr_zero(found)), length);
    }
    return length;
#else
    std::size_t at = 0;
    while (at < length && text[at] != '\r' && text[at] != '\0')
        ++at;
    return at;
#endif
}

// Copies text to out as WriteLf shows it and returns the characters written; out has room for the text and
// kSearchSlack bytes more. The copy is searched in one pass for what changes it: a CR, or the NUL that
// ends it. Most texts have neither.
inline std::size_t CopyLf(char* const out, std::string_view text)
{
    const std::size_t length = text.size();
    if (length == 0)
        return 0;
    std::memcpy(out, text.data(), length);
    std::size_t at = FindCrOrNul(out, length);
    // Each stretch after a CR moves down over the copy: the text never grows.
    char* end = out + at;
    while (at < length && out[at] == '\r') {
        if (at + 1 == length || out[at + 1] != '\n')
            *end++ = '\r';
        const std::size_t from = at + 1;
        at = from + FindCrOrNul(out + from, length - from);
        std::memmove(end, out + from, at - from);
        end += at - from;
    }
    return static_cast<std::size_t>(end - out);
}

// The pending text of the results stream.
class Pending {
public:
    // Room for n more bytes at End().
    char* Room(std::size_t n)
    {
        if (m_capacity - m_used < n)
            Grow(m_used + n);
        return m_data.get() + m_used;
    }
    // Takes n bytes written at Room(): masked first when they go to a terminal.
    void Commit(std::size_t n)
    {
        if (SinkIsTerminal())
            MaskControls(m_data.get() + m_used, n);
        m_used += n;
    }
    void Append(const char* text, std::size_t n)
    {
        std::memcpy(Room(n), text, n);
        Commit(n);
    }
    void Fill(char c, std::size_t n)
    {
        std::memset(Room(n), c, n);
        m_used += n;
    }
    std::size_t Size() const { return m_used; }
    void HandOn()
    {
        if (m_used == 0)
            return;
        std::FILE* sink = Sink();
        std::fwrite(m_data.get(), 1, m_used, sink);
        std::fflush(sink);
        m_used = 0;
    }

private:
    void Grow(std::size_t needed)
    {
        std::size_t capacity = m_capacity == 0 ? 2 * kHandOnAt : m_capacity;
        while (capacity < needed)
            capacity *= 2;
        auto fresh = std::make_unique<char[]>(capacity);
        if (m_used != 0)
            std::memcpy(fresh.get(), m_data.get(), m_used);
        m_data = std::move(fresh);
        m_capacity = capacity;
    }

    std::unique_ptr<char[]> m_data;
    std::size_t m_used = 0;
    std::size_t m_capacity = 0;
};

Pending g_pending;

Pending& Text()
{
    return g_pending;
}

}  // namespace

std::FILE* Results()
{
    Text().HandOn();
    return Sink();
}

void Out(const char* format, ...)
{
    Pending& pending = Text();
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    constexpr std::size_t kGuess = 256;
    const int length = std::vsnprintf(pending.Room(kGuess), kGuess, format, args);
    va_end(args);
    if (length >= 0) {
        const auto size = static_cast<std::size_t>(length);
        if (size >= kGuess)
            std::vsnprintf(pending.Room(size + 1), size + 1, format, again);
        pending.Commit(size);
    }
    va_end(again);
}

void Write(std::string_view text)
{
    Text().Append(text.data(), text.size());
}

std::size_t WriteLf(std::string_view text)
{
    Pending& pending = Text();
    const std::size_t written = CopyLf(pending.Room(text.size() + kSearchSlack), text);
    pending.Commit(written);
    return written;
}

void WriteLfField(std::string_view label, std::size_t width, std::string_view text)
{
    Pending& pending = Text();
    char* const out = pending.Room(std::max(label.size(), width) + 1 + text.size() + kSearchSlack);
    const std::size_t shown = CopyLf(out, label);
    const std::size_t pad = shown < width ? width - shown : 0;
    std::memset(out + shown, ' ', pad + 1);
    const std::size_t written = shown + pad + 1 + CopyLf(out + shown + pad + 1, text);
    out[written] = '\n';
    pending.Commit(written + 1);
}

void WriteLfLine(std::string_view prefix, std::string_view text)
{
    Pending& pending = Text();
    char* const out = pending.Room(prefix.size() + text.size() + kSearchSlack);
    std::memcpy(out, prefix.data(), prefix.size());
    const std::size_t written = prefix.size() + CopyLf(out + prefix.size(), text);
    out[written] = '\n';
    pending.Commit(written + 1);
}

char* PutNumber(char* out, unsigned long long value, std::size_t width)
{
    // Two digits at a time.
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char digits[20];
    char* p = digits + sizeof digits;
    while (value >= 100) {
        const auto pair = static_cast<std::size_t>(value % 100) * 2;
        value /= 100;
        *--p = kPairs[pair + 1];
        *--p = kPairs[pair];
    }
    if (value >= 10) {
        *--p = kPairs[value * 2 + 1];
        *--p = kPairs[value * 2];
    } else {
        *--p = static_cast<char>('0' + value);
    }
    const auto length = static_cast<std::size_t>(digits + sizeof digits - p);
    for (std::size_t k = length; k < width; ++k)
        *out++ = ' ';
    for (std::size_t k = 0; k < length; ++k)
        *out++ = p[k];
    return out;
}

void WriteNumber(unsigned long long value, std::size_t width)
{
    Pending& pending = Text();
    char* const out = pending.Room(std::max<std::size_t>(width, 20));
    pending.Commit(static_cast<std::size_t>(PutNumber(out, value, width) - out));
}

char* Room(std::size_t n)
{
    return Text().Room(n);
}

void Take(std::size_t used)
{
    Text().Commit(used);
}

void EndLine()
{
    Text().Fill('\n', 1);
}

void EndEvent()
{
    Pending& pending = Text();
    if (pending.Size() >= kHandOnAt || SinkIsTerminal())
        pending.HandOn();
}

void Err(const char* format, ...)
{
    std::fflush(Results());
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}

void ErrSystem(const char* prefix)
{
    const int error = errno;
    std::fflush(Results());
    errno = error;
    std::perror(prefix);
}

void CloseResults()
{
    Text().HandOn();
    if (g_resultsFile)
        std::fclose(g_resultsFile);
    g_resultsFile = nullptr;
    std::fflush(stdout);
}

void OpenResultsFile(const char* path)
{
    CloseResults();
    const int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    std::FILE* file = fd >= 0 ? fdopen(fd, "a") : nullptr;
    if (!file) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        Err(" failed to open alternate output \n");
        errno = error;
        ErrSystem(" file error ");
        return;
    }
    g_resultsFile = file;
}

}  // namespace marlet
