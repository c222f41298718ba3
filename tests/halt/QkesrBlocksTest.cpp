// The two QKESR block translators through Tessaly's exports: four registers as values, or with the CPU
// that sourced the data; the length rule, the instance and the self-test.
#include "tests/halt/TessalyFixture.h"

#include <gtest/gtest.h>

namespace tessalytest {
namespace {

struct Block {
    int result;
    std::vector<Line> lines;
};

Block TranslateBlock(StructureTranslator* translator, std::array<DWORD, 4> words, DWORD length, WORD instance = 0)
{
    Bytes data(std::max<DWORD>(length, 16), 0);
    for (std::size_t i = 0; i < words.size(); ++i)
        PutLe(data, 4 * i, words[i], 4);
    CEvtInfo info;
    const int result = translator(data.data(), nullptr, length, info, instance, 0);
    return {result, Lines(info)};
}

// The label lines as label and value (a zero right-aligned in eight places, as AddILV shows a longword),
// the free-text lines as their text.
std::vector<std::string> Texts(const std::vector<Line>& lines)
{
    std::vector<std::string> texts;
    for (const Line& line : lines)
        texts.push_back((line.id & ~0xFu) == FID_FREE_TEXT ? line.value : line.label + " " + line.value);
    return texts;
}

TEST(QkesrBlocksTest, AnAllZeroBlockPrintsTheFourLabelLines)
{
    Rules();
    const std::vector<std::string> zeros = {"QKESR0        0", "QKESR1        0", "QKESR2        0", "QKESR3        0"};
    for (StructureTranslator* translator : {&Translate_MCK_DEH_QKESR_UNDECODED, &Translate_MCK_QKESR_DEH_DSOURCE}) {
        const Block block = TranslateBlock(translator, {0, 0, 0, 0}, 16);
        EXPECT_EQ(Texts(block.lines), zeros);
        EXPECT_EQ(block.result, 1);
    }
    const Block undecoded = TranslateBlock(&Translate_MCK_DEH_QKESR_UNDECODED, {0, 0, 0, 0}, 16);
    EXPECT_EQ(undecoded.lines[3].id, MakeFieldId(271, 4));
    EXPECT_EQ(undecoded.lines[3].name, "MCK_QKESR3_UNDEC");
}

TEST(QkesrBlocksTest, TheDataSourceLinesFollowTheirRegister)
{
    const Block block = TranslateBlock(&Translate_MCK_QKESR_DEH_DSOURCE, {0, 0x00C00000, 0x00800000, 0}, 16);
    EXPECT_EQ(Texts(block.lines),
              (std::vector<std::string>{"QKESR0        0",
                                        "QKESR1 0xc00000",
                                        "CPU0 is Data Source",
                                        "CPU1 is Data Source",
                                        "QKESR2 0x800000",
                                        "CPU1 is Data Source",
                                        "QKESR3        0"}));
    const Block undecoded = TranslateBlock(&Translate_MCK_DEH_QKESR_UNDECODED, {0, 0x00C00000, 0x00800000, 0}, 16);
    EXPECT_EQ(undecoded.lines.size(), 4u);
}

TEST(QkesrBlocksTest, LengthsInstanceAndSelfTest)
{
    for (StructureTranslator* translator : {&Translate_MCK_DEH_QKESR_UNDECODED, &Translate_MCK_QKESR_DEH_DSOURCE}) {
        const Block shorter = TranslateBlock(translator, {1, 2, 3, 4}, 15);
        EXPECT_TRUE(shorter.lines.empty());
        EXPECT_EQ(shorter.result, 0);
        const Block longer = TranslateBlock(translator, {1, 2, 3, 4}, 20);
        EXPECT_EQ(longer.lines.size(), 4u);
        EXPECT_EQ(longer.result, 0);
        const Block instanced = TranslateBlock(translator, {1, 2, 3, 4}, 16, static_cast<WORD>(0x12345));
        EXPECT_EQ(instanced.lines[0].id & 0xFu, 5u);
    }
    const struct {
        StructureTranslator* translator;
        const char* line;
        std::size_t lines;
    } kSelfTests[] = {
        // All ones and zero per register, then the zeroed block, then the result line.
        {&Translate_MCK_DEH_QKESR_UNDECODED, "Translate_MCK_DEH_QKESR_UNDECODED returned TRUE", 8 + 4 + 1},
        // All ones (both source lines), zero, bit 22, bit 23 per register.
        {&Translate_MCK_QKESR_DEH_DSOURCE, "Translate_MCK_QKESR_DEH_DSOURCE returned TRUE", 4 * 8 + 4 + 1},
    };
    for (const auto& t : kSelfTests) {
        CEvtInfo info;
        EXPECT_EQ(t.translator(nullptr, nullptr, 0xFFFFFFFF, info, 7, 0), 1);
        const std::vector<Line> lines = Lines(info);
        EXPECT_EQ(lines.size(), t.lines);
        EXPECT_EQ(lines.back().value, t.line);
        EXPECT_EQ(lines.back().id, FID_FREE_TEXT | 7);
    }
}

}  // namespace
}  // namespace tessalytest
