// Maps written as field tables: rows become fields and lines in row order; table decoders name codes.
#include <gtest/gtest.h>

#include <sstream>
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

// A table is laid out in one pass after its rows are added (in build mode, row by row): the fields
// must come out as if each row had been added and laid out on its own, also where a field before the
// table runs past the data, a string runs to the end unterminated or the data ends inside a row.
constexpr FieldRow PassRows[] = {
    {10, "Name", string, 0, dflt},
    {11, "Byte", uint, 1, dflt},
    {12, "Aligned", uint, 4, hex, nullptr, 4},
    {13, "Tail", bytes, 3, dflt},
};

std::string Layout(Layvex& map)
{
    std::ostringstream out;
    out << (map.IsValid() ? "built" : "not built") << " " << map.GetSize() << ":";
    for (DataList* node = map.GetFieldList(); node; node = node->next) {
        DataField* f = node->field;
        out << " {" << f->GetID() << " @" << f->GetFieldOffset() << " +" << f->GetSize() << " at "
            << (f->GetData() && map.GetData() ? f->GetData() - map.GetData() : -1) << (f->IsValid() ? "" : " invalid")
            << "}";
    }
    OwnedLines lines(map.Translate(nullptr));
    return out.str() + "\n" + lines.Text();
}

std::string LaidOut(std::vector<BYTE> record, bool asTable)
{
    BYTE* data = record.empty() ? nullptr : record.data();
    LambdaMap map(data, static_cast<DWORD>(record.size()), [asTable](LambdaMap& m) {
        m.Add(1, "Count", uint, 1);
        m.Add(2, "Blob", bytes, 0);
        m.SizeControl(2, 1);
        if (asTable) {
            AddFields(m, PassRows);
            return;
        }
        for (const FieldRow& row : PassRows) {
            m.Add(row.id, row.name, row.type, row.bytes, row.align);
            m.xlat(row.id, DecodeTypeOf(row.shown), row.decoder, nullptr);
        }
    });
    return Layout(map);
}

TEST(FieldTable, OnePassLaysOutAsRowByRow)
{
    const std::vector<BYTE> cases[] = {
        {1, 0xAA, 'a', 'b', 0, 7, 0, 0, 1, 2, 3, 4, 5, 6, 7},        // everything there
        {1, 0xAA, 'a', 'b', 0, 7, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9},  // an unrecognised rest
        {1, 0xAA, 'a', 'b', 0, 7, 0, 0, 1, 2},                       // ends inside the aligned row
        {1, 0xAA, 'a', 'b', 0},                                      // ends after the string
        {1, 0xAA, 'a', 'b', 'c'},                                    // the string runs to the end unterminated
        {40, 0xAA, 'a', 0, 7},                                       // the blob before the table runs past the data
        {},                                                          // build mode
    };
    for (const std::vector<BYTE>& record : cases) {
        const std::string rowByRow = LaidOut(record, false);
        EXPECT_EQ(LaidOut(record, true), rowByRow) << rowByRow;
    }
}

// A field added with its controls is laid out once: it must come out as added and then given its
// controls one by one, each of which lays it out again; in build mode, and where an earlier field has
// its id, the controls are given one by one.
constexpr FieldRow BlobRow = {5, "Blob", bytes, 0, hex, nullptr, 4};
constexpr FieldRow TextsRow = {6, "Texts", string, 0, dflt};
constexpr FieldRow TailRow = {7, "Tail", uint, 1, dflt};

std::string Controlled(std::vector<BYTE> record, bool atOnce, WORD nameId)
{
    BYTE* data = record.empty() ? nullptr : record.data();
    LambdaMap map(data, static_cast<DWORD>(record.size()), [atOnce, nameId](LambdaMap& m) {
        m.Add(1, "Offset", uint, 1);
        m.Add(2, "Length", uint, 1);
        m.Add(3, "Count", uint, 1);
        m.Add(nameId, "Name", string);
        if (atOnce) {
            AddControlledField(m, BlobRow, {.offset = 1, .size = 2});
            AddControlledField(m, TextsRow, {.elements = 3});
        } else {
            AddFields(m, {&BlobRow, 1});
            m.OffsetControl(BlobRow.id, 1, 0);
            m.SizeControl(BlobRow.id, 2);
            AddFields(m, {&TextsRow, 1});
            m.ElementControl(TextsRow.id, 3);
        }
        AddFields(m, {&TailRow, 1});
    });
    return Layout(map);
}

TEST(FieldTable, ControlledFieldsLayOutAsControlByControl)
{
    const std::vector<BYTE> cases[] = {
        {9, 2, 2, 'a', 0, 0, 0, 0, 0, 0xB1, 0xB2, 'x', 0, 'y', 0, 7},  // a gap before the blob
        {5, 2, 2, 'a', 'b', 0xB1, 0xB2, 'x', 0, 'y', 0, 7},            // the blob right after the name
        {2, 2, 1, 'a', 'b', 'c', 0, 0xB1, 'x', 0, 7},                  // the offset points into the name
        {40, 2, 1, 'a', 0, 0, 0, 0, 'x', 0, 7},                        // the offset points past the data
        {8, 2, 3, 'a', 0, 0, 0, 0, 0xB1, 0xB2, 'x', 0, 'y'},           // the strings run to the end
        {9, 20, 1, 'a', 0, 0, 0, 0, 0, 0xB1},                          // the blob runs past the data
        {4, 1, 1, 'a', 'b', 'c'},                                      // the name runs to the end
        {},                                                            // build mode
    };
    for (const WORD nameId : {WORD{4}, BlobRow.id})
        for (const std::vector<BYTE>& record : cases) {
            const std::string oneByOne = Controlled(record, false, nameId);
            EXPECT_EQ(Controlled(record, true, nameId), oneByOne) << oneByOne;
        }
}

}  // namespace
