#include "apps/cli/CommandReader.h"

#include "apps/cli/CmdLine.h"
#include "apps/cli/ResultsStream.h"

#include <cerrno>
#include <cstdio>

namespace marlet {

namespace {

constexpr std::size_t MaxLineCharacters = 1022;
char g_placeholder[] = "Marlet";

enum class LineRead { Text, Empty, End };

// One line without its end (LF, and a CR before it). Only as much of a line is kept as tells that it
// is too long, so that a line without an end never grows the memory.
LineRead ReadLine(std::FILE* from, std::string& line)
{
    constexpr std::size_t Kept = MaxLineCharacters + 2;  // the longest line, its CR, and one more
    line.clear();
    if (!from)
        return LineRead::End;
    bool readAny = false;
    for (int c; (c = std::getc(from)) != EOF;) {
        readAny = true;
        if (c == '\n')
            break;
        if (line.size() < Kept)
            line.push_back(static_cast<char>(c));
    }
    if (!readAny)
        return LineRead::End;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line.empty() ? LineRead::Empty : LineRead::Text;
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
        } else {
            errno = 0;
            while ((read = ReadLine(Batch(), line)) == LineRead::Empty) {
            }
            if (read == LineRead::End) {
                Err("failed to read from batch file\n");
                if (errno)
                    ErrSystem("failed to read");
                return ReadResult::End;
            }
        }
        words.Clear();
        if (read == LineRead::Empty)
            return ReadResult::Line;
        if (line.size() > MaxLineCharacters) {
            Refuse("line refused: it is longer than 1022 characters");
            continue;
        }
        if (!words.Split(line)) {
            Refuse("line refused: it holds more than 30 words");
            continue;
        }
        return ReadResult::Line;
    }
}

}  // namespace marlet
