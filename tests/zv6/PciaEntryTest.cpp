// The PCI-adapter error entry: the flags, the subpacket without group, the PCI bus snapshot and the EISA
// component as the flags announce them, the total length, and its pattern pass.
#include "tests/zv6/PellmontFixture.h"

#include "rules/toolkit/kit/RuleKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pellmonttest {
namespace {

constexpr DWORD kEntry = 464;
constexpr ULONGLONG kEisa = ULONGLONG{1} << 52;
constexpr ULONGLONG kSnapshot = ULONGLONG{1} << 53;

Bytes Entry(DWORD size, ULONGLONG flags, DWORD snapshotSize = 0)
{
    Bytes entry(size, 0);
    PutLe(entry, 16, flags, 8);
    if (size >= kEntry + 4)
        PutLe(entry, kEntry, snapshotSize, 4);
    return entry;
}

TEST(PciaEntryTest, PartsAndTotalLength)
{
    const Call flags{"SW_GEN_FLGS", 16, 8, 9};
    const Call subpacket{"PCIA", 24, 440, 9, 2, 1, 0};
    const struct {
        const char* name;
        Bytes entry;
        std::vector<Call> calls;
        int result;
    } kCases[] = {
        {"no optional part", Entry(kEntry, 0), {flags, subpacket}, 1},
        {"EISA component", Entry(508, kEisa), {flags, subpacket, {"ESC", 464, 44, 0}}, 1},
        {"snapshot and EISA component",
         Entry(576, kEisa | kSnapshot, 0x40),
         {flags, subpacket, {"PCI_BUS_SNAP", 464, 68, 0}, {"ESC", 532, 44, 0}},
         1},
        {"bytes after the parts",
         Entry(580, kEisa | kSnapshot, 0x40),
         {flags, subpacket, {"PCI_BUS_SNAP", 464, 68, 0}, {"ESC", 532, 44, 0}},
         0},
        {"EISA component one byte short",
         Entry(575, kEisa | kSnapshot, 0x40),
         {flags, subpacket, {"PCI_BUS_SNAP", 464, 68, 0}},
         0},
        {"snapshot past the end", Entry(500, kSnapshot, 0xFFFFFFFC), {flags, subpacket}, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        FakeBrannock fakes;
        const Outcome run = Translate(&Translate_PCIA_ERROR_ENTRY_QK6, c.entry, std::nullopt, 9, &fakes);
        EXPECT_EQ(run.result, c.result);
        EXPECT_EQ(run.orvelClass, "clsENT_Errlog");
        EXPECT_EQ(run.matchKeys, 1);
        EXPECT_EQ(fakes.calls, c.calls);
    }
}

TEST(PciaEntryTest, TooShortAnEntryGetsNothing)
{
    const Outcome run = Translate(&Translate_PCIA_ERROR_ENTRY_QK6, Bytes(kEntry - 1, 0));
    EXPECT_EQ(run.result, 0);
    EXPECT_TRUE(run.lines.empty());
    EXPECT_EQ(run.orvelClass, "");
    EXPECT_EQ(run.matchKeys, 0);
}

// Every negative length runs the pattern pass over a block of the entry's own: the caller's data, here a
// single byte announcing every part, is never read.
TEST(PciaEntryTest, NegativeLengthsRunThePatternPassOnABlockOfItsOwn)
{
    for (const DWORD length : {kSelfTestLength, kPatternLength, 0x80000000u}) {
        SCOPED_TRACE(static_cast<std::int32_t>(length));
        FakeBrannock fakes;
        const Outcome run = Translate(&Translate_PCIA_ERROR_ENTRY_QK6, Bytes(1, 0xFF), length, 3, &fakes);
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(run.orvelClass, "clsENT_Errlog");
        EXPECT_EQ(run.matchKeys, 1);
        ASSERT_EQ(fakes.calls.size(), length == kSelfTestLength ? 3u : 2u);
        EXPECT_EQ(fakes.calls.back().name, "PCIA");
        EXPECT_EQ(fakes.calls.back().length, length);
        EXPECT_EQ(fakes.calls.back().groupKind, 0u);
        const std::vector<std::string> texts = run.texts();
        EXPECT_EQ(texts.back(), "[PCIA]");
        // The flags' self-test says so; the entry itself has no such line.
        EXPECT_EQ(IndexOf(texts, "Translate_SW_ERR_FLAGS returned TRUE") < texts.size(), length == kSelfTestLength);
    }
}

}  // namespace
}  // namespace pellmonttest
