#include "apps/cli/CommandReader.h"

#include "apps/cli/BatchStream.h"
#include "apps/cli/CmdLine.h"
#include "apps/cli/ResultsStream.h"

#include <cerrno>
#include <cstdio>

namespace marlet {

namespace {

constexpr std::size_t MaxLineCharacters = 1022;
char g_placeholder[] = "Marlet";

enum class LineRead { Text, Empty, End, TooLong, NotText };

// One line without its end (LF, and a CR before it). Reading stops at the first sign of a line that no
// command can be, too long or holding a NUL byte, so that an endless line (a device, a pipe, a binary file)
// is never read to its end; the rest of that line stays unread.
LineRead ReadLine(std::FILE* from, std::string& line)
{
    line.clear();
    if (!from)
        return LineRead::End;
    int c = std::getc(from);
    if (c == EOF)
        return LineRead::End;
    for (; c != EOF && c != '\n'; c = std::getc(from)) {
        if (c == '\0')
            return LineRead::NotText;
        line.push_back(static_cast<char>(c));
        // The longest line may still be followed by the CR of its end.
        if (line.size() > MaxLineCharacters + (line.back() == '\r' ? 1 : 0))
            return LineRead::TooLong;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line.empty() ? LineRead::Empty : LineRead::Text;
}

// A refused line's rest is dropped up to its end; input that brings no line end within this many bytes
// (a device, a binary file) holds no commands at all.
constexpr std::size_t MaxDroppedBytes = 64 * 1024;

// False when the line does not end within MaxDroppedBytes.
bool DropRestOfLine(std::FILE* from)
{
    for (std::size_t dropped = 0; dropped < MaxDroppedBytes; ++dropped) {
        const int c = std::getc(from);
        if (c == EOF || c == '\n')
            return true;
    }
    return false;
}

const char* Fault(LineRead read)
{
    return read == LineRead::TooLong ? "it is longer than 1022 characters" : "it holds a NUL byte";
}

void Refuse(const char* why)
{
    Err("%s\n", why);
    PrintUsage();
}

}  // namespace

void CommandWords::Clear()
{
    m_words.clear();
    m_vector.clear();
}

bool CommandWords::Split(const std::string& line)
{
    Clear();
    std::size_t at = 0;
    for (;;) {
        while (at < line.size() && line[at] == ' ')
            ++at;
        if (at == line.size())
            break;
        const std::size_t end = line.find(' ', at);
        m_words.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (m_words.size() + 1 > Entries) {
            Clear();
            return false;
        }
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    m_vector.push_back(g_placeholder);
    for (std::string& word : m_words)
        m_vector.push_back(word.data());
    return true;
}

ReadResult ReadCommandLine(CommandWords& words, bool batch)
{
    for (;;) {
        std::string line;
        LineRead read;
        if (!batch) {
            std::fflush(Results());
            std::fputs("Sorvik>", stdout);
            std::fflush(stdout);
            read = ReadLine(stdin, line);
            if (read == LineRead::End)
                return ReadResult::End;
            if (read == LineRead::TooLong || read == LineRead::NotText) {
                const bool ended = DropRestOfLine(stdin);
                Refuse((std::string("line refused: ") + Fault(read)).c_str());
                if (!ended) {
                    Err("no line end within 64 KiB of input; the rest of the input is not read\n");
                    return ReadResult::End;
                }
                continue;
            }
        } else {
            BatchInput& input = Batch();
            errno = 0;
            while ((read = ReadLine(input.file, line)) != LineRead::End) {
                ++input.linesRead;
                if (read != LineRead::Empty)
                    break;
            }
            if (read == LineRead::End) {
                Err("failed to read from batch file\n");
                if (errno)
                    ErrSystem("failed to read");
                return ReadResult::End;
            }
            // A batch file is text: a line that is none ends it, as its end would.
            if (read == LineRead::TooLong || read == LineRead::NotText) {
                Err("batch file \"%s\", line %u: %s; the rest of the file is not read\n",
                    input.name.c_str(),
                    input.linesRead,
                    Fault(read));
                CloseBatch();
                return ReadResult::End;
            }
        }
        words.Clear();
        if (read == LineRead::Empty)
            return ReadResult::Line;
        if (!words.Split(line)) {
            Refuse("line refused: it holds more than 30 words");
            continue;
        }
        return ReadResult::Line;
    }
}

}  // namespace marlet
