// Counted strings and the standard FRU: the three text rules, the bound of every string within its
// structure, and the standard FRU's length rules.
#include "tests/config/QuenbyFixture.h"

#include <gmock/gmock.h>

namespace quenbytest {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

const char* const kFruLabels[] = {"   Manufacturer",
                                  "   Model",
                                  "   Part Number",
                                  "   Serial Number",
                                  "   Revision Level",
                                  "   Firmware RevLevel",
                                  "   Self Test Information"};

// The values of the seven string lines of a standard FRU (those after its header's ten lines).
std::vector<std::string> StringValues(const CEvtInfo& info)
{
    std::vector<std::string> values;
    for (const char* label : kFruLabels) {
        for (const std::string& value : ValuesOf(info, label))
            values.push_back(value);
    }
    return values;
}

// A standard FRU subpacket whose length word counts extra bytes after its strings.
Bytes StandardFru(const std::vector<std::string>& texts, std::size_t extra = 0)
{
    Bytes whole = configframe::Whole(2, 1, configframe::StandardFruBody(2, 2, texts));
    whole.resize(whole.size() + extra, 0);
    kestraltest::PutLe(whole, 0, whole.size(), 2);
    return whole;
}

TEST(CountedStringsTest, SixtyBytesOfSevenStringsSucceedAndOneMoreFails)
{
    RegisterQuenby();
    const std::vector<std::string> texts = {"abc", "de", "fg", "hi", "jk", "l", "mnop"};
    Bytes fru = StandardFru(texts);
    ASSERT_EQ(fru.size(), 60u);
    CEvtInfo exact;
    EXPECT_TRUE(Translate_STANDARD_FRU(fru.data(), nullptr, 60, exact, 0, 0, 0, nullptr));
    EXPECT_EQ(Lines(exact).size(), 10u + 7u);
    EXPECT_THAT(StringValues(exact), ElementsAreArray(texts));
    EXPECT_EQ(Lines(exact)[10], (Line{0x07C00010, "   Manufacturer", "abc", "TLV_STR_MFG"}));

    Bytes longer = StandardFru(texts, 1);
    CEvtInfo info;
    EXPECT_FALSE(Translate_STANDARD_FRU(longer.data(), nullptr, 61, info, 0, 0, 0, nullptr));
    EXPECT_THAT(StringValues(info), ElementsAreArray(texts));
}

TEST(CountedStringsTest, TextRulesCutAtNulAndMarkWhatIsNotLogged)
{
    const std::string withNul("AB\0CD", 5);
    Bytes fru = StandardFru({"", "", withNul, withNul, std::string(20, 'x'), "", withNul});
    CEvtInfo info;
    EXPECT_TRUE(Translate_STANDARD_FRU(fru.data(), nullptr, static_cast<DWORD>(fru.size()), info, 0, 0, 0, nullptr));
    EXPECT_THAT(StringValues(info),
                ElementsAre("", "* NOT Logged *", "AB", "AB", std::string(20, 'x'), "* NOT Logged *", "AB"));
}

TEST(CountedStringsTest, MultiLineRuleExpandsALoneLineFeed)
{
    const std::string log("a\nb\r\nc\0d", 8);
    Bytes whole = configframe::Whole(1, 10, configframe::InitLogBody(log));
    CEvtInfo info;
    EXPECT_TRUE(Translate_POWERUP_LOG_RESOURCE(whole.data(), nullptr, static_cast<DWORD>(whole.size()), info, 0, 0));
    EXPECT_THAT(ValuesOf(info, "    System Init Log\r\n"), ElementsAre("a\r\n          b\r\nc"));

    Bytes memory = configframe::Whole(1, 3, configframe::MemoryBody(512, 0, "\n2-way\n"));
    CEvtInfo interleave;
    EXPECT_TRUE(Translate_MEMORY_RESOURCE(memory.data(), nullptr, static_cast<DWORD>(memory.size()), interleave, 0, 0));
    EXPECT_THAT(ValuesOf(interleave, "   Interleave Mode\r\n"), ElementsAre("\r\n          2-way\r\n          "));
}

TEST(CountedStringsTest, AStringRunningPastItsStructureEndsItWithoutBeingRead)
{
    const std::vector<std::string> texts = {"abc", "de", "fg", "hi", "jk", "l", "mnop"};
    Bytes fru = StandardFru(texts);
    // The fourth string claims more text than the subpacket holds.
    kestraltest::PutLe(fru, 16 + 7 + 6 + 6 + 2, 40, 2);
    CEvtInfo info;
    EXPECT_FALSE(Translate_STANDARD_FRU(fru.data(), nullptr, 60, info, 0, 0, 0, nullptr));
    EXPECT_THAT(StringValues(info), ElementsAre("abc", "de", "fg"));

    // A head cut off by the end: the last string's type fits, its length word does not.
    Bytes cut = StandardFru({"abcdefghijklmnopqrstuvwxyz", "", "", "", "", "", ""});
    CEvtInfo cutInfo;
    EXPECT_FALSE(
        Translate_STANDARD_FRU(cut.data(), nullptr, static_cast<DWORD>(cut.size() - 2), cutInfo, 0, 0, 0, nullptr));
    EXPECT_EQ(StringValues(cutInfo).size(), 6u);
}

TEST(CountedStringsTest, StandardFruBelowSixtyBytesFailsWithNoLine)
{
    Bytes fru = StandardFru({"", "", "", "", "", "", ""});
    ASSERT_EQ(fru.size(), 44u);
    CEvtInfo info;
    EXPECT_FALSE(Translate_STANDARD_FRU(fru.data(), nullptr, 44, info, 0, 0, 0, nullptr));
    EXPECT_THAT(Lines(info), IsEmpty());
}

TEST(CountedStringsTest, PlatformSelectorNamesTheSlot)
{
    Bytes fru = StandardFru({"abc", "de", "fg", "hi", "jk", "l", "mnop"});
    CEvtInfo tamsel;
    EXPECT_TRUE(Translate_STANDARD_FRU(fru.data(), nullptr, 60, tamsel, 0, 0, 1, nullptr));
    EXPECT_THAT(ValuesOf(tamsel, "   FRU Location"), ElementsAre("2"));
    EXPECT_THAT(FreeTexts(tamsel), testing::Contains("Slot Name: CPU0"));
    CEvtInfo other;
    EXPECT_TRUE(Translate_STANDARD_FRU(fru.data(), nullptr, 60, other, 0, 0, 0, nullptr));
    EXPECT_THAT(ValuesOf(other, "   FRU Physical Slot"), ElementsAre("     0x2"));
    EXPECT_THAT(FreeTexts(other), testing::Contains("Number 2"));
}

TEST(CountedStringsTest, SelfTestsOfStructuresWithStringsEndWithoutAResultLine)
{
    const struct {
        const char* name;
        int (*run)(CEvtInfo&);
    } kCases[] = {
        {"standard FRU",
         [](CEvtInfo& info) {
             return Translate_STANDARD_FRU(nullptr, nullptr, kSelfTest, info, 0, 0, 0, nullptr);
         }},
        {"platform",
         [](CEvtInfo& info) {
             return Translate_PLATFORM_RESOURCE(nullptr, nullptr, kSelfTest, info, 0, 0, 0, nullptr);
         }},
        {"environment",
         [](CEvtInfo& info) {
             return Translate_PLATFORM_EV(nullptr, nullptr, kSelfTest, info, 0, 0, nullptr, 0);
         }},
        {"processor",
         [](CEvtInfo& info) {
             return Translate_CPU_RESOURCE(nullptr, nullptr, kSelfTest, info, 0, 0);
         }},
        {"memory",
         [](CEvtInfo& info) {
             return Translate_MEMORY_RESOURCE(nullptr, nullptr, kSelfTest, info, 0, 0);
         }},
        {"log",
         [](CEvtInfo& info) {
             return Translate_POWERUP_LOG_RESOURCE(nullptr, nullptr, kSelfTest, info, 0, 0);
         }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        CEvtInfo info;
        EXPECT_FALSE(c.run(info));
        for (const std::string& text : FreeTexts(info))
            EXPECT_EQ(text.find(" returned "), std::string::npos) << text;
    }
    CEvtInfo memoryFru;
    EXPECT_TRUE(Translate_MEMORY_FRU(nullptr, nullptr, kSelfTest, memoryFru, 0, 0, 0, nullptr));
    EXPECT_THAT(Lines(memoryFru), IsEmpty());
}

}  // namespace
}  // namespace quenbytest
