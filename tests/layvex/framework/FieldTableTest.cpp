// Maps written as field tables: rows become fields and lines in row order; table decoders name codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layvex/framework/FieldTable.h"
#include "layvex/storage/CodeTable.h"
#include "layvex/storage/DecodeNamed.h"
#include "tests/layvex/support/LambdaMap.h"
#include "tests/layvex/support/LineText.h"

namespace {

using enum DataFieldType;
using enum Shown;

constexpr CodeRow<BYTE> ColourRows[] = {{1, "Red"}, {2, "Green"}, {0xFF, "None"}};
constexpr CodeRow<WORD> WideRows[] = {{0x0102, "Wide"}};

}  // namespace

CODE_TABLE_CLASS(CColourNames, BYTE);
CODE_TABLE_ROWS(CColourNames, ColourRows)
CODE_TABLE_CLASS(CWideNames, WORD);
CODE_TABLE_ROWS(CWideNames, WideRows)

namespace {

constexpr FieldRow Rows[] = {
    {1, "Colour", uint, 1, decoder, DecodeNamed<CColourNames>},
    {2, "Hidden", uint, 1, no},
    {3, "Count", uint, 2, dflt},
    {4, "Mask", uint, 1, hex},
    {5, "Wide", uint, 4, hex, DecodeNamed<CWideNames, 4>},
    {6, "Aligned", uint, 1, bin, nullptr, 4},
};

std::string Translated(std::vector<BYTE> bytes)
{
    LambdaMap map(bytes.data(), static_cast<DWORD>(bytes.size()), [](LambdaMap& m) {
        m.SuppressHdrXlat();
        AddFields(m, Rows);
    });
    OwnedLines lines(map.Translate(nullptr));
    return lines.Text();
}

TEST(FieldTable, RowsBecomeFieldsAndLinesInRowOrder)
{
    const std::string text = Translated({0x02, 0x00, 0x2A, 0x00, 0x0F, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05});
    EXPECT_EQ(text,
              "\"Colour\" = \"Green\"\n"
              "\"Count\" = \"42\"\n"
              "\"Mask\" = \"x0f\"\n"
              "\"Wide\" = \"Wide\"\n"
              "\"Aligned\" = \"b00000101\" ;last\n");
}

TEST(FieldTable, TableDecodersNameCodesAndReadNothingPastTheData)
{
    struct Case {
        std::vector<BYTE> bytes;
        std::string colour;
    } const cases[] = {
        {{0xFF}, "\"Colour\" = \"None\""},
        {{0x07}, "\"Colour\" = \"Invalid\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Translated(c.bytes).substr(0, c.colour.size()), c.colour) << c.colour;
    // A field running past the data gives a line without a value; a 16-bit code of a four-byte field
    // is not read from the two bytes there are.
    EXPECT_EQ(Translated({1, 0, 0, 0, 0, 0x02, 0x01}),
              "\"Colour\" = \"Red\"\n\"Count\" = \"0\"\n\"Mask\" = \"x00\"\n\"Wide\"\n\"Aligned\" ;last\n");
}

}  // namespace
