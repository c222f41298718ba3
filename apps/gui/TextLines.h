// The text of a text output window: one buffer and a table of its lines. Kept apart from the window so
// that splitting, appending, finding and copying are tested without a display.
//
// Columns count characters: in a double-byte code page a lead byte and the byte after it are one
// character. Latin-1 has none, so there a column is a byte.
#pragma once

#include <array>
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

    // Replaces the text. A CR, an LF, CR LF and LF CR are one break each; a lead byte followed by a
    // byte other than NUL is one character; every other byte below 0x20 becomes a blank.
    void Set(std::string_view text);
    // Appends: the new text, split by itself, continues the current last line with its first line.
    void Append(std::string_view text);
    void Clear();

    int LineCount() const { return static_cast<int>(m_starts.size()); }
    // The largest line length, in characters.
    int Width() const { return m_width; }
    // A line's bytes.
    std::string_view Line(int line) const;
    // A line's length in characters.
    int LineLength(int line) const { return m_chars[static_cast<size_t>(line)]; }
    // The whole text as shown and saved (control bytes already blanks).
    const std::string& Text() const { return m_text; }
    bool Empty() const { return m_starts.empty(); }

    // Whether the text, or one line of it, has double-byte characters.
    bool DoubleByte() const { return !m_trail.empty(); }
    bool LineDoubleByte(int line) const
    {
        return m_chars[static_cast<size_t>(line)] != m_lengths[static_cast<size_t>(line)];
    }
    // The byte offset in its line of a column (clamped to the line), and the column of the character
    // holding a byte offset (the line's length at or past its end).
    int ByteOffset(int line, int column) const;
    int ColumnAt(int line, int byte) const;

    // The selected text in reading order, lines joined by CR LF.
    std::string Selection(Position from, Position to) const;

    // Searches one line at a time, never across a break. Down starts at column + 1 of the line (the next
    // line once that is at or past the end); up at column - 1 (at column 0, the end of the previous line
    // less the search length), right to left. A double-byte character matches only itself.
    std::optional<Position> Find(std::string_view what, Position caret, bool down, bool matchCase) const;

    // The start of the previous or next word (a single-byte character of 32 or less separates words;
    // a double-byte character is part of one).
    int PreviousWordStart(int line, int column) const;
    int NextWordStart(int line, int column) const;

private:
    struct Table {
        std::vector<int32_t> starts;
        std::vector<int32_t> lengths;
        std::vector<int32_t> chars;
    };
    Table Split(size_t from);
    // The byte offsets (in the line) of the line's characters, and of its end.
    std::vector<int32_t> CharStarts(int line) const;
    bool IsTrail(size_t offset) const { return !m_trail.empty() && m_trail[offset]; }
    bool MatchAt(int line, int byte, std::string_view what, bool matchCase) const;

    std::string m_text;
    std::vector<int32_t> m_starts;
    std::vector<int32_t> m_lengths;
    std::vector<int32_t> m_chars;
    // The second bytes of double-byte characters; empty while the text has none.
    std::vector<bool> m_trail;
    int m_width = 0;
};
