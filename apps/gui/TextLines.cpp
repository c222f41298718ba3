#include "apps/gui/TextLines.h"

#include <algorithm>

namespace {

bool IsBreak(char c)
{
    return c == '\r' || c == '\n';
}

char Folded(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

TextLines::Table TextLines::Split(std::string& text, size_t from)
{
    Table table;
    if (from >= text.size())
        return table;
    size_t start = from;
    const size_t size = text.size();
    for (size_t i = from; i < size; ++i) {
        const char c = text[i];
        if (IsBreak(c)) {
            table.starts.push_back(static_cast<int32_t>(start));
            table.lengths.push_back(static_cast<int32_t>(i - start));
            if (i + 1 < size && IsBreak(text[i + 1]) && text[i + 1] != c)
                ++i;
            start = i + 1;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            text[i] = ' ';
        }
    }
    table.starts.push_back(static_cast<int32_t>(start));
    table.lengths.push_back(static_cast<int32_t>(size - start));
    return table;
}

void TextLines::Clear()
{
    m_text.clear();
    m_starts.clear();
    m_lengths.clear();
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
    // The new text is split by itself; its first line continues the last line.
    Table table = Split(m_text, oldSize);
    if (table.starts.empty())
        return;
    if (m_starts.empty()) {
        m_starts = std::move(table.starts);
        m_lengths = std::move(table.lengths);
    } else {
        m_lengths.back() += table.lengths.front();
        m_starts.insert(m_starts.end(), table.starts.begin() + 1, table.starts.end());
        m_lengths.insert(m_lengths.end(), table.lengths.begin() + 1, table.lengths.end());
    }
    for (int32_t length : m_lengths)
        m_width = std::max(m_width, static_cast<int>(length));
}

std::string_view TextLines::Line(int line) const
{
    const auto index = static_cast<size_t>(line);
    return std::string_view(m_text).substr(static_cast<size_t>(m_starts[index]), static_cast<size_t>(m_lengths[index]));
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
        const size_t begin =
            line == from.line ? std::min(text.size(), static_cast<size_t>(std::max(from.column, 0))) : 0;
        const size_t end =
            line == to.line ? std::min(text.size(), static_cast<size_t>(std::max(to.column, 0))) : text.size();
        if (line != from.line)
            out += "\r\n";
        if (end > begin)
            out.append(text.substr(begin, end - begin));
    }
    return out;
}

bool TextLines::MatchAt(std::string_view line, int column, std::string_view what, bool matchCase) const
{
    if (column < 0 || static_cast<size_t>(column) + what.size() > line.size())
        return false;
    for (size_t i = 0; i < what.size(); ++i) {
        const char a = line[static_cast<size_t>(column) + i];
        const char b = what[i];
        if (matchCase ? a != b : Folded(a) != Folded(b))
            return false;
    }
    return true;
}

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
            std::string_view text = Line(line);
            for (int c = column; c + length <= static_cast<int>(text.size()); ++c)
                if (MatchAt(text, c, what, matchCase))
                    return Position{line, c};
        }
        return std::nullopt;
    }
    int column = caret.column - 1;
    if (caret.column <= 0) {
        if (--line < 0)
            return std::nullopt;
        column = LineLength(line) - length;
    }
    for (; line >= 0; --line) {
        std::string_view text = Line(line);
        for (int c = std::min(column, static_cast<int>(text.size()) - length); c >= 0; --c)
            if (MatchAt(text, c, what, matchCase))
                return Position{line, c};
        if (line > 0)
            column = LineLength(line - 1) - length;
    }
    return std::nullopt;
}

int TextLines::PreviousWordStart(int line, int column) const
{
    std::string_view text = Line(line);
    int c = std::min(column, static_cast<int>(text.size()));
    while (c > 0 && static_cast<unsigned char>(text[static_cast<size_t>(c - 1)]) <= 32)
        --c;
    while (c > 0 && static_cast<unsigned char>(text[static_cast<size_t>(c - 1)]) > 32)
        --c;
    return c;
}

int TextLines::NextWordStart(int line, int column) const
{
    std::string_view text = Line(line);
    const int size = static_cast<int>(text.size());
    int c = std::max(column, 0);
    while (c<size&& static_cast<unsigned char>(text[static_cast<size_t>(c)])> 32)
        ++c;
    while (c < size && static_cast<unsigned char>(text[static_cast<size_t>(c)]) <= 32)
        ++c;
    return c;
}
