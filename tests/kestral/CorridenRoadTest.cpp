// Both processor entries on their whole road: an NT record of the error service whose OS error-log header
// names a ZV5 Kestral processor error, translated through the rule libraries as the loader opens them.
#include "tests/kestral/EntryBlueprints.h"

#include "port/afx/MessageBox.h"
#include "port/translation/EvtStruct.h"
#include "port/translation/RuleLoader.h"
#include "tests/support/evt/EvtFixture.h"
#include "tests/support/osheader/OsHeaderBuilder.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <string>

namespace kestraltest {
namespace {

using testing::Contains;

std::string LibraryOf(const void* symbol)
{
    Dl_info where{};
    dladdr(symbol, &where);
    return where.dli_fname;
}

TEST(CorridenRoadTest, ZvrErSvcRecordsReachBothEntries)
{
    MessageBoxScript script;
    // The three libraries on the road and no other: a rule directory without libraries, then each by path.
    const std::string brannock = LibraryOf(reinterpret_cast<const void*>(&Translate_SW_ERR_FLAGS));
    const std::string directory = brannock.substr(0, brannock.rfind('/'));
    CRuleLoader loader(
        (directory + "/no-rule-libraries").c_str(),
        {(directory + "/libAmbrith.so").c_str(), (directory + "/libCorriden.so").c_str(), brannock.c_str()});
    loader.Load();
    CTranslatorMap& map = loader.GetMap();
    ASSERT_NE(loader.GetTranslateHeader(), nullptr);

    Bytes correctable(kCorrectableSize, 0);
    PutLe(correctable, 104, 0x86, 4);
    Bytes uncorrectable = Joined(Bytes(kUncorrectableSize, 0), Snapshot(0x1, {Node(88, 0x5000)}));
    SetGenericFlag(uncorrectable, 0);
    const struct {
        WORD minor;
        DWORD subtype;
        Bytes frame;
        const char* shown;
    } kCases[] = {
        {3, 2, correctable, "Correctable Data Error"},
        {4, 7, correctable, "Correctable Data Error"},
        {1, 5, uncorrectable, "QKSB NODE NUMBER 0"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.minor);
        oshdrtest::ExtendedBlueprint header;
        header.major = 100;
        header.minor = c.minor;
        header.subtype = c.subtype;
        header.frame = c.frame;
        evtfixture::RecordBlueprint blueprint;
        blueprint.source = "ZvrErSvc";
        blueprint.utf16 = false;
        blueprint.data = oshdrtest::BuildExtended(header);
        const evtfixture::Bytes record = evtfixture::BuildRecord(blueprint);
        CEvtStruct event(reinterpret_cast<const EVENTLOGRECORD*>(record.data()), static_cast<DWORD>(record.size()));
        CEvtInfo info;
        EXPECT_EQ(loader.GetTranslateHeader()(&event, &map, static_cast<DWORD>(record.size()), info, 0, 0), 1);
        EXPECT_EQ(std::string(info.GetOrvelClass()), "clsENT_Errlog");
        EXPECT_EQ(info.GetMatchKeyCount(), 1);
        EXPECT_THAT(Labels(info), Contains("Palcode Revision"));
        EXPECT_THAT(FreeTexts(info), Contains(c.shown));
        // The whole frame was translated: no hex dump of the event data.
        for (const Line& line : Lines(info))
            EXPECT_NE(line.id & ~0xFu, 176u);
    }
}

}  // namespace
}  // namespace kestraltest
