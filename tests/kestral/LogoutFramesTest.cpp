// The logout frames and their field decodes: status bits, machine-check codes, WHAMI, MISCR and the
// window-space address of the write error registers.
#include "tests/kestral/EntryBlueprints.h"

#include "rules/kestral/Brannock.h"

#include <gmock/gmock.h>

namespace kestraltest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

std::vector<Line> CorrectableFrame(std::size_t offset, ULONGLONG value, int width)
{
    Bytes frame(88, 0);
    PutLe(frame, offset, value, width);
    CEvtInfo info;
    EXPECT_TRUE(Translate_CORR_LOGOUT_FRAME(frame.data(), nullptr, 88, info, 0, 0));
    return Lines(info);
}

TEST(LogoutFrameTest, FieldsDecodeInTheirOrder)
{
    const struct {
        std::size_t offset;
        ULONGLONG value;
        int width;
        const char* label;
        std::vector<std::string> lines;  // the value line, then its decoded lines
    } kCases[] = {
        {4,
         0x30000000,
         4,
         "Logout Frame Status",
         {"805306368", "PAL successfully scrubbed a single-bit error", "Diagnostics software bit ON"}},
        {4, 0xC0000000, 4, "Logout Frame Status", {"-1073741824", "Retryable Error", "Second Error Occurred"}},
        {16, 0x86, 4, "MCHK Mask Error Type Code", {"    0x86", "Correctable Data Error"}},
        {16, 0x85, 4, "MCHK Mask Error Type Code", {"    0x85"}},
        {16, 0x100, 4, "MCHK Mask Error Type Code", {"   0x100", "Platform Specific Code"}},
        {56, 0x0B, 1, "WHAMI", {"     0xb", "QKSB NODE ID 5", "CPU1"}},
        {56, 0x00, 1, "WHAMI", {"       0", "QKSB NODE ID 0", "CPU0"}},
        {56,
         0x70,
         1,
         "WHAMI",
         {"    0x70", "QKSB NODE ID 0", "CPU0", "QKSB BAD Signal", "QKSB Console Win", "Manufacturing Mode"}},
        {58, 0x07, 1, "MISCR", {"     0x7", "Two Processors"}},
        {58, 0x01, 1, "MISCR", {"     0x1", "B-Cache Size 4 Mbyte Bcache", "One Processor"}},
        {60, 12, 4, "DOFCnt", {"12"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label + std::string(" ") + std::to_string(c.value));
        EXPECT_THAT(LinesOf(CorrectableFrame(c.offset, c.value, c.width), c.label), ElementsAreArray(c.lines));
    }
}

TEST(LogoutFrameTest, CorrectableFrameSkipsItsReservedBytesAndCountsItsLength)
{
    Bytes frame(89, 0xFF);
    CEvtInfo exact;
    EXPECT_TRUE(Translate_CORR_LOGOUT_FRAME(frame.data(), nullptr, 88, exact, 0, 0));
    const std::vector<Line> lines = Lines(exact);
    EXPECT_EQ(lines.front().id, 0x04100010u);
    EXPECT_EQ(lines.front().label, "Byte Count");
    EXPECT_THAT(Labels(exact), Not(Contains("CORR_LOGOUT_FRAME_Rsvd1")));
    const std::vector<std::string> labels = Labels(lines);
    const auto dof = std::find(labels.begin(), labels.end(), "DOFCnt");
    ASSERT_NE(dof, labels.end());
    std::vector<std::string> registers;
    for (auto at = dof + 1; at != labels.end(); ++at) {
        if (!at->empty())
            registers.push_back(*at);
    }
    EXPECT_THAT(registers, ElementsAre("QKDEV", "QKBER", "QKESR0", "QKESR1", "QKESR2", "QKESR3"));
    CEvtInfo longer;
    EXPECT_FALSE(Translate_CORR_LOGOUT_FRAME(frame.data(), nullptr, 89, longer, 0, 0));
    EXPECT_EQ(Lines(longer), lines);
    CEvtInfo shorter;
    EXPECT_FALSE(Translate_CORR_LOGOUT_FRAME(frame.data(), nullptr, 87, shorter, 0, 0));
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

TEST(LogoutFrameTest, WriteErrorRegistersShowTheLastWindowSpaceAccess)
{
    Bytes frame(512, 0);
    PutLe(frame, 492, 0x00000009, 4);
    PutLe(frame, 496, 0x00000001, 4);
    CEvtInfo unrevised;
    EXPECT_TRUE(Translate_UNCORR_LOGOUT_FRAME(frame.data(), nullptr, 512, unrevised, 0, 0));
    EXPECT_THAT(Labels(unrevised), Not(Contains("QKEPWERR0")));
    EXPECT_THAT(Labels(unrevised), Contains("QKEP SPARE7"));

    PutLe(frame, 20, 1, 4);
    CEvtInfo info;
    EXPECT_TRUE(Translate_UNCORR_LOGOUT_FRAME(frame.data(), nullptr, 512, info, 0, 0));
    const std::vector<Line> lines = Lines(info);
    EXPECT_THAT(TextsAfter(lines, "QKEPWERR1"),
                ElementsAre("CPU0 Last Win Sp Access 0X8000100008", "Pending Bit=1, Address Valid"));
    EXPECT_THAT(TextsAfter(lines, "QKEPWERR3"),
                ElementsAre("CPU1 Last Win Sp Access 0X8000000000", "NOT LATCHED/NOT VALID"));
    EXPECT_THAT(TextsAfter(lines, "QKEPWERR0"), IsEmpty());
    EXPECT_EQ(lines.back().label, "QKEP SPARE7");
    EXPECT_EQ(lines.back().id, 0x043001C0u);
}

TEST(LogoutFrameTest, InterruptRegistersCarryTheirIndexWhateverTheFramesInstance)
{
    Bytes frame(512, 0);
    CEvtInfo info;
    EXPECT_TRUE(Translate_UNCORR_LOGOUT_FRAME(frame.data(), nullptr, 512, info, 3, 0));
    std::vector<std::pair<std::string, DWORD>> interrupts;
    for (const Line& line : Lines(info)) {
        if (line.label.rfind("QKEPINTMASK", 0) == 0 || line.label.rfind("QKINTRSUM", 0) == 0)
            interrupts.emplace_back(line.label, line.id);
    }
    EXPECT_THAT(interrupts,
                ElementsAre(std::pair<std::string, DWORD>{"QKEPINTMASK0", 0x04300150},
                            std::pair<std::string, DWORD>{"QKEPINTMASK1", 0x04300151},
                            std::pair<std::string, DWORD>{"QKINTRSUM0", 0x04300160},
                            std::pair<std::string, DWORD>{"QKINTRSUM1", 0x04300161}));
    EXPECT_EQ(Lines(info).front().id, 0x04300023u);
}

TEST(LogoutFrameTest, SelfTestsCloseWithTheirResultLines)
{
    const struct {
        StructureTranslator* translate;
        const char* closing;
    } kCases[] = {
        {&Translate_CORR_LOGOUT_FRAME, "Translate_CORR_LOGOUT_FRAME returned TRUE"},
        {&Translate_UNCORR_LOGOUT_FRAME, "Translate_UNCORR_LOGOUT_FRAME returned TRUE"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.closing);
        CEvtInfo info;
        EXPECT_TRUE(c.translate(nullptr, nullptr, 0xFFFFFFFF, info, 0, 0));
        const std::vector<std::string> texts = FreeTexts(info);
        EXPECT_EQ(texts.back(), c.closing);
        // The PAL temporaries run their pattern pass inside the frame's, which has no closing line.
        EXPECT_EQ(std::count_if(texts.begin(),
                                texts.end(),
                                [](const std::string& t) { return t.find("returned") != std::string::npos; }),
                  1);
    }
}

}  // namespace
}  // namespace kestraltest
