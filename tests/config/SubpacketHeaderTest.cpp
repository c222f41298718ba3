// The subpacket headers: class and type names, the slot decoders the selectors and the model flag
// choose, the self-test status, and the headers' own length rules and self-tests.
#include "tests/config/QuenbyFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace quenbytest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Bytes Header(WORD cls, WORD type, DWORD slot = 0, DWORD status = 2)
{
    Bytes bytes(16, 0);
    kestraltest::PutLe(bytes, 0, 16, 2);
    kestraltest::PutLe(bytes, 2, cls, 2);
    kestraltest::PutLe(bytes, 4, type, 2);
    kestraltest::PutLe(bytes, 6, 3, 2);
    kestraltest::PutLe(bytes, 8, slot, 4);
    kestraltest::PutLe(bytes, 12, status, 4);
    return bytes;
}

TEST(SubpacketHeaderTest, ClassAndTypeAreNamed)
{
    RegisterQuenby();
    const struct {
        WORD cls;
        WORD type;
        const char* classText;
        const char* typeText;
    } kCases[] = {
        {2, 1, "Standard FRU", "Standard"},
        {2, 3, "Standard FRU", "PCI FRU"},
        {1, 11, "System Resource Subpacket", "VRB"},
        {1, 14, "System Resource Subpacket", "Not Recognized"},
        {1, 0, "System Resource Subpacket", "Not Recognized"},
        {0x0102, 2, "Not Recognized", "Memory FRU"},  // the low byte of the class picks the FRU names
        {7, 10, "Not Recognized", "System Initialization Log"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.cls * 100 + c.type);
        Bytes header = Header(c.cls, c.type);
        CEvtInfo info;
        EXPECT_TRUE(Translate_FRU_ANALYZE_HEADER(header.data(), nullptr, 8, info, 0, 0));
        const std::vector<Line> lines = Lines(info);
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[0], (Line{0x07000010, "          Length", "0x10", "SUBPKT_LENGTH"}));
        EXPECT_EQ(lines[1].value, std::to_string(c.cls));
        EXPECT_EQ(lines[2].value, c.classText);
        EXPECT_EQ(lines[3], (Line{0x07000030, "          Type", std::to_string(c.type), "SUBPKT_TYPE"}));
        EXPECT_EQ(lines[4].value, c.typeText);
        EXPECT_EQ(lines[5], (Line{0x07000040, "          Rev", "3", "SUBPKT_REV"}));
    }
}

struct SlotCase {
    BYTE first;
    BYTE second;
    BYTE model;
    DWORD slot;
    std::vector<std::string> slotLines;  // the slot's value, then its text
};

TEST(SubpacketHeaderTest, SelectorsAndModelFlagChooseTheSlotDecoder)
{
    const SlotCase kCases[] = {
        {0, 0, 0, 15, {"     0xf", "Number 15"}},
        {0, 0, 1, 16, {"    0x10", "UNRECOGNIZED FRU Slot Field Value"}},
        {1, 0, 0, 1, {"1"}},
        {1, 0, 0, 2, {"2", "Slot Name: CPU0"}},
        {1, 0, 0, 4, {"4", "Slot Name: IOD0/1"}},
        {1, 0, 0, 5, {"5", "Slot Name: IOD0/1"}},
        {1, 0, 0, 11, {"11", "R6810 Module (Right Hand)"}},
        {1, 1, 0, 3, {"     0x3", "Slot Name: MEM3L and MEM3H"}},
        {1, 1, 0, 4, {"     0x4", "UNRECOGNIZED Memory FRU Slot Field Value"}},
        {1, 1, 1, 7, {"7", "MEM-L DIMM Slot 7 amd MEM-H DIMM Slot 7"}},
        {1, 1, 1, 8, {"8", "UNRECOGNIZED Memory FRU Slot Field Value"}},
        {0, 1, 1, 3, {"     0x3", "Number 3"}},
    };
    for (const SlotCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << int(c.first) << int(c.second) << int(c.model) << " slot " << c.slot);
        Bytes header = Header(2, 1, c.slot);
        CEvtInfo info;
        BYTE model = c.model;
        EXPECT_TRUE(
            Translate_SWI_FRU_STD_SUBPKT_HDR(header.data(), nullptr, 16, info, 0, 0, c.first, c.second, &model));
        std::vector<std::string> slotLines;
        const std::vector<Line> lines = Lines(info);
        for (std::size_t i = 6; i + 2 < lines.size(); ++i)
            slotLines.push_back(lines[i].value);
        EXPECT_EQ(slotLines, c.slotLines);
        EXPECT_EQ(lines[6].label, c.first != 0 ? "   FRU Location" : "   FRU Physical Slot");
        EXPECT_EQ(model, c.model);
    }
}

TEST(SubpacketHeaderTest, SelfTestStatusReadsItsLowThreeBits)
{
    const struct {
        DWORD status;
        const char* text;
    } kCases[] = {
        {10, "FRU Passed Self-Test"},
        {0, "FAILED: Check Self Test Information Below"},
        {0xFFFFFFF9, "Self-Test Status NOT Available"},
        {4, "Self-Test Status Recorded Elsewhere"},
        {3, "UNRECOGNIZED, or Illegal, Self-Test Status"},
        {0xDEADBEEF, "UNRECOGNIZED, or Illegal, Self-Test Status"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.status);
        Bytes header = Header(2, 1, 0, c.status);
        CEvtInfo info;
        EXPECT_TRUE(Translate_SWI_FRU_STD_SUBPKT_HDR(header.data(), nullptr, 16, info, 0, 0, 0, 0, nullptr));
        EXPECT_EQ(FreeTexts(info).back(), c.text);
        EXPECT_EQ(ValuesOf(info, "   Self Test Status").size(), c.status == 0xDEADBEEF ? 0u : 1u);
    }
}

TEST(SubpacketHeaderTest, HeadersTranslateTheirSizeAndReportLongerLengthsFalse)
{
    Bytes header = Header(1, 2);
    header.resize(17, 0);
    const struct {
        DWORD length;
        int result;
        std::size_t lines;
    } kCases[] = {{7, 0, 0}, {8, 1, 6}, {9, 0, 6}};
    for (const auto& c : kCases) {
        CEvtInfo info;
        EXPECT_EQ(Translate_FRU_ANALYZE_HEADER(header.data(), nullptr, c.length, info, 0, 0), c.result) << c.length;
        EXPECT_EQ(Lines(info).size(), c.lines) << c.length;
    }
    CEvtInfo resource;
    EXPECT_FALSE(Translate_SWI_CFG_FRU40_SUBPKT_HDR(header.data(), nullptr, 15, resource, 0, 0));
    EXPECT_THAT(Lines(resource), IsEmpty());
    EXPECT_TRUE(Translate_SWI_CFG_FRU40_SUBPKT_HDR(header.data(), nullptr, 16, resource, 0, 0));
    EXPECT_EQ(Lines(resource).size(), 6u);  // the FRU count and offset are not shown
    CEvtInfo fru;
    EXPECT_FALSE(Translate_SWI_FRU_STD_SUBPKT_HDR(header.data(), nullptr, 17, fru, 0, 0, 0, 0, nullptr));
    EXPECT_EQ(Lines(fru).size(), 10u);
}

TEST(SubpacketHeaderTest, SelfTestsRunThePatternThenTheZeroedHeader)
{
    CEvtInfo info;
    EXPECT_TRUE(Translate_FRU_ANALYZE_HEADER(nullptr, nullptr, kSelfTest, info, 5, 0));
    const std::vector<std::string> texts = FreeTexts(info);
    // Class trials 65535, 0, 1, 2, 65535 and type trials 65535, 0, 1-13, 65535, then the zeroed header.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Standard FRU"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "VME"), 1);
    EXPECT_THAT(std::vector<std::string>(texts.end() - 3, texts.end()),
                ElementsAre("Not Recognized", "Not Recognized", "Translate_FRU_ANALYZE_HEADER returned TRUE"));
    EXPECT_EQ(Lines(info).back().id, 208u | 5u);

    CEvtInfo fru;
    EXPECT_TRUE(Translate_SWI_FRU_STD_SUBPKT_HDR(nullptr, nullptr, kSelfTest, fru, 0, 0, 1, 1, nullptr));
    EXPECT_EQ(FreeTexts(fru).back(), "Translate_SWI_FRU_STD_SUBPKT_HDR returned TRUE");
    EXPECT_EQ(ValuesOf(fru, "   FRU Physical Slot").size(), 20u);  // 19 trials and the zeroed slot
    CEvtInfo resource;
    EXPECT_TRUE(Translate_SWI_CFG_FRU40_SUBPKT_HDR(nullptr, nullptr, kSelfTest, resource, 0, 0));
    EXPECT_EQ(FreeTexts(resource).back(), "Translate_SWI_CFG_FRU40_SUBPKT_HDR returned TRUE");
}

}  // namespace
}  // namespace quenbytest
