// The correctable log frame: its six fixed parts, the system-bus snapshot that flag 32 announces, the
// mark for analysis and the length rule.
#include "tests/zv6/PellmontFixture.h"

#include "rules/toolkit/kit/RuleKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pellmonttest {
namespace {

constexpr DWORD kFrame = 240;

Bytes Frame(DWORD size, ULONGLONG flags = 0)
{
    Bytes frame(size, 0);
    PutLe(frame, 16, flags, 8);
    return frame;
}

TEST(CorrectableFrameTest, FixedPartsInFrameOrder)
{
    FakeBrannock fakes;
    const struct {
        DWORD size;
        int result;
    } kCases[] = {{kFrame, 1}, {kFrame + 16, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.size);
        fakes.calls.clear();
        const Outcome run = Translate(&Translate_SYS12_CORRECTABLE_LOG_FRAME, Frame(c.size), std::nullopt, 2, &fakes);
        EXPECT_EQ(run.result, c.result);
        EXPECT_EQ(run.orvelClass, "clsENT_Errlog");
        EXPECT_EQ(run.matchKeys, 1);
        EXPECT_EQ(fakes.calls,
                  (std::vector<Call>{{"SW_GEN_FLGS", 16, 8, 2}, {"QKEP_HEADER", 24, 64, 2}, {"LDEV", 184, 4, 2}}));
        const std::vector<std::string> texts = run.texts();
        EXPECT_LT(IndexOf(texts, "MCHK Frame Rev"), IndexOf(texts, "\r\n*CPU Registers*"));
        EXPECT_LT(IndexOf(texts, "\r\n*CPU Registers*"), IndexOf(texts, "\r\n*System Registers*"));
        ASSERT_FALSE(run.lines.empty());
        EXPECT_EQ(run.lines.back().label, "Palcode Revision");
        EXPECT_EQ(run.lines.back().id, MakeFieldId(232, 1) | 2);
        EXPECT_EQ(IndexOf(texts, "QKSB_SUBPACKET"), texts.size());
    }
}

TEST(CorrectableFrameTest, FlagThirtyTwoWalksTheSnapshotInItsGroup)
{
    FakeBrannock fakes;
    // One memory node after the 16-byte header.
    Bytes frame = Frame(kFrame + 16 + 88, ULONGLONG{1} << 32);
    PutLe(frame, kFrame + 4, 0x1, 4);
    PutLe(frame, kFrame + 16 + 16, 0x5000, 4);
    const Outcome run = Translate(&Translate_SYS12_CORRECTABLE_LOG_FRAME, frame, std::nullopt, 3, &fakes);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(fakes.CallsOf("QKMEM"), (std::vector<Call>{{"QKMEM", kFrame + 16, 88, 0}}));
    const std::vector<std::string> texts = run.texts();
    const std::size_t start = IndexOf(texts, "QKSB_SUBPACKET");
    ASSERT_LT(start, texts.size());
    EXPECT_EQ(run.lines[start].id, FID_GROUP_START | 3);
    EXPECT_EQ(run.lines[start].value, "3");
    EXPECT_EQ(texts[start + 1], "QKSB Base Adr");
    EXPECT_EQ(texts[start + 2], "[QKMEM]");
    EXPECT_EQ(run.lines.back().id, FID_GROUP_END | 3);
    EXPECT_EQ(run.lines.back().value, "3");

    // The header needs its 16 bytes: with none after the frame the group start stays and the frame fails.
    const Outcome bare = Translate(&Translate_SYS12_CORRECTABLE_LOG_FRAME, Frame(kFrame, ULONGLONG{1} << 32));
    EXPECT_EQ(bare.result, 0);
    EXPECT_EQ(bare.texts().back(), "QKSB_SUBPACKET");
}

TEST(CorrectableFrameTest, TooShortAFrameGetsNothing)
{
    FakeBrannock fakes;
    for (const DWORD length : {kFrame - 1, 0u}) {
        const Outcome run = Translate(&Translate_SYS12_CORRECTABLE_LOG_FRAME, Frame(kFrame), length);
        EXPECT_EQ(run.result, 0);
        EXPECT_TRUE(run.lines.empty());
        EXPECT_EQ(run.orvelClass, "");
        EXPECT_EQ(run.matchKeys, 0);
    }
    // Its self-test length answers TRUE at once.
    const Outcome selfTest = Translate(&Translate_SYS12_CORRECTABLE_LOG_FRAME, {}, kSelfTestLength);
    EXPECT_EQ(selfTest.result, 1);
    EXPECT_TRUE(selfTest.lines.empty());
    EXPECT_EQ(selfTest.orvelClass, "");
}

TEST(CorrectableFrameTest, LogoutHeaderLines)
{
    FakeBrannock fakes;
    Bytes frame = Frame(kFrame);
    PutLe(frame, 88 + 4, 0xC0000000, 4);   // status bits 31 and 30
    PutLe(frame, 88 + 16, 0x1234FFFF, 4);  // an unassociated machine check
    const std::vector<std::string> texts = Translate(&Translate_SYS12_CORRECTABLE_LOG_FRAME, frame).texts();
    const std::size_t status = IndexOf(texts, "Logout Frame Status");
    ASSERT_LT(status + 7, texts.size());
    EXPECT_EQ(std::vector<std::string>(texts.begin() + status, texts.begin() + status + 8),
              (std::vector<std::string>{"Logout Frame Status",
                                        "Retryable Error",
                                        "Second Error Occurred",
                                        "Processor Specific Offset",
                                        "System Specific Offset",
                                        "MCHK Reason Mask",
                                        "UNASSOCIATED MCHK FRAME - DATA NOT USEFUL",
                                        "MCHK Frame Rev"}));
    // A status with bit 31 set shows as a signed decimal.
    const Outcome run = Translate(&Translate_SYS12_CORRECTABLE_LOG_FRAME, frame);
    EXPECT_EQ(run.lines[IndexOf(texts, "Logout Frame Status")].value, "-1073741824");
}

}  // namespace
}  // namespace pellmonttest
