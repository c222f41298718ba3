// The texts the event list hands to its text windows: a translation field by field and a hex dump by
// the record maps, and the selection's translations joined.
#include "apps/gui/EventText.h"
#include "port/afx/MessageBox.h"
#include "tests/gui/GuiFixture.h"

#include <gtest/gtest.h>

using namespace guifixture;

namespace {

CEvtStruct MakeEvent(DWORD number, const std::string& source, const evtfixture::Bytes& data)
{
    evtfixture::RecordBlueprint blueprint;
    blueprint.number = number;
    blueprint.source = source;
    blueprint.computer = "NODE7";
    blueprint.eventId = 0x40000000u | 11u;
    blueprint.data = data;
    blueprint.utf16 = false;
    evtfixture::Bytes record = evtfixture::BuildRecord(blueprint);
    return CEvtStruct(reinterpret_cast<const EVENTLOGRECORD*>(record.data()), static_cast<DWORD>(record.size()));
}

TEST(EventText, ATranslationHasItsLinesAndEndsWithTheSeparator)
{
    Machine();
    CTrans translator;
    CEvtStruct event = MakeEvent(12, "Tcpip", {1, 2, 3, 4, 5, 6, 7, 8});
    CString text = TranslateEventText(event, translator);
    ASSERT_FALSE(text.IsEmpty());
    std::string s(text);
    EXPECT_EQ(s.rfind("\r\n", 0), 0u);
    EXPECT_EQ(s.substr(s.size() - 81), std::string(79, '*') + "\r\n");
    EXPECT_EQ(s.find('\t'), std::string::npos);  // tabs become blanks
    EXPECT_NE(s.find("Tcpip"), std::string::npos);
    EXPECT_NE(s.find("Dump of event data:\r\n"), std::string::npos) << s;
}

TEST(EventText, AHexDumpHasItsHeadingAndTheRecordLaidOut)
{
    Machine();
    CEvtStruct event = MakeEvent(5, "Disk", {0xAA, 0xBB, 0xCC, 0xDD, 0xEE});
    MessageBoxScript boxes;
    std::string s(HexDumpEventText(event));
    EXPECT_EQ(s.rfind("\r\n\r\nEvent:5\t EventId:1073741835\tNode:NODE7\tSource:Disk\r\n\r\n", 0), 0u) << s;
    EXPECT_NE(s.find("\r\n\r\n Dump of Event Body \r\n\r\n"), std::string::npos);
    EXPECT_NE(s.find("EvtOffset PacOffset Len     value\r\n"), std::string::npos) << s;
    EXPECT_NE(s.find("....."), std::string::npos);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST(EventText, AnEventWithoutDataDumpsItsHeadingOnlyAndShortDataIsSafe)
{
    Machine();
    CEvtStruct bare = MakeEvent(6, "Disk", {});
    EXPECT_EQ(std::string(HexDumpEventText(bare)),
              "\r\n\r\nEvent:6\t EventId:1073741835\tNode:NODE7\tSource:Disk\r\n\r\n");
    // Fewer than four bytes of data: the first word is not read, the whole record is dumped.
    CEvtStruct tiny = MakeEvent(7, "Disk", {0xFD, 0xFF});
    MessageBoxScript boxes;
    EXPECT_NE(std::string(HexDumpEventText(tiny)).find("Dump of Event Body"), std::string::npos);
    CString nothing;
    DumpData(nullptr, 0, nothing);
    EXPECT_TRUE(nothing.IsEmpty());
}

}  // namespace
