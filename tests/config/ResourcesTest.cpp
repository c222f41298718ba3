// The processor, cache, memory, power, cooling and power-up log resources and the memory FRU: their
// coded fields, their length rules and the element entries' instances.
#include "tests/config/QuenbyFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace quenbytest {
namespace {

using configframe::Element;
using configframe::Whole;
using testing::ElementsAre;
using testing::IsEmpty;

// The translators take a DWORD length while the vector reports a size_t; the test frames are far
// too small for the cast to lose anything.
DWORD Size(const Bytes& bytes)
{
    return static_cast<DWORD>(bytes.size());
}

TEST(ResourcesTest, ProcessorFamilyVariationAndLength)
{
    // The variation is a set of bits with one text for each known bit: 7 gives three texts, 2
    // gives the IEEE text alone and 8 gives none. A family of 0xDEADBEEF is reported as not
    // recognized like 0x31, but its value line is left out.
    const struct {
        DWORD family;
        ULONGLONG variation;
        std::vector<std::string> texts;
    } kCases[] = {
        {0x30,
         7,
         {"Vexa ZQP",
          "Quarn-FP, Quarn floating point support",
          "IEEE-FP, IEEE floating point support",
          "PE, Processor eligible to become Primary"}},
        {0x31, 8, {" NOT Recognized"}},
        {0xDEADBEEF, 2, {" NOT Recognized", "IEEE-FP, IEEE floating point support"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.family);
        configframe::Processor cpu;
        cpu.family = c.family;
        cpu.variation = c.variation;
        Bytes whole = Whole(1, 2, configframe::ProcessorBody(cpu));
        CEvtInfo info;
        EXPECT_TRUE(Translate_CPU_RESOURCE(whole.data(), nullptr, Size(whole), info, 0, 0));
        const std::vector<std::string> texts = FreeTexts(info);
        // The first two free texts come from the subpacket header and are skipped here, as in the
        // other tests of this file.
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 2, texts.end()), c.texts);
        EXPECT_EQ(ValuesOf(info, "   Processor Family").size(), c.family == 0xDEADBEEF ? 0u : 1u);
    }
    configframe::Processor empty;
    // Three empty strings still take 4 bytes each, so 76 bytes are 64 fixed ones plus 12. This is
    // the smallest resource that succeeds.
    empty.strings = {"", "", ""};
    Bytes whole = Whole(1, 2, configframe::ProcessorBody(empty));
    ASSERT_EQ(whole.size(), 76u);
    CEvtInfo exact;
    EXPECT_TRUE(Translate_CPU_RESOURCE(whole.data(), nullptr, 76, exact, 0, 0));
    EXPECT_THAT(ValuesOf(exact, "   Serial Number"), ElementsAre("* NOT Logged *"));
    whole.push_back(0);
    CEvtInfo longer;
    // One byte left over after the last string turns the result to FALSE, but the lines stay. At
    // 63 bytes, one short of the fixed part, no line is written at all.
    EXPECT_FALSE(Translate_CPU_RESOURCE(whole.data(), nullptr, 77, longer, 0, 0));
    EXPECT_EQ(Lines(longer).size(), Lines(exact).size());
    CEvtInfo fixedOnly;
    EXPECT_FALSE(Translate_CPU_RESOURCE(whole.data(), nullptr, 63, fixedOnly, 0, 0));
    EXPECT_THAT(Lines(fixedOnly), IsEmpty());
}

TEST(ResourcesTest, CacheCodesAndItsIgnoredTail)
{
    RegisterQuenby();
    Bytes whole = Whole(1, 7, configframe::CacheBody({0, 12, 4096, 1, 4, 6, 9, 5}));
    // The eight bytes after the 32-byte resource are filler. The length word at the start of the
    // subpacket is set to 40 as well, so that it agrees with the length passed, and the translator
    // must still succeed without decoding the tail.
    whole.resize(40, 0xEE);
    kestraltest::PutLe(whole, 0, 40, 2);
    CEvtInfo info;
    EXPECT_TRUE(Translate_CACHE_RESOURCE(whole.data(), nullptr, 40, info, 0, 0));
    const std::vector<std::string> texts = FreeTexts(info);
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 2, texts.end()),
              (std::vector<std::string>{
                  " Code Unrecognized", "Write Through", "Multi-Bit ECC", " Code Unrecognized", "Not Applicable"}));
    // The level and size are shown in decimal and the write policy in hexadecimal. A level of 0 is
    // a plain value here and not an error.
    EXPECT_THAT(ValuesOf(info, "   Cache Level"), ElementsAre("0"));
    EXPECT_THAT(ValuesOf(info, "   Cache Size (kilobytes)"), ElementsAre("4096"));
    EXPECT_THAT(ValuesOf(info, "   Cache Write Policy"), ElementsAre(" 0x4"));
    CEvtInfo shortInfo;
    EXPECT_FALSE(Translate_CACHE_RESOURCE(whole.data(), nullptr, 31, shortInfo, 0, 0));
    EXPECT_THAT(Lines(shortInfo), IsEmpty());
    CEvtInfo selfTest;
    EXPECT_TRUE(Translate_CACHE_RESOURCE(nullptr, nullptr, kSelfTest, selfTest, 0, 0));
    EXPECT_EQ(FreeTexts(selfTest).back(), "Translate_CACHE_RESOURCE returned TRUE");
}

TEST(ResourcesTest, MemoryAvailableShowsItsLowWord)
{
    // The value line shows the whole number, 0x10200, while the text keeps its low 16 bits, 0x200.
    // The total size of 0xDEADBEEF has no value line.
    Bytes whole = Whole(1, 3, configframe::MemoryBody(0xDEADBEEF, 0x10200, "x"));
    whole.resize(whole.size() + 5, 0xEE);  // trailing bytes are not looked at
    CEvtInfo info;
    EXPECT_TRUE(Translate_MEMORY_RESOURCE(whole.data(), nullptr, Size(whole), info, 0, 0));
    EXPECT_THAT(ValuesOf(info, "   Total Memory Size"), IsEmpty());
    EXPECT_THAT(ValuesOf(info, "   Memory Available"), ElementsAre(" 0x10200"));
    EXPECT_EQ(FreeTexts(info).back(), "Mbytes Available: 0x200");
}

// One row of the memory FRU table: the selector and model are the inputs that choose the decoders,
// and size and type are the raw 64-bit fields. The expected size is a list, so the comparison also
// proves that just one such line was written.
struct MemoryFruCase {
    BYTE selector;
    BYTE model;
    ULONGLONG size;
    ULONGLONG type;
    std::vector<std::string> sizeValues;
    std::vector<std::string> texts;  // after the header's texts
};

// Selector 1 chooses the slot names, and the model chooses between module and DIMM wording. With
// selector 0 the slot is a plain number, and the size and type are decoded just when the model is
// 1. The size covers two modules, so 256 gives 128 each; the number per module keeps 16 bits, so
// 0x30000 / 2 = 0x18000 is shown as 0x8000, or 32768. The undecoded size shows its low 32 bits:
// 0x1000000100 becomes 0x100.
TEST(ResourcesTest, MemoryFruDecodersFollowPlatformAndModel)
{
    RegisterQuenby();
    const MemoryFruCase kCases[] = {
        {1,
         0,
         256,
         1,
         {"256"},
         {"Slot Name: MEM1L and MEM1H",
          "FRU Passed Self-Test",
          "Mega Bytes (2 Modules)",
          "Mega Bytes (per Module): 128",
          "Single Density SIMM"}},
        {1,
         1,
         256,
         1,
         {"256"},
         {"MEM-L DIMM Slot 1 amd MEM-H DIMM Slot 1",
          "FRU Passed Self-Test",
          "Mega Bytes (2 DIMMs)",
          "Mega Bytes (per DIMM): 128",
          "Single Density DIMM"}},
        {1,
         0,
         0x30000,
         5,
         {"196608"},
         {"Slot Name: MEM1L and MEM1H",
          "FRU Passed Self-Test",
          "Mega Bytes (2 Modules)",
          "Mega Bytes (per Module): 32768"}},
        {1,
         1,
         0x30000,
         5,
         {"196608"},
         {"MEM-L DIMM Slot 1 amd MEM-H DIMM Slot 1",
          "FRU Passed Self-Test",
          "Mega Bytes (2 DIMMs)",
          "Mega Bytes (per DIMM): 32768",
          "UNRECOGNIZED Memory Module Type Value"}},
        {0, 0, 0x1000000100ull, 5, {"   0x100"}, {"Number 1", "FRU Passed Self-Test"}},
        {0,
         1,
         256,
         3,
         {"256"},
         {"Number 1", "FRU Passed Self-Test", "Mega Bytes (2 DIMMs)", "Mega Bytes (per DIMM): 128", "Syncronous DRAM"}},
    };
    for (const MemoryFruCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << int(c.selector) << int(c.model) << " size " << c.size);
        configframe::MemoryFru fru;
        fru.size = c.size;
        fru.type = c.type;
        Bytes whole = Whole(2, 2, configframe::MemoryFruBody(fru));
        // Three bytes past the FRU's string must not turn the result to FALSE; this translator
        // accepts a tail, as the memory resource does.
        whole.resize(whole.size() + 3, 0xEE);
        CEvtInfo info;
        // The model is passed by pointer, so each row gets its own copy. The check after the call
        // shows that the translator reads the model without changing it.
        BYTE model = c.model;
        EXPECT_TRUE(Translate_MEMORY_FRU(whole.data(), nullptr, Size(whole), info, 0, 0, c.selector, &model));
        EXPECT_EQ(model, c.model);
        EXPECT_EQ(ValuesOf(info, "   Total Memory Size"), c.sizeValues);
        const std::vector<std::string> texts = FreeTexts(info);
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 2, texts.end()), c.texts);
        EXPECT_EQ(ValuesOf(info, "   Self Test Information").size(), 1u);
        const std::vector<Line> lines = Lines(info);
        // Whichever decoder wrote the size, the line must carry the same registered name, so that
        // analysis by name does not depend on the platform or model.
        const auto size =
            std::find_if(lines.begin(), lines.end(), [](const Line& l) { return l.label == "   Total Memory Size"; });
        ASSERT_NE(size, lines.end());
        EXPECT_EQ(size->name, "FRU_MEM_SIZE");
    }
    Bytes whole = Whole(2, 2, configframe::MemoryFruBody());
    CEvtInfo shortInfo;
    EXPECT_FALSE(Translate_MEMORY_FRU(whole.data(), nullptr, 39, shortInfo, 0, 0, 1, nullptr));
    EXPECT_THAT(Lines(shortInfo), IsEmpty());
}

TEST(ResourcesTest, PowerEntriesFollowTheCountWithTheirIndexAsInstance)
{
    RegisterQuenby();
    // The size is 24 bytes up to the end of the count plus 8 for each entry: 24 + 2 * 8 = 40. The
    // codes of the first entry are known and those of the second are not, so both kinds of text
    // appear.
    Bytes two = Whole(1, 8, configframe::ElementsBody(2, {{1, 7, 1}, {9, 8, 3}}));
    ASSERT_EQ(two.size(), 40u);
    CEvtInfo info;
    EXPECT_TRUE(Translate_POWER_RESOURCE(two.data(), nullptr, 40, info, 0, 0));
    std::vector<DWORD> statusIds;
    for (const Line& line : Lines(info)) {
        if (line.label == "                Status")
            statusIds.push_back(line.id);
    }
    // The low four bits of the id hold the index of the entry: both ids are table 115, entry 3,
    // with instances 0 and 1. Without the index the two status lines could not be told apart.
    EXPECT_THAT(statusIds, ElementsAre(0x07300030u, 0x07300031u));
    const std::vector<std::string> texts = FreeTexts(info);
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 2, texts.end()),
              (std::vector<std::string>{"DC Power Supply", "OK", "  Not Recognized", "  Not Recognized"}));
    EXPECT_THAT(ValuesOf(info, "   Number of Elements"), ElementsAre("2"));

    // The count decides, not the bytes present: with a count of 0 the entry that follows is
    // ignored and the call succeeds.
    Bytes none = Whole(1, 8, configframe::ElementsBody(0, {{1, 1, 1}}));
    CEvtInfo noneInfo;
    EXPECT_TRUE(Translate_POWER_RESOURCE(none.data(), nullptr, Size(none), noneInfo, 0, 0));
    EXPECT_THAT(ValuesOf(noneInfo, "        Element Type"), IsEmpty());

    // A count beyond the length ends at the first entry that does not fit, nothing past it read.
    Bytes many = Whole(1, 8, configframe::ElementsBody(0xFFFFFFFFFFFFull, {{1, 1, 1}}));
    CEvtInfo manyInfo;
    EXPECT_FALSE(Translate_POWER_RESOURCE(many.data(), nullptr, Size(many), manyInfo, 0, 0));
    EXPECT_EQ(ValuesOf(manyInfo, "        Element Type").size(), 1u);
}

TEST(ResourcesTest, CoolingAlwaysHasSevenEntries)
{
    // The stored count is 3, yet all seven entries are decoded, unlike the power resource, which
    // follows its count. The size is therefore fixed at 24 + 7 * 8 = 80 bytes.
    Bytes whole = Whole(1, 9, configframe::ElementsBody(3, configframe::CoolingElements()));
    ASSERT_EQ(whole.size(), 80u);
    CEvtInfo info;
    EXPECT_TRUE(Translate_COOLING_RESOURCE(whole.data(), nullptr, 80, info, 0, 0));
    EXPECT_EQ(ValuesOf(info, "                ID No"), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
    const std::vector<std::string> texts = FreeTexts(info);
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 2, texts.end()),
              (std::vector<std::string>{"Fan",
                                        "OK",
                                        "Fan",
                                        "OK",
                                        "Temperature Sensor",
                                        "Warning",
                                        "Temperature Sensor",
                                        "Fault",
                                        "Fan",
                                        "OK",
                                        "Temperature Sensor",
                                        "Not Recognized",
                                        "  Not Recognized",
                                        "OK"}));
    whole.push_back(0);
    CEvtInfo longer;
    // A length of 81 gives FALSE with the same number of lines, while 79 gives FALSE with none.
    // The size must match exactly, but a longer resource is still shown.
    EXPECT_FALSE(Translate_COOLING_RESOURCE(whole.data(), nullptr, 81, longer, 0, 0));
    EXPECT_EQ(Lines(longer).size(), Lines(info).size());
    CEvtInfo shortInfo;
    EXPECT_FALSE(Translate_COOLING_RESOURCE(whole.data(), nullptr, 79, shortInfo, 0, 0));
    EXPECT_THAT(Lines(shortInfo), IsEmpty());
}

TEST(ResourcesTest, PowerUpLogMustEndWithItsString)
{
    // The 24 bytes are 16 of subpacket header, 4 of string header and the 4 letters. With "boo" a
    // padding byte brings the length back to 24, so the minimum is met and the one byte left after
    // the string is what causes FALSE. The text is shown all the same.
    Bytes four = Whole(1, 10, configframe::InitLogBody("boot"));
    ASSERT_EQ(four.size(), 24u);
    CEvtInfo info;
    EXPECT_TRUE(Translate_POWERUP_LOG_RESOURCE(four.data(), nullptr, 24, info, 0, 0));
    Bytes three = Whole(1, 10, configframe::InitLogBody("boo"));
    three.push_back(0);
    CEvtInfo threeInfo;
    EXPECT_FALSE(Translate_POWERUP_LOG_RESOURCE(three.data(), nullptr, 24, threeInfo, 0, 0));
    EXPECT_THAT(ValuesOf(threeInfo, "    System Init Log\r\n"), ElementsAre("boo"));
}

TEST(ResourcesTest, ElementAndSubpacketSelfTests)
{
    const struct {
        // Entry translators and whole-subpacket translators share one signature, so a single table
        // can hold both.
        StructureTranslator* translate;
        const char* line;
    } kCases[] = {
        {&Translate_ID_STATUS, "Translate_ID_STATUS returned TRUE"},
        {&Translate_COOL_STATUS, "Translate_COOL_STATUS returned TRUE"},
        {&Translate_POWER_RESOURCE, "Translate_POWER_RESOURCE returned TRUE"},
        {&Translate_COOLING_RESOURCE, "Translate_COOLING_RESOURCE returned TRUE"},
        {&Translate_FRU_REVISION, "Translate_FRU_REVISION returned TRUE"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.line);
        CEvtInfo info;
        // The data pointer is null, which the self-test length allows. An instance of 3 is passed
        // in place of the usual 0, and the closing line must still be the last free text.
        EXPECT_TRUE(c.translate(nullptr, nullptr, kSelfTest, info, 3, 0));
        EXPECT_EQ(FreeTexts(info).back(), c.line);
    }
}

}  // namespace
}  // namespace quenbytest
