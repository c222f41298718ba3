// The text of a text window, as translations, hex dumps and engine output hand it over: split, appended,
// searched, copied and walked by words within its bounds, in Latin-1 and in a double-byte test code page.
// Byte 0: bit 0 the test code page, bit 1 match case; then the text, the appended text and the search
// text, parted by the first two 0xFF bytes.
#include "apps/gui/TextLines.h"
#include "fuzz/support/Require.h"
#include "port/win32/CodePage.h"

#include <algorithm>
#include <string_view>

namespace {

// The next part of the input up to a 0xFF byte (the rest when there is none).
std::string_view NextPart(std::string_view& rest)
{
    const size_t end = rest.find('\xFF');
    const std::string_view part = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool matchCase = (data[0] & 2) != 0;
    if ((data[0] & 1) != 0)
        SetTestCodePageLeadBytes({{0x81, 0x9F}, {0xE0, 0xFC}});
    else
        SetTestCodePageLeadBytes({});
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string_view text = NextPart(rest);
    const std::string_view more = NextPart(rest);
    const std::string_view what = rest;

    TextLines lines;
    lines.Set(text);
    lines.Append(more);
    const std::string& whole = lines.Text();
    FUZZ_REQUIRE(whole.size() == text.size() + more.size());
    size_t shown = 0;
    for (int line = 0; line < lines.LineCount(); ++line) {
        const std::string_view bytes = lines.Line(line);
        FUZZ_REQUIRE(bytes.data() >= whole.data() && bytes.data() + bytes.size() <= whole.data() + whole.size());
        shown += bytes.size();
        const int length = lines.LineLength(line);
        FUZZ_REQUIRE(length >= 0 && static_cast<size_t>(length) <= bytes.size() && length <= lines.Width());
        FUZZ_REQUIRE(lines.ByteOffset(line, length) == static_cast<int>(bytes.size()));
        for (int column = 0; column <= length; column += length / 8 + 1) {
            FUZZ_REQUIRE(lines.ColumnAt(line, lines.ByteOffset(line, column)) == column);
            const int next = lines.NextWordStart(line, column);
            const int previous = lines.PreviousWordStart(line, column);
            FUZZ_REQUIRE(next >= column && next <= length && previous >= 0 && previous <= column);
        }
    }
    FUZZ_REQUIRE(shown <= whole.size());
    if (lines.Empty())
        return 0;
    const int last = lines.LineCount() - 1;
    FUZZ_REQUIRE(lines.Selection({0, 0}, {last, lines.LineLength(last)}).size() <=
                 whole.size() + 2 * static_cast<size_t>(last));
    for (const TextLines::Position from : {TextLines::Position{0, 0},
                                           TextLines::Position{last / 2, 1},
                                           TextLines::Position{last, lines.LineLength(last)}}) {
        for (const bool down : {true, false}) {
            const auto found = lines.Find(what, from, down, matchCase);
            if (!found)
                continue;
            FUZZ_REQUIRE(found->line >= 0 && found->line <= last);
            FUZZ_REQUIRE(found->column >= 0 && found->column < lines.LineLength(found->line));
            const std::string_view bytes = lines.Line(found->line);
            const auto at = static_cast<size_t>(lines.ByteOffset(found->line, found->column));
            FUZZ_REQUIRE(at + what.size() <= bytes.size());
            FUZZ_REQUIRE(!matchCase || bytes.substr(at, what.size()) == what);
        }
    }
    return 0;
}
