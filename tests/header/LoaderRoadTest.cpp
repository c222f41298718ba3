// Corriden as the translation library loads it, and one error-service event on its whole road: the
// event header, the OS error-log header, and a frame that no library owns going to the hex dump.
#include "port/afx/MessageBox.h"
#include "port/translation/EvtStruct.h"
#include "port/translation/RuleLoader.h"
#include "tests/header/HeaderFixture.h"
#include "tests/support/evt/EvtFixture.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <string>

namespace oshdrtest {
namespace {

using testing::Contains;
using testing::ElementsAre;

std::string LibraryDirectory()
{
    Dl_info where{};
    dladdr(reinterpret_cast<const void*>(&Translate_OS_ERRORLOG_HEADER), &where);
    const std::string path = where.dli_fname;
    return path.substr(0, path.rfind('/'));
}

TEST(CorridenLoaderRoadTest, ZvrErSvcEventIsTranslatedThroughTheLoadedHeaderRules)
{
    MessageBoxScript script;
    CRuleLoader loader(LibraryDirectory().c_str(), {});
    loader.Load();
    for (const CString& problem : loader.GetProblems())
        EXPECT_LT(problem.Find("Corriden"), 0) << problem;
    CTranslatorMap& map = loader.GetMap();
    void* address = nullptr;
    ASSERT_TRUE(map.Lookup("Translate_OS_ERRORLOG_HEADER", address));
    EXPECT_EQ(address, reinterpret_cast<void*>(&Translate_OS_ERRORLOG_HEADER));

    ExtendedBlueprint header;
    header.major = 104;  // "Translate_VELT_PCI_BUS_FRAME", listed by no library
    header.hwType = 0x0000000200000019ull;
    header.frame = Bytes(40, 0x5A);
    evtfixture::RecordBlueprint blueprint;
    blueprint.source = "ZvrErSvc";
    blueprint.utf16 = false;
    blueprint.data = BuildExtended(header);
    const evtfixture::Bytes record = evtfixture::BuildRecord(blueprint);
    CEvtStruct event(reinterpret_cast<const EVENTLOGRECORD*>(record.data()), static_cast<DWORD>(record.size()));

    CEvtInfo info;
    ASSERT_NE(loader.GetTranslateHeader(), nullptr);
    EXPECT_EQ(loader.GetTranslateHeader()(&event, &map, static_cast<DWORD>(record.size()), info, 0, 0), 1);
    EXPECT_THAT(TextsOf(info, HeaderId(10)), ElementsAre("104 (0x68 hex)"));
    EXPECT_EQ(GetHWType(), 0x19u);
    std::vector<DWORD> groups;
    for (const FieldView& field : Fields(info))
        groups.push_back(field.id & ~15u);
    EXPECT_THAT(groups, Contains(FID_HEX_DUMP));
}

}  // namespace
}  // namespace oshdrtest
