// The system identity header and its serial-number structures.
#include "tests/kestral/KestralFixture.h"

#include "rules/kestral/Brannock.h"
#include "rules/toolkit/Toolkit.h"

#include <gmock/gmock.h>

#include <cstring>

namespace kestraltest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Bytes Header(const char* system, const char* module, DWORD activeCpus = 3)
{
    Bytes data(64, 0x5A);
    PutLe(data, 16, activeCpus, 4);
    PutLe(data, 20, 0x00010002, 4);
    std::memset(data.data() + 24, 0, 32);
    std::memcpy(data.data() + 24, system, std::min<std::size_t>(std::strlen(system), 10));
    std::memcpy(data.data() + 40, module, std::min<std::size_t>(std::strlen(module), 10));
    PutLe(data, 60, 0x00000007, 4);
    return data;
}

TEST(IdentityHeaderTest, FiveLinesInLayoutOrder)
{
    RegisterBrannock();
    Bytes data = Header("SN12345678", "AB");
    CEvtInfo info;
    EXPECT_TRUE(Translate_COMMON_QKEP_HEADER(data.data(), nullptr, 64, info, 0, 0));
    EXPECT_THAT(Lines(info),
                ElementsAre(Line{0x03E00020, "Active CPUs", "     0x3", "SYS12_ACT_CPUS"},
                            Line{0x03E00030, "Hardware Rev", " 0x10002", "SYS12_HW_REV"},
                            Line{0x03F00010, "System Serial Number", "SN12345678", "SYS12_SYS_SN"},
                            Line{0x04000010, "Module Serial Number", "AB", "SYS12_MOD_SN"},
                            Line{0x03E00050, "System Revision", "     0x7", "SYS12_QKEP_SYS_REV"}));
    CEvtInfo longer;
    data.push_back(0);
    EXPECT_FALSE(Translate_COMMON_QKEP_HEADER(data.data(), nullptr, 65, longer, 0, 0));
    EXPECT_EQ(Lines(longer), Lines(info));
    CEvtInfo shorter;
    EXPECT_FALSE(Translate_COMMON_QKEP_HEADER(data.data(), nullptr, 63, shorter, 0, 0));
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

TEST(IdentityHeaderTest, SerialNumbersStopAtTheFirstNulOrTheTenthCharacter)
{
    const struct {
        Bytes text;
        std::string shown;
    } kCases[] = {
        {Bytes{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}, "0123456789"},
        {Bytes{'A', 'B', 0, 0, 0, 0, 0, 0, 0, 0}, "AB"},
        {Bytes(10, 0), ""},
    };
    for (const auto& c : kCases) {
        Bytes structure(16, 'Z');
        std::copy(c.text.begin(), c.text.end(), structure.begin());
        CEvtInfo info;
        EXPECT_TRUE(Translate_SERIAL_NUM(structure.data(), nullptr, 16, info, 0, 0));
        ASSERT_EQ(Lines(info).size(), 1u);
        EXPECT_EQ(Lines(info)[0].value, c.shown);
    }
}

TEST(IdentityHeaderTest, NotPresentActiveCpusGivesNoLineAndTheHeaderSucceeds)
{
    Bytes data = Header("S", "M", 0xDEADBEEF);
    CEvtInfo info;
    EXPECT_TRUE(Translate_COMMON_QKEP_HEADER(data.data(), nullptr, 64, info, 0, 0));
    EXPECT_THAT(Labels(info),
                ElementsAre("Hardware Rev", "System Serial Number", "Module Serial Number", "System Revision"));
}

TEST(IdentityHeaderTest, SelfTestKeepsTheSerialLettersInItsZeroRun)
{
    CEvtInfo info;
    EXPECT_TRUE(Translate_COMMON_QKEP_HEADER(nullptr, nullptr, 0xFFFFFFFF, info, 0, 0));
    const std::vector<Line> lines = Lines(info);
    // pattern: 2 + 2 + 1 + 1 + 2; zero run: 5; the closing line.
    ASSERT_EQ(lines.size(), 8u + 5 + 1);
    EXPECT_EQ(lines[8].value, "       0");
    EXPECT_EQ(lines[10].value, "aaaaaaaaaa");
    EXPECT_EQ(lines[11].value, "aaaaaaaaaa");
    EXPECT_EQ(lines[12].value, "       0");
    EXPECT_EQ(lines[13].value, "Translate_COMMON_QKEP_HEADER returned TRUE");

    CEvtInfo serial;
    EXPECT_TRUE(Translate_MOD_SERIAL_NUM(nullptr, nullptr, 0xFFFFFFFF, serial, 0, 0));
    EXPECT_THAT(Lines(serial).size(), 3u);
    EXPECT_EQ(Lines(serial)[1].value, "");
    EXPECT_EQ(Lines(serial)[2].value, "Translate_MOD_SERIAL_NUM returned TRUE");
}

TEST(IdentityHeaderTest, PresentNodesIsOneValueLine)
{
    Bytes mask{0x0F, 0, 0, 0};
    CEvtInfo info;
    EXPECT_TRUE(Translate_SYS12_QKSB_NODES(mask.data(), 4, info, 0, 0));
    EXPECT_THAT(Labels(info), ElementsAre("Present Nodes"));
}

}  // namespace
}  // namespace kestraltest
