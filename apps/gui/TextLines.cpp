/*
 * Holds a text as one string with a table of its lines, and answers questions about lines,
 * columns, selections, searches and words. Append adds the text and has Split index just the new
 * part, then joins that to the table. Callers count columns in characters, while the string is
 * indexed in bytes; the two differ only in lines with double-byte characters, where CharStarts
 * converts between them. Such lines take a slower path in each search or conversion, and the
 * others use the column directly as a byte offset.
 */
#include "apps/gui/TextLines.h"

#include "port/win32/CodePage.h"

#include <algorithm>
#include <climits>

namespace {

bool IsBreak(char c)
{
    return c == '\r' || c == '\n';
}

// Folds the ASCII letters only; other bytes compare as they are.
char Folded(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether character c of a line separates words: a single-byte character of 32 or less. starts holds the
// line's character starts, or nothing for a line without double-byte characters.
bool SeparatesWords(std::string_view text, const std::vector<int32_t>& starts, int c)
{
    if (starts.empty())
        return static_cast<unsigned char>(text[static_cast<size_t>(c)]) <= 32;
    const auto at = static_cast<size_t>(c);
    // The closing entry of starts makes at + 1 valid for the last character. A double-byte
    // character never separates words, whatever its bytes.
    return starts[at + 1] - starts[at] == 1 && static_cast<unsigned char>(text[static_cast<size_t>(starts[at])]) <= 32;
}

// Whether what stands at the offset of a line of single-byte characters (which it must fit into).
bool MatchBytes(std::string_view text, size_t at, std::string_view what, bool matchCase)
{
    for (size_t i = 0; i < what.size(); ++i) {
        const char a = text[at + i];
        if (matchCase ? a != what[i] : Folded(a) != Folded(what[i]))
            return false;
    }
    return true;
}

}  // namespace

// Indexes m_text from the given offset to its end, and changes it on the way: control characters
// become spaces and trail bytes are marked. The last line is added even when empty, so "ab\r\n"
// gives a line of 2 bytes at 0 and an empty one at 4.
TextLines::Table TextLines::Split(size_t from)
{
    Table table;
    const size_t size = m_text.size();
    if (from >= size)
        return table;
    // The code page's lead bytes, looked up once per text rather than once per byte.
    std::array<bool, 256> lead{};
    bool anyLead = false;
    // The assignment stands left of the || so that it runs for every byte, also once anyLead is
    // true.
    for (unsigned byte = 0; byte < lead.size(); ++byte)
        anyLead = (lead[byte] = IsDBCSLeadByte(static_cast<unsigned char>(byte)) != FALSE) || anyLead;
    size_t start = from;
    int32_t chars = 0;
    for (size_t i = from; i < size; ++i) {
        const char c = m_text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (IsBreak(c)) {
            table.starts.push_back(static_cast<int32_t>(start));
            table.lengths.push_back(static_cast<int32_t>(i - start));
            table.chars.push_back(chars);
            chars = 0;
            // Two different break characters in a row are one break, two equal ones are two:
            // "\r\n" ends one line, "\n\n" ends two.
            if (i + 1 < size && IsBreak(m_text[i + 1]) && m_text[i + 1] != c)
                ++i;
            start = i + 1;
            continue;
        }
        ++chars;
        // A lead byte at the very end of the text, or before a zero byte, counts as a character of
        // its own.
        if (anyLead && lead[byte] && i + 1 < size && m_text[i + 1] != '\0') {
            // The flags are made at the first double-byte character, so a text without any carries
            // none. From then on there is one for each byte of m_text.
            if (m_trail.empty())
                m_trail.assign(size, false);
            // Stepping over the trail byte keeps it from being counted as a character or taken for
            // a control character.
            m_trail[++i] = true;
        } else if (byte < 0x20) {
            // One byte replaces one byte, so the offsets already recorded stay right.
            m_text[i] = ' ';
        }
    }
    table.starts.push_back(static_cast<int32_t>(start));
    table.lengths.push_back(static_cast<int32_t>(size - start));
    table.chars.push_back(chars);
    return table;
}

void TextLines::Clear()
{
    m_text.clear();
    m_starts.clear();
    m_lengths.clear();
    m_chars.clear();
    m_trail.clear();
    m_width = 0;
}

void TextLines::Set(std::string_view text)
{
    Clear();
    Append(text);
}

void TextLines::Append(std::string_view text)
{
    if (text.empty())
        return;
    const size_t oldSize = m_text.size();
    m_text.append(text);
    // Split writes flags at the new offsets, so they must exist before it runs.
    if (!m_trail.empty())
        m_trail.resize(m_text.size(), false);
    // The new text is split by itself; its first line continues the last line.
    Table table = Split(oldSize);
    if (table.starts.empty())
        return;
    size_t firstNew = 0;
    if (m_starts.empty()) {
        m_starts = std::move(table.starts);
        m_lengths = std::move(table.lengths);
        m_chars = std::move(table.chars);
    } else {
        // The joined line may have become wider, so the width is measured from it on; the lines
        // before it are already in m_width.
        firstNew = m_starts.size() - 1;
        m_lengths.back() += table.lengths.front();
        m_chars.back() += table.chars.front();
        m_starts.insert(m_starts.end(), table.starts.begin() + 1, table.starts.end());
        m_lengths.insert(m_lengths.end(), table.lengths.begin() + 1, table.lengths.end());
        m_chars.insert(m_chars.end(), table.chars.begin() + 1, table.chars.end());
    }
    for (size_t line = firstNew; line < m_chars.size(); ++line)
        m_width = std::max(m_width, static_cast<int>(m_chars[line]));
}

// The line must exist. The view points into m_text and does not outlive a change of the text.
std::string_view TextLines::Line(int line) const
{
    const auto index = static_cast<size_t>(line);
    return std::string_view(m_text).substr(static_cast<size_t>(m_starts[index]), static_cast<size_t>(m_lengths[index]));
}

// Byte offsets within the line, with the line's length as a closing entry. One single-byte, one
// double-byte and one single-byte character give 0, 1, 3, 4, so a character's width is the
// difference to the next entry.
std::vector<int32_t> TextLines::CharStarts(int line) const
{
    const auto start = static_cast<size_t>(m_starts[static_cast<size_t>(line)]);
    const int32_t length = m_lengths[static_cast<size_t>(line)];
    std::vector<int32_t> starts;
    starts.reserve(static_cast<size_t>(LineLength(line)) + 1);
    for (int32_t b = 0; b < length; b += b + 1 < length && IsTrail(start + static_cast<size_t>(b) + 1) ? 2 : 1)
        starts.push_back(b);
    starts.push_back(length);
    return starts;
}

// A column outside the line is brought to its nearest end; the column after the last character
// gives the line's length in bytes.
int TextLines::ByteOffset(int line, int column) const
{
    if (!LineDoubleByte(line))
        return std::clamp(column, 0, LineLength(line));
    const std::vector<int32_t> starts = CharStarts(line);
    return starts[static_cast<size_t>(std::clamp(column, 0, LineLength(line)))];
}

int TextLines::ColumnAt(int line, int byte) const
{
    if (!LineDoubleByte(line))
        return std::clamp(byte, 0, LineLength(line));
    const std::vector<int32_t> starts = CharStarts(line);
    // The last character starting at or before the byte.
    const auto after = std::upper_bound(starts.begin(), starts.end(), std::max(byte, 0));
    // With starts 0, 1, 3, 4, byte 2 is a trail byte and gives column 1, the character it belongs
    // to. Byte 9 gives column 3, the end of the line.
    return std::min(static_cast<int>(after - starts.begin()) - 1, LineLength(line));
}

std::string TextLines::Selection(Position from, Position to) const
{
    if (to.line < from.line || (to.line == from.line && to.column < from.column))
        std::swap(from, to);
    std::string out;
    if (Empty())
        return out;
    from.line = std::clamp(from.line, 0, LineCount() - 1);
    to.line = std::clamp(to.line, 0, LineCount() - 1);
    for (int line = from.line; line <= to.line; ++line) {
        std::string_view text = Line(line);
        const auto begin = static_cast<size_t>(line == from.line ? ByteOffset(line, from.column) : 0);
        const size_t end = line == to.line ? static_cast<size_t>(ByteOffset(line, to.column)) : text.size();
        if (line != from.line)
            out += "\r\n";
        // Clamping can put both ends on the last line with their columns reversed; end - begin
        // would then wrap around.
        if (end > begin)
            out.append(text.substr(begin, end - begin));
    }
    return out;
}

// The byte must be the start of a character, as Find passes it. A match never runs into the next
// line.
bool TextLines::MatchAt(int line, int byte, std::string_view what, bool matchCase) const
{
    std::string_view text = Line(line);
    if (byte < 0 || static_cast<size_t>(byte) + what.size() > text.size())
        return false;
    const auto at = static_cast<size_t>(byte);
    if (!LineDoubleByte(line))
        return MatchBytes(text, at, what, matchCase);
    // Both bytes of a double-byte character must be equal, and the match ends where a character does.
    const size_t base = static_cast<size_t>(m_starts[static_cast<size_t>(line)]) + at;
    if (at + what.size() < text.size() && IsTrail(base + what.size()))
        return false;
    for (size_t i = 0; i < what.size(); ++i) {
        const char a = text[at + i];
        // A trail byte can have the value of an ASCII letter, so folding it would make different
        // characters equal.
        const bool wide = IsTrail(base + i) || (at + i + 1 < text.size() && IsTrail(base + i + 1));
        if (matchCase || wide ? a != what[i] : Folded(a) != Folded(what[i]))
            return false;
    }
    return true;
}

// Finds the nearest match after or before the caret, without wrapping around. The caret's own
// column is left out, so that repeating a search moves on: "ab" in "abab" from column 0 downwards
// gives column 2.
std::optional<TextLines::Position> TextLines::Find(std::string_view what,
                                                   Position caret,
                                                   bool down,
                                                   bool matchCase) const
{
    if (what.empty() || what.size() > m_text.size() || Empty())
        return std::nullopt;
    const int length = static_cast<int>(what.size());
    int line = std::clamp(caret.line, 0, LineCount() - 1);
    if (down) {
        int column = caret.column + 1;
        if (column >= LineLength(line)) {
            ++line;
            column = 0;
        }
        for (; line < LineCount(); ++line, column = 0) {
            if (LineDoubleByte(line)) {
                const std::vector<int32_t> starts = CharStarts(line);
                for (int c = column; c < LineLength(line); ++c)
                    if (MatchAt(line, starts[static_cast<size_t>(c)], what, matchCase))
                        return Position{line, c};
                continue;
            }
            const std::string_view text = Line(line);
            for (int c = column; c + length <= static_cast<int>(text.size()); ++c)
                if (MatchBytes(text, static_cast<size_t>(c), what, matchCase))
                    return Position{line, c};
        }
        return std::nullopt;
    }
    // Up: at column 0 the search starts at the end of the previous line less the search length.
    int column = caret.column - 1;
    if (caret.column <= 0) {
        if (--line < 0)
            return std::nullopt;
        // Stands for the end of the line; the loops below cut it down to the last place to try. In
        // a line shorter than the search text that place is negative, and the line is passed over.
        column = INT_MAX;
    }
    for (; line >= 0; --line, column = INT_MAX) {
        if (LineDoubleByte(line)) {
            const std::vector<int32_t> starts = CharStarts(line);
            for (int c = std::min(column, LineLength(line) - 1); c >= 0; --c)
                if (MatchAt(line, starts[static_cast<size_t>(c)], what, matchCase))
                    return Position{line, c};
            continue;
        }
        const std::string_view text = Line(line);
        for (int c = std::min(column, static_cast<int>(text.size()) - length); c >= 0; --c)
            if (MatchBytes(text, static_cast<size_t>(c), what, matchCase))
                return Position{line, c};
    }
    return std::nullopt;
}

// Steps back over separators, then over the word before them: in "ab cd" column 5 gives 3, and
// column 3 gives 0. It does not leave the line.
int TextLines::PreviousWordStart(int line, int column) const
{
    std::string_view text = Line(line);
    std::vector<int32_t> starts;
    if (LineDoubleByte(line))
        starts = CharStarts(line);
    int c = std::min(column, LineLength(line));
    while (c > 0 && SeparatesWords(text, starts, c - 1))
        --c;
    while (c > 0 && !SeparatesWords(text, starts, c - 1))
        --c;
    return c;
}

// Steps over the rest of the word, then over the separators: in "ab cd" column 0 gives 3, and
// column 3 gives 5, the end of the line, as no word follows.
int TextLines::NextWordStart(int line, int column) const
{
    std::string_view text = Line(line);
    std::vector<int32_t> starts;
    if (LineDoubleByte(line))
        starts = CharStarts(line);
    const int size = LineLength(line);
    int c = std::max(column, 0);
    while (c < size && !SeparatesWords(text, starts, c))
        ++c;
    while (c < size && SeparatesWords(text, starts, c))
        ++c;
    return c;
}
