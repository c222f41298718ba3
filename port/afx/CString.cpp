/*
 * Builds, changes, searches and formats strings whose length and capacity sit in a header right
 * before the characters. Capacity 0 marks a shared text, so code that changes characters first
 * gets a private block through Own, Reserve or the growth branches of Assign and Append. NewText
 * and FreeText are the pair that takes and returns those blocks. Lasting texts come from one
 * process-wide table behind a lock, while the strings themselves have no locking. Formatting runs
 * the printf engine into a FormatOutput, which appends to a string, and goes through a second
 * string when the inputs may lie in the target.
 */
#include "port/afx/CString.h"

#include "port/afx/Modules.h"
#include "port/afx/SmallBlocks.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

char AsciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Limits lengths so that an accepted length plus its terminator still fits an int; a longer one
// throws before anything is allocated or written.
int CheckedLength(std::size_t n)
{
    if (n > static_cast<std::size_t>(INT_MAX) - 64)
        throw std::length_error("CString too long");
    return static_cast<int>(n);
}

}  // namespace

// Built from constants, so it is ready before the constructors of other files' statics run. The
// terminator has to follow the header directly, as GetHeader steps back from the text by
// sizeof(Header). Capacity 0 keeps Release from freeing it.
CString::EmptyText CString::s_emptyText{{0, 0}, '\0'};

CString::CString(const CString& other) : m_pchData(EmptyData())
{
    // Only an owned, non-empty text is copied. An owned but empty one leaves the new string on the
    // shared empty text, so its spare capacity is not inherited.
    if (other.GetHeader()->capacity == 0)
        m_pchData = other.m_pchData;  // empty or lasting: shared
    else if (other.GetLength() != 0)
        Fill(other.m_pchData, other.GetLength());
}

CString::CString(const char* text) : m_pchData(EmptyData())
{
    if (text != nullptr && *text != '\0')
        Fill(text, CheckedLength(std::strlen(text)));
}

CString::CString(const char* text, int length) : m_pchData(EmptyData())
{
    if (text != nullptr && length > 0)
        Fill(text, length);
}

// Overwrites m_pchData without releasing it, so calling this on a string that owns a block would
// leak that block. The length must be positive and already checked.
void CString::Fill(const char* text, int length)
{
    char* fresh = NewText(length);
    std::memcpy(fresh, text, static_cast<std::size_t>(length));
    fresh[length] = '\0';
    reinterpret_cast<Header*>(fresh - sizeof(Header))->length = length;
    m_pchData = fresh;
}

// Never destroyed, as its texts live as long as the process: strings made from them may be destroyed
// with the process's statics.
class CString::LastingTexts {
public:
    static LastingTexts& The()
    {
        static LastingTexts* texts = new LastingTexts;
        return *texts;
    }

    // Lookup and insertion happen under one lock, so two threads asking for the same new text get
    // the same pointer. The pointer stays valid after the lock is gone, because chunks are not
    // freed and growth of m_chunks moves only the owning pointers.
    char* Find(std::string_view text)
    {
        std::lock_guard guard(m_lock);
        if (const auto hit = m_texts.find(text); hit != m_texts.end())
            return const_cast<char*>(hit->data());
        char* stored = Store(text);
        // The key views the stored copy, not the caller's text, which may vanish after the call.
        m_texts.emplace(stored, text.size());
        return stored;
    }

private:
    static constexpr std::size_t kChunk = 16384;

    char* Store(std::string_view text)
    {
        const std::size_t align = alignof(Header);
        // Rounds header, text and terminator up to the header's alignment, so that the next header
        // starts aligned. With an 8-byte header aligned to 4, a text of 5 characters needs 14
        // bytes and takes (14 + 3) / 4 * 4 = 16.
        const std::size_t bytes = (sizeof(Header) + text.size() + 1 + align - 1) / align * align;
        if (bytes > m_room) {
            // A text too big for a normal chunk gets one of exactly its size, which leaves m_room
            // at 0 afterwards. What was left of the previous chunk is given up.
            const std::size_t chunk = std::max(kChunk, bytes);
            m_chunks.push_back(std::make_unique<char[]>(chunk));
            m_next = m_chunks.back().get();
            m_room = chunk;
        }
        Header* header = reinterpret_cast<Header*>(m_next);
        header->length = static_cast<int>(text.size());
        // Marks the text as shared: strings pointing here neither free it nor write to it.
        header->capacity = 0;
        char* stored = m_next + sizeof(Header);
        std::memcpy(stored, text.data(), text.size());
        stored[text.size()] = '\0';
        m_next += bytes;
        m_room -= bytes;
        return stored;
    }

    std::mutex m_lock;
    std::unordered_set<std::string_view> m_texts;  // views of the stored texts
    std::vector<std::unique_ptr<char[]>> m_chunks;
    char* m_next = nullptr;
    std::size_t m_room = 0;
};

CString CString::Lasting(const char* text, int length)
{
    CString lasting;
    if (text != nullptr && length > 0)
        lasting.m_pchData = LastingTexts::The().Find(std::string_view(text, static_cast<std::size_t>(length)));
    return lasting;
}

CString::CString(char ch, int repeat) : m_pchData(EmptyData())
{
    if (repeat <= 0)
        return;
    // Reserve moves the string off the shared empty text before memset writes. The length counts
    // every repeated character, even when ch is '\0'.
    Reserve(repeat);
    std::memset(m_pchData, ch, static_cast<std::size_t>(repeat));
    m_pchData[repeat] = '\0';
    GetHeader()->length = repeat;
}

CString& CString::operator=(const CString& other)
{
    if (this == &other)
        return *this;
    const int length = other.GetLength();
    // With an own capacity of 15, a lasting text of 40 characters is shared and the old buffer
    // released, while one of 10 is copied into the buffer, which is kept for later use.
    if (other.GetHeader()->capacity == 0 && length > GetHeader()->capacity) {
        Release();
        m_pchData = other.m_pchData;  // a lasting text is shared where it would not fit the own buffer
    } else {
        Assign(other.m_pchData, length);
    }
    return *this;
}

CString& CString::operator=(const char* text)
{
    if (text == nullptr) {
        Empty();
    } else {
        Assign(text, CheckedLength(std::strlen(text)));
    }
    return *this;
}

CString& CString::operator=(char ch)
{
    Assign(&ch, 1);
    return *this;
}

CString& CString::operator+=(const CString& other)
{
    Append(other.m_pchData, other.GetLength());
    return *this;
}

CString& CString::operator+=(const char* text)
{
    if (text != nullptr)
        Append(text, CheckedLength(std::strlen(text)));
    return *this;
}

CString& CString::operator+=(char ch)
{
    Append(&ch, 1);
    return *this;
}

void CString::Empty()
{
    Header* header = GetHeader();
    if (header->capacity != 0) {
        header->length = 0;
        m_pchData[0] = '\0';
    } else {
        // A lasting text must not be shortened in place, since other strings may point to it; this
        // string just lets go of it.
        m_pchData = EmptyData();
    }
}

void CString::FreeText()
{
    Header* header = GetHeader();
    // The size must equal what NewText allocated, so capacity may not be altered in between. A
    // granted block of 32 bytes with an 8-byte header has capacity 23, and 8 + 23 + 1 gives 32
    // again.
    smallblocks::Free(header, sizeof(Header) + static_cast<std::size_t>(header->capacity) + 1);
    m_pchData = EmptyData();
}

char* CString::NewText(int capacity)
{
    // The block may be larger than asked for; the surplus becomes capacity, which later growth can
    // use without a new block.
    const std::size_t bytes = smallblocks::Granted(sizeof(Header) + static_cast<std::size_t>(capacity) + 1);
    Header* header = static_cast<Header*>(smallblocks::Allocate(bytes));
    header->length = 0;
    header->capacity = static_cast<int>(bytes - sizeof(Header) - 1);
    char* text = reinterpret_cast<char*>(header) + sizeof(Header);
    text[0] = '\0';
    return text;
}

void CString::Reserve(int capacity)
{
    Header* old = GetHeader();
    if (capacity <= old->capacity)
        return;
    char* text = NewText(capacity);
    // Copies the terminator too, and must come before Release, which may free the old block. For a
    // shared text Release does nothing, so this is also how Own makes a private copy.
    std::memcpy(text, m_pchData, static_cast<std::size_t>(old->length) + 1);
    reinterpret_cast<Header*>(text - sizeof(Header))->length = old->length;
    Release();
    m_pchData = text;
}

void CString::Assign(const char* text, int length)
{
    if (length <= 0) {
        Empty();
        return;
    }
    // A shared text has capacity 0, so a non-empty assignment to it always takes this branch and
    // leaves the shared characters alone. Moving the old text out also puts this string on the
    // empty text, as Fill requires.
    if (length > GetHeader()->capacity) {
        // The source may lie inside this string's own buffer: it goes once the new text is filled.
        const CString old(std::move(*this));
        Fill(text, length);
        return;
    }
    // The regions may overlap: TrimLeft passes a later part of this same buffer.
    std::memmove(m_pchData, text, static_cast<std::size_t>(length));
    m_pchData[length] = '\0';
    GetHeader()->length = length;
}

void CString::Append(const char* text, int length)
{
    if (length <= 0)
        return;
    int old = GetLength();
    int total = CheckedLength(static_cast<std::size_t>(old) + static_cast<std::size_t>(length));
    if (total > GetHeader()->capacity) {
        CString fresh;
        // At least doubles the length, so that repeated small appends seldom reallocate: a full
        // string of 20 characters that gains 3 reserves 40, not 23. The old buffer lives until the
        // move below, so text may point into it, as in s += s.
        fresh.Reserve(std::max(total, CheckedLength(static_cast<std::size_t>(old) * 2)));
        std::memcpy(fresh.m_pchData, m_pchData, static_cast<std::size_t>(old));
        std::memcpy(fresh.m_pchData + old, text, static_cast<std::size_t>(length));
        fresh.m_pchData[total] = '\0';
        fresh.GetHeader()->length = total;
        *this = std::move(fresh);
        return;
    }
    std::memmove(m_pchData + old, text, static_cast<std::size_t>(length));
    m_pchData[total] = '\0';
    GetHeader()->length = total;
}

char CString::GetAt(int index) const
{
    return (index < 0 || index >= GetLength()) ? '\0' : m_pchData[index];
}

void CString::SetAt(int index, char ch)
{
    if (index >= 0 && index < GetLength()) {
        // The text may be lasting, and the write would otherwise show in every string sharing it.
        Own();
        m_pchData[index] = ch;
    }
}

CString CString::Left(int count) const
{
    return CString(m_pchData, std::clamp(count, 0, GetLength()));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    int length = GetLength();
    // first must be clamped before count, or length - first could be negative and make an invalid
    // range for clamp. Mid(4, 5) of "abcdef" keeps first at 4, cuts count to 2 and gives "ef".
    first = std::clamp(first, 0, length);
    count = std::clamp(count, 0, length - first);
    return CString(m_pchData + first, count);
}

CString CString::Right(int count) const
{
    int length = GetLength();
    count = std::clamp(count, 0, length);
    return CString(m_pchData + length - count, count);
}

int CString::Find(char ch, int start) const
{
    int length = GetLength();
    if (start < 0 || start >= length)
        return -1;
    // Searches by length, so it also finds a '\0' inside the text and never reports the
    // terminator.
    const void* hit = std::memchr(m_pchData + start, ch, static_cast<std::size_t>(length - start));
    return hit == nullptr ? -1 : static_cast<int>(static_cast<const char*>(hit) - m_pchData);
}

int CString::Find(const char* sub, int start) const
{
    int length = GetLength();
    // Unlike the search for a character, a start equal to the length is accepted: an empty sub is
    // found there.
    if (sub == nullptr || start < 0 || start > length)
        return -1;
    std::size_t at =
        std::string_view(m_pchData, static_cast<std::size_t>(length)).find(sub, static_cast<std::size_t>(start));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const
{
    std::size_t at = std::string_view(m_pchData, static_cast<std::size_t>(GetLength())).rfind(ch);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

void CString::MakeUpper()
{
    // Gives a lasting text a private copy first. The shared empty text stays as it is, and the
    // transform then covers no characters and writes nothing.
    Own();
    std::transform(m_pchData, m_pchData + GetLength(), m_pchData, AsciiUpper);
}

void CString::MakeLower()
{
    Own();
    std::transform(m_pchData, m_pchData + GetLength(), m_pchData, AsciiLower);
}

void CString::TrimLeft()
{
    int length = GetLength();
    int skip = 0;
    while (skip < length && IsBlank(m_pchData[skip]))
        ++skip;
    // Text of blanks only leaves a length of 0, which Assign turns into Empty.
    if (skip > 0)
        Assign(m_pchData + skip, length - skip);
}

void CString::TrimRight()
{
    int length = GetLength();
    while (length > 0 && IsBlank(m_pchData[length - 1]))
        --length;
    // Without this test a lasting text with nothing to trim would be copied for no change.
    if (length != GetLength())
        Assign(m_pchData, length);
}

// Stops at the first '\0', so anything after one inside the text is ignored. Null compares as an
// empty text.
int CString::Compare(const char* other) const
{
    return std::strcmp(m_pchData, other == nullptr ? "" : other);
}

int CString::CompareNoCase(const char* other) const
{
    const unsigned char* a = reinterpret_cast<const unsigned char*>(m_pchData);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(other == nullptr ? "" : other);
    for (;; ++a, ++b) {
        // Folds to lower case and compares as unsigned bytes, which decides the order around the
        // letters: "Z" sorts after "_" (122 against 95), and bytes from 0x80 up sort after ASCII.
        int ca = static_cast<unsigned char>(AsciiLower(static_cast<char>(*a)));
        int cb = static_cast<unsigned char>(AsciiLower(static_cast<char>(*b)));
        if (ca != cb || ca == 0)
            return ca - cb;
    }
}

int CString::Replace(char oldChar, char newChar)
{
    int count = 0;
    for (int i = 0, n = GetLength(); i < n; ++i) {
        if (m_pchData[i] == oldChar) {
            // Called on a hit only, so a lasting text without oldChar stays shared. It may change
            // m_pchData, which is why the loop indexes through the member and holds no pointer.
            Own();
            m_pchData[i] = newChar;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    std::size_t oldLength = oldText == nullptr ? 0 : std::strlen(oldText);
    if (oldLength == 0)
        return 0;
    std::string_view replacement = newText == nullptr ? std::string_view() : std::string_view(newText);
    std::string_view text(m_pchData, static_cast<std::size_t>(GetLength()));
    std::string result;
    int count = 0;
    std::size_t from = 0;
    // The search resumes behind each match in the source, never in the replacement: "aaa" with
    // "aa" replaced by "b" gives "ba" and 1, and replacing "a" by "aa" ends. Collecting the result
    // apart lets both arguments point into this string.
    for (std::size_t at; (at = text.find(oldText, from, oldLength)) != std::string_view::npos; from = at + oldLength) {
        result.append(text, from, at - from);
        result += replacement;
        ++count;
    }
    if (count == 0)
        return 0;
    result.append(text, from);
    Assign(result.data(), CheckedLength(result.size()));
    return count;
}

LPTSTR CString::GetBuffer(int minLength)
{
    // The minimum of 1 forces a private buffer even for an empty string, as the shared empty text
    // must not be written. Including the current length does the same for a lasting text when
    // minLength is smaller.
    Reserve(std::max({minLength, GetLength(), 1}));
    return m_pchData;
}

void CString::ReleaseBuffer(int newLength)
{
    Header* header = GetHeader();
    if (header->capacity == 0)
        return;
    // The scan is bounded by the capacity, so a buffer filled without a '\0' is not overrun; the
    // terminator then goes into the extra byte behind the capacity.
    if (newLength < 0)
        newLength = static_cast<int>(strnlen(m_pchData, static_cast<std::size_t>(header->capacity)));
    newLength = std::min(newLength, header->capacity);
    m_pchData[newLength] = '\0';
    header->length = newLength;
}

BOOL CString::LoadString(UINT id)
{
    if (!CopyModuleString(id, *this)) {
        Empty();
        return FALSE;
    }
    return IsEmpty() ? FALSE : TRUE;  // an empty entry reads as none, as at home
}

// Format writes straight into the string, whose capacity it reuses.
class CString::FormatOutput final : public PrintfOutput {
public:
    explicit FormatOutput(CString& text) : m_text(text) { m_text.Empty(); }
    void Append(const char* text, std::size_t length) override { m_text.Append(text, CheckedLength(length)); }
    void Fill(char ch, std::size_t count) override
    {
        if (count == 0)
            return;
        const int old = m_text.GetLength();
        const int total = CheckedLength(static_cast<std::size_t>(old) + count);
        // The total is at least 1 here, so a string on a shared text always gets its own buffer
        // before memset.
        if (total > m_text.GetHeader()->capacity)
            m_text.Reserve(std::max(total, CheckedLength(static_cast<std::size_t>(old) * 2)));
        std::memset(m_text.m_pchData + old, ch, count);
        m_text.m_pchData[total] = '\0';
        m_text.GetHeader()->length = total;
    }

private:
    CString& m_text;
};

// Compares addresses as integers, since ordering pointers to unrelated objects has no dependable
// result. The range includes the terminator. A shared text answers false: writing to the string
// abandons that text and leaves it readable.
bool CString::Holds(const void* address) const
{
    const auto p = reinterpret_cast<std::uintptr_t>(address);
    const auto text = reinterpret_cast<std::uintptr_t>(m_pchData);
    const Header* header = GetHeader();
    return header->capacity != 0 && p >= text && p <= text + static_cast<std::uintptr_t>(header->capacity);
}

void CString::FormatFrom(const char* format, const FormatArgument* args, std::size_t count)
{
    // A format or a text argument that lies in this string is read while the string is written: such a
    // call formats aside.
    bool aside = Holds(format);
    for (std::size_t i = 0; i < count && !aside; ++i) {
        const FormatArgument& a = args[i];
        aside = (a.kind == FormatArgument::Kind::Text || a.kind == FormatArgument::Kind::WideText) && Holds(a.pointer);
    }
    if (aside) {
        CString fresh;
        // This goes one level deep only, as fresh owns no buffer that could hold an argument. A
        // call such as s.Format("%s!", (LPCTSTR)s) comes here when s owns its text.
        fresh.FormatFrom(format, args, count);
        *this = std::move(fresh);
        return;
    }
    FormatOutput out(*this);
    AppendPrintf(out, format, args, count);
}

void CString::FormatV(const char* format, va_list args)
{
    // The list's texts cannot be told from its numbers, so one of them may lie in this string.
    CString fresh;
    FormatOutput out(fresh);
    AppendPrintfV(out, format, args);
    *this = std::move(fresh);
}

CString operator+(const CString& a, const CString& b)
{
    // The copy may share a lasting text; the append then moves result to a new block and leaves a
    // unchanged.
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, const char* b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const char* a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, char b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(char a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

bool operator==(const CString& a, const CString& b)
{
    // Compares whole lengths, so characters after an inner '\0' count here, unlike in the
    // comparisons that go through Compare.
    return a.GetLength() == b.GetLength() && std::memcmp(a, b, static_cast<std::size_t>(a.GetLength())) == 0;
}
bool operator==(const CString& a, const char* b)
{
    return a.Compare(b) == 0;
}
bool operator==(const char* a, const CString& b)
{
    return b.Compare(a) == 0;
}
bool operator!=(const CString& a, const CString& b)
{
    return !(a == b);
}
bool operator!=(const CString& a, const char* b)
{
    return !(a == b);
}
bool operator!=(const char* a, const CString& b)
{
    return !(a == b);
}
bool operator<(const CString& a, const CString& b)
{
    return a.Compare(b) < 0;
}
bool operator<(const CString& a, const char* b)
{
    return a.Compare(b) < 0;
}
bool operator<(const char* a, const CString& b)
{
    // The operands are swapped, so the sign is too: a < b holds when b compares greater than a.
    return b.Compare(a) > 0;
}
bool operator>(const CString& a, const CString& b)
{
    return a.Compare(b) > 0;
}
bool operator<=(const CString& a, const CString& b)
{
    return a.Compare(b) <= 0;
}
bool operator>=(const CString& a, const CString& b)
{
    return a.Compare(b) >= 0;
}
