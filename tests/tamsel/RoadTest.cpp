// The Tamsel entries on their whole road: an NT record of the error service whose OS error-log header
// names a Tamsel error, translated through the rule libraries as the loader opens them.
#include "tests/tamsel/EntryBuilder.h"
#include "tests/tamsel/TamselFixture.h"

#include "port/afx/MessageBox.h"
#include "port/translation/EvtStruct.h"
#include "port/translation/RuleLoader.h"
#include "rules/tamsel/Dunmarrow.h"
#include "tests/support/evt/EvtFixture.h"
#include "tests/support/osheader/OsHeaderBuilder.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <string>

namespace tamseltest {
namespace {

using testing::Contains;

// Loads four rule libraries through CRuleLoader, then sends one generated error-log record per
// table row through the header translator that the loader exposes. LibraryOf asks the dynamic
// linker which shared object holds a known Dunmarrow function, so the libraries are found without
// a configured path. Every row puts a Tamsel frame inside an extended OS header, and the header's
// major and minor numbers tell the rows apart. The resulting CEvtInfo must show a text from the
// frame itself, not just from the layers around it.
std::string LibraryOf(const void* symbol)
{
    Dl_info where{};
    dladdr(symbol, &where);
    return where.dli_fname;
}

TEST(TamselRoadTest, ZvrErSvcRecordsReachEachEntry)
{
    MessageBoxScript script;
    const std::string dunmarrow = LibraryOf(reinterpret_cast<const void*>(&Translate_SYS22_ERR_FLGS));
    // Cutting at the last slash leaves the directory, so the other three libraries are looked for
    // beside Dunmarrow.
    const std::string directory = dunmarrow.substr(0, dunmarrow.rfind('/'));
    CRuleLoader loader((directory + "/no-rule-libraries").c_str(),
                       {(directory + "/libAmbrith.so").c_str(),
                        (directory + "/libCorriden.so").c_str(),
                        (directory + "/libBrannock.so").c_str(),
                        dunmarrow.c_str()});
    loader.Load();
    CTranslatorMap& map = loader.GetMap();
    // An assertion rather than an expectation, because the loop calls through this pointer.
    ASSERT_NE(loader.GetTranslateHeader(), nullptr);

    const Bytes correctable = CorrectableEntry(IodBit(2), 0x204, Joined({Bytes(40, 0), IodRegisters(2)}));
    const Bytes uncorrectable = UncorrectableCpuEntry(IodBit(1) | PciBit(1), {IodFrame(1), Snapshot(3, {PciNode()})});
    const Bytes halt = Joined({HaltFrame({}), Bytes(8, 0)});
    const struct {
        WORD major;
        WORD minor;
        Bytes frame;
        const char* shown;
    } kCases[] = {
        {100, 1, uncorrectable, "IOD# 1"},
        {100, 2, uncorrectable, "IOD# 1"},
        {100, 3, correctable, "IOD# 2"},
        {100, 4, correctable, "IOD Detected Soft Error"},
        {115, 7, correctable, "IOD# 2"},
        {115, 10, correctable, "IOD# 2"},
        {115, 11, correctable, "IOD# 2"},
        {113, 0, halt, "*** Halt Frame ***"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.major * 100 + c.minor);
        oshdrtest::ExtendedBlueprint header;
        header.hwType = 22;
        header.major = c.major;
        header.minor = c.minor;
        header.frame = c.frame;
        evtfixture::RecordBlueprint blueprint;
        blueprint.source = "ZvrErSvc";
        blueprint.utf16 = false;
        blueprint.data = oshdrtest::BuildExtended(header);
        // Held in a named local so that the bytes stay valid while event is translated.
        const evtfixture::Bytes record = evtfixture::BuildRecord(blueprint);
        CEvtStruct event(reinterpret_cast<const EVENTLOGRECORD*>(record.data()), static_cast<DWORD>(record.size()));
        CEvtInfo info;
        EXPECT_EQ(loader.GetTranslateHeader()(&event, &map, static_cast<DWORD>(record.size()), info, 0, 0), 1);
        EXPECT_EQ(std::string(info.GetOrvelClass()), "clsENT_Errlog");
        EXPECT_GE(info.GetMatchKeyCount(), 1);
        EXPECT_THAT(Labels(info), Contains("Software Flags"));
        // The halt frame's title arrives as the label of a value line, while the other rows' texts
        // are free-text lines, so the two are looked up in different lists.
        if (c.major == 113) {
            EXPECT_THAT(Labels(info), Contains(c.shown));
        } else {
            EXPECT_THAT(FreeTexts(info), Contains(c.shown));
        }
        // The whole frame was translated: no hex dump of the event data.
        for (const Line& line : Lines(info))
            EXPECT_NE(line.id & ~0xFu, 176u);
    }
}

}  // namespace
}  // namespace tamseltest
