// The double-error-halt entries through Tessaly's exports and through the OS error-log header rules.
#include "tests/halt/HaltBlueprints.h"

#include "port/afx/MessageBox.h"
#include "port/translation/EvtStruct.h"
#include "tests/support/evt/EvtFixture.h"
#include "tests/support/osheader/OsHeaderBuilder.h"

#include <gtest/gtest.h>

namespace tessalytest {
namespace {

// The closing header's four lines: where they start, and their instance.
struct Closing {
    // Index of the first of the four lines, or the number of lines when there is no closing
    // header.
    std::size_t at;
    // The low four bits of the last line's id, so 0 to 15. 99 lies outside that range and marks a
    // missing header.
    DWORD instance;
};

Closing ClosingHeader(const std::vector<Line>& lines)
{
    // The size is tested first because the subtraction is unsigned: with fewer than four lines it
    // would wrap to a huge index.
    if (lines.size() < 4 || lines[lines.size() - 4].label != "Frame Byte Count:")
        return {lines.size(), 99};
    return {lines.size() - 4, lines.back().id & 0xF};
}

TEST(EntriesTest, TwoFramesThenTheClosingHeader)
{
    Rules();
    const Bytes entry = Entry({Frame(kZv5Layout), Frame(kZv5Layout)});
    // Two ZV5 frames of 1280 bytes and the 8-byte closing header make 2568. The ZV6 entry below
    // has 1056-byte frames, hence 2120.
    ASSERT_EQ(entry.size(), 2568u);
    const Translated walked = Translate(&Translate_DEHALT_ENTRY, entry, 2568);
    EXPECT_EQ(walked.result, 1);
    EXPECT_EQ(walked.matchKeys, 2);
    // The instance tells how the list ended: 2 after two frames, 3 when the header comes sooner.
    // Each frame walked adds one match key.
    EXPECT_EQ(ClosingHeader(walked.lines).instance, 2u);
    const Translated zv6 = Translate(&Translate_DEHALT_QK6_ENTRY, Entry({Frame(kZv6Layout), Frame(kZv6Layout)}), 2120);
    EXPECT_EQ(zv6.result, 1);
    EXPECT_EQ(zv6.matchKeys, 2);
    EXPECT_EQ(ClosingHeader(zv6.lines).instance, 2u);
}

TEST(EntriesTest, AByteCountOfEightEndsTheFrameList)
{
    // 1288 is one frame plus the closing header, which stands where the second frame would begin.
    // Its byte count of 8 is what stops the walk.
    const Translated one = Translate(&Translate_DEHALT_ENTRY, Entry({Frame(kZv5Layout)}), 1288);
    EXPECT_EQ(one.result, 1);
    EXPECT_EQ(one.matchKeys, 1);
    EXPECT_EQ(ClosingHeader(one.lines).instance, 3u);
    // With no frame at all both entries still succeed, printing only the header's four lines and
    // adding no match key.
    for (StructureTranslator* translate : {&Translate_DEHALT_ENTRY, &Translate_DEHALT_QK6_ENTRY}) {
        const Translated alone = Translate(translate, Entry({}), 8);
        EXPECT_EQ(alone.result, 1);
        EXPECT_EQ(alone.lines.size(), 4u);
        EXPECT_EQ(ClosingHeader(alone.lines).instance, 3u);
        EXPECT_EQ(alone.orvelClass, "");
        EXPECT_EQ(alone.matchKeys, 0);
    }
    // No closing header where the second frame would begin, and no room for that frame.
    Bytes noHeader = Entry({Frame(kZv5Layout)});
    // 1280 is the first byte after the frame, so the closing header's count no longer reads 8. The
    // entry then fails but keeps the match key of the frame already walked.
    noHeader[1280] = 0;
    const Translated broken = Translate(&Translate_DEHALT_ENTRY, noHeader, 1288);
    EXPECT_EQ(broken.result, 0);
    EXPECT_EQ(broken.matchKeys, 1);
    // Seven bytes are one short of the smallest entry, the closing header alone.
    EXPECT_EQ(Translate(&Translate_DEHALT_ENTRY, Entry({}), 7).result, 0);
}

TEST(EntriesTest, SelfTests)
{
    CEvtInfo zv5;
    // A null pointer with length 0xFFFFFFFF asks the entry to test itself on data of its own
    // instead of translating a record.
    EXPECT_EQ(Translate_DEHALT_ENTRY(nullptr, nullptr, 0xFFFFFFFF, zv5, 0, 0), 1);
    EXPECT_EQ(Lines(zv5).back().value, "Translate_DEHALT_ENTRY returned TRUE");
    EXPECT_EQ(zv5.GetMatchKeyCount(), 2);  // one frame in each run

    CEvtInfo zv6;
    EXPECT_EQ(Translate_DEHALT_QK6_ENTRY(nullptr, nullptr, 0xFFFFFFFF, zv6, 0, 0), 1);
    std::vector<std::string> results;
    for (const std::string& text : FreeTexts(zv6)) {
        if (text.find(" returned ") != std::string::npos)
            results.push_back(text);
    }
    // Guards the subtractions below, which would wrap with fewer than three results. Counting from
    // the end leaves room for earlier results.
    ASSERT_GE(results.size(), 3u);
    EXPECT_EQ(results[results.size() - 3], "Translate_DEHalt_ZV6_Logout_Frame returned TRUE");
    EXPECT_EQ(results[results.size() - 2], "Translate_DEHalt_ZV6_Logout_Frame returned TRUE");
    EXPECT_EQ(results.back(), "Translate_CA_SYS12_DEH_FRAME_HEADER returned TRUE");
}

// The header rules' dispatch of class 113/0, through the loaded libraries.
TEST(EntriesTest, TheHeaderRulesReachTheEntryOfTheSystemsGeneration)
{
    MessageBoxScript script;
    CRuleLoader& rules = Rules();
    ASSERT_NE(rules.GetTranslateHeader(), nullptr);
    // Hardware type 12 leads to the ZV5 walker for subtype 2 and to the QK6 walker for subtype 1.
    // Type 22 must reach neither, which a null heading stands for.
    const struct {
        ULONGLONG hwType;
        DWORD subtype;
        const char* walkerHeading;
    } kCases[] = {
        {12, 2, "\r\n-- KESTRAL DE HALT --"},
        {12, 1, "\r\n-- QK6 DE HALT --"},
        {22, 2, nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.subtype);
        oshdrtest::ExtendedBlueprint header;
        header.hwType = c.hwType;
        header.subtype = c.subtype;
        header.major = 113;
        header.minor = 0;
        // The frame follows the subtype, so the type 22 case carries the same well-formed ZV5
        // entry as the first one, and only the hardware type can keep it from the walker.
        header.frame = c.subtype == 2 ? Entry({Frame(kZv5Layout)}) : Entry({Frame(kZv6Layout)});
        evtfixture::RecordBlueprint record;
        record.source = "ZvrErSvc";
        record.utf16 = false;
        record.data = oshdrtest::BuildExtended(header);
        const evtfixture::Bytes bytes = evtfixture::BuildRecord(record);
        CEvtStruct event(reinterpret_cast<const EVENTLOGRECORD*>(bytes.data()), static_cast<DWORD>(bytes.size()));
        CEvtInfo info;
        rules.GetTranslateHeader()(&event, &rules.GetMap(), static_cast<DWORD>(bytes.size()), info, 0, 0);
        const std::vector<Line> lines = Lines(info);
        const std::size_t heading = IndexOfLabel(lines, c.walkerHeading == nullptr ? "" : c.walkerHeading);
        if (c.walkerHeading != nullptr) {
            EXPECT_LT(heading, lines.size());
            EXPECT_EQ(info.GetMatchKeyCount(), 1);
        } else {
            // IndexOfLabel gives the number of lines when the label is not there, so equality
            // means that the heading was not printed.
            EXPECT_EQ(IndexOfLabel(lines, "\r\n-- KESTRAL DE HALT --"), lines.size());
            EXPECT_EQ(IndexOfLabel(lines, "\r\n-- QK6 DE HALT --"), lines.size());
        }
    }
}

}  // namespace
}  // namespace tessalytest
