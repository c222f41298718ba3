// The lines of the prompt and of the batch file, split into words at blanks.
#pragma once

#include <string>
#include <vector>

namespace marlet {

// The words of one line as an argument vector: entry 0 stands for the program name.
class CommandWords {
public:
    static constexpr int Entries = 31;  // the placeholder and 30 words

    void Clear();
    // False when the line holds more words than the table.
    bool Split(const std::string& line);
    int Count() const { return static_cast<int>(m_vector.size()); }
    char** Vector() { return m_vector.data(); }

private:
    std::vector<std::string> m_words;
    std::vector<char*> m_vector;
};

enum class ReadResult {
    Line,  // a line was read into the words (maybe none of them)
    End,   // end of input, or a batch stream that can no longer be read
};

// Reads one line: from the prompt, or in batch mode the next line with text from the batch stream.
// A line with more words than the table is refused with the usage and the next one is read, as is a
// prompt line longer than the line buffer or holding a NUL byte; such a batch line ends the batch file
// with a message naming its file and line.
ReadResult ReadCommandLine(CommandWords& words, bool batch);

}  // namespace marlet
