// The parts of field decoders that RuleKit gives every rule library: condition and sub-field lines, and
// the pattern companion's choice of buffer, order and stop.
#include "rules/toolkit/kit/FieldDecoder.h"

#include "port/afx/Modules.h"
#include "tests/toolkit/ToolkitFixture.h"

#include <gmock/gmock.h>

#include <array>
#include <vector>

namespace toolkit_test {
namespace {

using testing::ElementsAre;

enum : UINT { IDS_SET = 59001, IDS_CLEAR, IDS_CODE, IDS_GROUP };
const ModuleString kStrings[] = {
    {IDS_SET, "bit 3 set"},
    {IDS_CLEAR, "bit 0 clear"},
    {IDS_CODE, "code 7"},
    {IDS_GROUP, "Exception PC"},
};
const ModuleStringTable g_strings(kStrings);

// Collects the shown values in order and checks on the way that each field is free text. The low
// four bits of the id are masked off because they carry the instance.
std::vector<std::string> Texts(const CEvtInfo& info)
{
    std::vector<std::string> texts;
    for (const FieldView& field : DisplayFields(info)) {
        EXPECT_EQ(field.id & ~0xFu, FID_FREE_TEXT);
        texts.push_back(field.value);
    }
    return texts;
}

TEST(FieldDecoderTest, ConditionLinesFollowRowOrderNotBitOrder)
{
    // A line appears when bit 3 is 1, when bit 0 is 0, and when bits 24 to 27 hold 7. Bit 3 stands
    // before bit 0 on purpose, so that sorting by bit would be noticed.
    constexpr std::array kRows{BitSet(3, IDS_SET), BitClear(0, IDS_CLEAR), CodeIs(0x0F000000, 7, IDS_CODE)};
    // 0x0F000001 matches no row: bit 3 is clear, bit 0 is set and the code is 15. The result is 1
    // even then, so it does not tell whether lines were added.
    const struct {
        ULONGLONG value;
        std::vector<std::string> texts;
    } kCases[] = {
        {0, {"bit 0 clear"}},
        {0x07000009, {"bit 3 set", "code 7"}},
        {0x0F000001, {}},
        {0x07000008, {"bit 3 set", "bit 0 clear", "code 7"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.value);
        CEvtInfo info;
        EXPECT_EQ(AddConditionLines(info, c.value, kRows, 0), 1);
        EXPECT_EQ(Texts(info), c.texts);
    }
}

TEST(FieldDecoderTest, SubFieldLineGathersTheGroupAtBitslamsWidth)
{
    CEvtInfo info;
    // The masked value is shifted down to the lowest set bit of the mask: 0x1000 >> 2 = 0x400, and
    // 0x3E >> 1 = 31 below. A zero group reads as a bare 0, without prefix or padding.
    AddSubFieldLine(info, IDS_GROUP, 0x1000, ~3ULL, 2);
    AddSubFieldLine(info, IDS_GROUP, 0xFFFFFFF0, 0xF, 2);
    AddSubFieldLine(info, IDS_GROUP, 0x3E, 0x3E, 2, SubFieldBase::Decimal);
    EXPECT_THAT(Texts(info), ElementsAre("Exception PC    0x400", "Exception PC 0", "Exception PC 31"));
    EXPECT_EQ(DisplayFields(info)[0].id, FID_FREE_TEXT | 2);
}

// Stands in for a decoder: it notes the value found in the buffer at each call and returns 0 at
// the zero-based call failAt. With -1 it never fails.
struct Trial {
    std::vector<DWORD> seen;
    int failAt = -1;
    int operator()(void* field, DWORD width)
    {
        EXPECT_EQ(width, 4u);
        seen.push_back(ReadFieldValue<DWORD>(field));
        return static_cast<int>(seen.size()) - 1 != failAt;
    }
};

TEST(FieldDecoderTest, PatternCompanionWritesTheCallersFieldOnlyAtMinusTwo)
{
    for (const DWORD length : {kPatternLength, 0xFFFFFFFDu}) {
        SCOPED_TRACE(length);
        BYTE field[4] = {0x11, 0x22, 0x33, 0x44};
        Trial trial;
        EXPECT_EQ(RunPatternCompanion<DWORD>(
                      field, length, {0xFFFFFFFFu, 0u, 0x01020304u}, [&](void* f, DWORD w) { return trial(f, w); }),
                  1);
        EXPECT_THAT(trial.seen, ElementsAre(0xFFFFFFFFu, 0u, 0x01020304u));
        const DWORD left = ReadFieldValue<DWORD>(field);
        // Read in little-endian order the untouched bytes are 0x44332211. At kPatternLength the
        // field keeps the last pattern tried; at the other length the trials saw the same
        // patterns, but in a different buffer.
        EXPECT_EQ(left, length == kPatternLength ? 0x01020304u : 0x44332211u);
    }
}

TEST(FieldDecoderTest, PatternCompanionStopsAtTheFirstFailure)
{
    Trial trial;
    trial.failAt = 1;
    // With no field to write to, the trials still read 1 and 2. The failure at index 1 ends the
    // run with 0, so 3 is never tried.
    EXPECT_EQ(RunPatternCompanion<DWORD>(
                  nullptr, kPatternLength, {1u, 2u, 3u}, [&](void* f, DWORD w) { return trial(f, w); }),
              0);
    EXPECT_THAT(trial.seen, ElementsAre(1u, 2u));
}

}  // namespace
}  // namespace toolkit_test
