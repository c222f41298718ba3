// Pellmont's record translators: the length rule (exactly the size TRUE, one byte more all lines and
// FALSE, less nothing), their self-tests and their fields' offsets and ids.
#include "tests/zv6/PellmontFixture.h"

#include "rules/toolkit/kit/RuleKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pellmonttest {
namespace {

// Runs Pellmont's record translators over blocks of chosen lengths and over their self-tests, and
// checks results, lines and the calls made for Brannock's fields. One table of translators and
// sizes drives the length and self-test checks; the later tests look into single records, partly
// through ValuesOf, which collects what one field showed during a run. Where a record may call
// Brannock, a FakeBrannock has to be alive before the translator runs, because it swaps the call
// table in its constructor and restores it in its destructor.
struct Record {
    const char* name;
    StructureTranslator* translate;
    DWORD size;
};

// The name is more than a trace label: the self-test's closing line has to repeat it exactly. The
// size is the one length that gives 1, and the other lengths tried are derived from it.
const Record kRecords[] = {
    {"Translate_SW_ERR_FLAGS", &Translate_SW_ERR_FLAGS, 24},
    {"Translate_CA_SYS12_COMMON_LOGOUT", &Translate_CA_SYS12_COMMON_LOGOUT, 24},
    {"Translate_SYS12_ZV6_620_630_CPU_REGS", &Translate_SYS12_ZV6_620_630_CPU_REGS, 64},
    {"Translate_SYS12_QK6_620_630_SYS_REGS", &Translate_SYS12_QK6_620_630_SYS_REGS, 56},
    {"Translate_SYS12_ZV6_660_670_CPU_REGS", &Translate_SYS12_ZV6_660_670_CPU_REGS, 136},
    {"Translate_SYS12_QK6_660_670_SYS_REGS", &Translate_SYS12_QK6_660_670_SYS_REGS, 128},
    {"Translate_SYS12_QKEP_SUBPACKET", &Translate_SYS12_QKEP_SUBPACKET, 128},
    {"Translate_CA_SYS12_SUBPKT_HDR", &Translate_CA_SYS12_SUBPKT_HDR, 20},
    {"Translate_CA_SYS12_QK6_QKEP", &Translate_CA_SYS12_QK6_QKEP, 108},
    {"Translate_CA_ZVR_MORAV_DLIST_HDR", &Translate_CA_ZVR_MORAV_DLIST_HDR, 8},
};

TEST(RecordsTest, OnlyTheExactSizeIsTrue)
{
    // The fakes are not handed to Translate here, so their base stays null and the offsets they
    // record are -1; this test reads none of them.
    FakeBrannock fakes;
    for (const Record& record : kRecords) {
        SCOPED_TRACE(record.name);
        const Outcome exact = Translate(record.translate, Bytes(record.size, 0x11));
        EXPECT_EQ(exact.result, 1);
        EXPECT_FALSE(exact.lines.empty());
        // The extra byte has the same fill, and the lines must equal those of the exact run:
        // surplus data changes the result, not the output.
        const Outcome longer = Translate(record.translate, Bytes(record.size + 1, 0x11));
        EXPECT_EQ(longer.result, 0);
        EXPECT_EQ(longer.lines, exact.lines);
        // One byte too few already suppresses every line, including those of fields that would
        // still fit. Length 0 also passes a null block, since Translate allocates nothing for
        // empty data.
        for (const DWORD length : {record.size - 1, 0u}) {
            const Outcome shorter = Translate(record.translate, Bytes(length, 0x11));
            EXPECT_EQ(shorter.result, 0);
            EXPECT_TRUE(shorter.lines.empty());
        }
    }
}

TEST(RecordsTest, SelfTestsEndWithTheirReturnedLine)
{
    FakeBrannock fakes;
    for (const Record& record : kRecords) {
        SCOPED_TRACE(record.name);
        // The self-test gets no data at all, so the translator has to supply its own. Instance 5
        // returns in the id of the closing line.
        const Outcome run = Translate(record.translate, {}, kSelfTestLength, 5);
        EXPECT_EQ(run.result, 1);
        ASSERT_FALSE(run.lines.empty());
        EXPECT_EQ(run.lines.back().value, std::string(record.name) + " returned TRUE");
        EXPECT_EQ(run.lines.back().id, FID_FREE_TEXT | 5);
    }
}

// The lines of the label line of the register at entry of table, in order, over a run's lines.
std::vector<std::string> ValuesOf(const Outcome& run, DWORD fieldId)
{
    std::vector<std::string> values;
    for (const Line& line : run.lines) {
        // Ids are compared whole, so this finds lines of runs with instance 0, as the callers use;
        // a field that was not shown gives an empty list.
        if (line.id == fieldId)
            values.push_back(line.value);
    }
    return values;
}

TEST(RecordsTest, SelfTestsKeepWhatTheirPartsSay)
{
    FakeBrannock fakes;
    // The logout status keeps the last pattern (bit 30 alone): the exact run shows it and its line.
    const Outcome logout = Translate(&Translate_CA_SYS12_COMMON_LOGOUT, {}, kSelfTestLength);
    const std::vector<std::string> statuses = ValuesOf(logout, MakeFieldId(201, 6));
    ASSERT_EQ(statuses.size(), 7u);
    // 1073741824 is 2 to the 30th, bit 30 alone, and this field is shown in decimal.
    EXPECT_EQ(statuses.back(), "1073741824");
    const std::vector<std::string> logoutTexts = logout.texts();
    // The search runs backwards to reach the status label of the final run. The base of a reverse
    // iterator points one element further on, so dereferencing it below gives the text right after
    // that label.
    const auto lastStatus = std::find(logoutTexts.rbegin(), logoutTexts.rend(), "Logout Frame Status");
    ASSERT_NE(lastStatus, logoutTexts.rend());
    EXPECT_EQ(*lastStatus.base(), "Second Error Occurred");
    // The last text is the self-test's closing line, so the final field's label stands one before
    // it.
    EXPECT_EQ(logoutTexts.end()[-2], "MCHK Frame Rev");

    // The exact run of the 620/630 system registers sees the four syndrome registers all ones.
    const Outcome system = Translate(&Translate_SYS12_QK6_620_630_SYS_REGS, {}, kSelfTestLength);
    const std::vector<std::string> esr0 = ValuesOf(system, MakeFieldId(235, 6));
    ASSERT_FALSE(esr0.empty());
    EXPECT_EQ(esr0.back(), "0xffffffff");
    // Another field of the same table ends at zero, which shows that the ones stay in particular
    // registers and do not fill the whole record.
    EXPECT_EQ(ValuesOf(system, MakeFieldId(235, 5)).back(), "       0");

    // The 620/630 CPU registers: the pattern pass's heading, then the zeroed run's.
    const Outcome cpu = Translate(&Translate_SYS12_ZV6_620_630_CPU_REGS, {}, kSelfTestLength);
    const std::vector<std::string> texts = cpu.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "\r\n*CPU Registers*"), 2);
    EXPECT_EQ(ValuesOf(cpu, MakeFieldId(233, 8)).back(), "               0");
}

TEST(RecordsTest, FieldsSitAtTheirOffsetsWithTheirIds)
{
    FakeBrannock fakes;
    Bytes cpu(136, 0);
    // Both words hold the same value, so decoding the reserved one by mistake would show the base
    // address twice or under the wrong id. As a PAL base 0x8000 is shown as 0x1, the value from
    // bit 15 up.
    PutLe(cpu, 88, 0x8000, 8);  // reserved, not shown
    PutLe(cpu, 96, 0x8000, 8);  // PAL_BASE
    const Outcome run = Translate(&Translate_SYS12_ZV6_660_670_CPU_REGS, cpu);
    EXPECT_EQ(run.result, 1);
    const std::vector<std::string> texts = run.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Base address of PAL Code:  0x1"), 1);
    EXPECT_EQ(ValuesOf(run, MakeFieldId(234, 13)).size(), 1u);
    EXPECT_EQ(ValuesOf(run, MakeFieldId(234, 12)).size(), 0u);

    // Brannock's registers get their offsets and widths.
    Bytes system(128, 0);
    // The fakes have recorded the calls of the run above, which have to go before the exact
    // comparison.
    fakes.calls.clear();
    EXPECT_EQ(Translate(&Translate_SYS12_QK6_660_670_SYS_REGS, system, std::nullopt, 3, &fakes).result, 1);
    // The order counts as well: the calls follow the fields' offsets, and each one passes on the
    // record's instance.
    EXPECT_EQ(fakes.calls, (std::vector<Call>{{"LDEV", 8, 4, 3}, {"QKCNR", 16, 4, 3}, {"QKVID", 20, 4, 3}}));
    fakes.calls.clear();
    EXPECT_EQ(Translate(&Translate_SW_ERR_FLAGS, Bytes(24, 0), std::nullopt, 2, &fakes).result, 1);
    // The flags take 8 bytes from offset 16 and so end exactly at the record's 24 bytes.
    EXPECT_EQ(fakes.calls, (std::vector<Call>{{"SW_GEN_FLGS", 16, 8, 2}}));
}

TEST(RecordsTest, DlistHeaderShowsItsThreeFields)
{
    Bytes header(9, 0);
    PutLe(header, 0, 0x40, 4);
    // Two bits are set in the mask, and each adds its own text after the mask's label.
    PutLe(header, 4, 0x8001, 2);
    header[6] = 0x07;
    const std::vector<std::string> lines = {
        "Dlist size", "Disable mask", "Disable cpu", "CPU not started", "CPU node id"};
    const struct {
        DWORD length;
        std::vector<std::string> texts;
        int result;
    } kCases[] = {{8, lines, 1}, {7, {}, 0}, {9, lines, 0}};
    for (const auto& c : kCases) {
        // Only the first c.length bytes are copied, so the block ends where the stated length
        // does.
        const Outcome run =
            Translate(&Translate_CA_ZVR_MORAV_DLIST_HDR, Bytes(header.begin(), header.begin() + c.length));
        EXPECT_EQ(run.texts(), c.texts) << c.length;
        EXPECT_EQ(run.result, c.result) << c.length;
    }
}

}  // namespace
}  // namespace pellmonttest
