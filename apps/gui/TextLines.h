// The text of a text output window: one buffer and a table of its lines. Kept apart from the window so
// that splitting, appending, finding and copying are tested without a display.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TextLines {
public:
    struct Position {
        int line = 0;
        int column = 0;
        bool operator==(const Position&) const = default;
    };

    // Replaces the text. A CR, an LF, CR LF and LF CR are one break each; every other byte below 0x20
    // becomes a blank.
    void Set(std::string_view text);
    // Appends: the new text's first line continues the current last line.
    void Append(std::string_view text);
    void Clear();

    int LineCount() const { return static_cast<int>(m_starts.size()); }
    // The largest line length, in characters.
    int Width() const { return m_width; }
    std::string_view Line(int line) const;
    int LineLength(int line) const { return m_lengths[static_cast<size_t>(line)]; }
    // The whole text as shown and saved (control bytes already blanks).
    const std::string& Text() const { return m_text; }
    bool Empty() const { return m_starts.empty(); }

    // The selected text in reading order, lines joined by CR LF.
    std::string Selection(Position from, Position to) const;

    // Searches one line at a time, never across a break. Down starts at column + 1 of the line (the next
    // line once that is at or past the end); up at column - 1 (at column 0, the end of the previous line
    // less the search length), right to left.
    std::optional<Position> Find(std::string_view what, Position caret, bool down, bool matchCase) const;

    // The start of the previous or next word (a byte of 32 or less separates words).
    int PreviousWordStart(int line, int column) const;
    int NextWordStart(int line, int column) const;

private:
    struct Table {
        std::vector<int32_t> starts;
        std::vector<int32_t> lengths;
    };
    static Table Split(std::string& text, size_t from);
    bool MatchAt(std::string_view line, int column, std::string_view what, bool matchCase) const;

    std::string m_text;
    std::vector<int32_t> m_starts;
    std::vector<int32_t> m_lengths;
    int m_width = 0;
};
