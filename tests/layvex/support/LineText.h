// Prints a chain of translated lines in one canonical text form, for golden-text expectations.
//
// One text line per Xlate, ended by "\n":
//   [# ]NAME[ = V V ...][ | B B ...][ ;last]
// "# " marks a map header line (flag 8) and " ;last" the last line of a map (flag 16). NAME, each
// value V and each bit text B are double-quoted, with \\, \", \r, \n, \t and other unprintable bytes
// as \xHH escaped; a null text prints as null. " = " appears when the line has a value array,
// " | " when it has bit texts.
#pragma once

#include <string>
#include <vector>

#include "layvex/framework/Xlate.h"

std::string LineText(const Xlate* head);
// The names of the lines in order ("(null)" for a line without one).
std::vector<std::string> LineNames(const Xlate* head);
// The quoted, escaped form of one text as LineText prints it.
std::string QuoteText(const char* text);

// Holds a line chain for a test and frees it with BitBucket.
class OwnedLines {
public:
    explicit OwnedLines(Xlate* head) : m_head(head) {}
    ~OwnedLines() { BitBucket(m_head); }
    OwnedLines(const OwnedLines&) = delete;
    OwnedLines& operator=(const OwnedLines&) = delete;

    Xlate* get() const { return m_head; }
    Xlate* operator->() const { return m_head; }
    std::string Text() const { return LineText(m_head); }

private:
    Xlate* m_head;
};
