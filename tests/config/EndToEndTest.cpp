// Configuration events on their whole road through CTrans, with the rule libraries the translation
// library loads: a "ZvrErSvc" event whose data are a FRU table, and a configuration entry behind an OS
// error-log header of a Tamsel system.
#include "tests/config/QuenbyFixture.h"

#include "port/translation/EvtStruct.h"
#include "port/translation/Trans.h"
#include "rules/toolkit/Ambrith.h"
#include "tests/support/evt/EvtFixture.h"
#include "tests/support/osheader/OsHeaderBuilder.h"

#include <gmock/gmock.h>

#include <algorithm>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

namespace quenbytest {
namespace {

using testing::Contains;
using testing::Not;

std::string LibraryOf(const void* symbol)
{
    Dl_info where{};
    dladdr(symbol, &where);
    return std::filesystem::canonical(where.dli_fname).string();
}

// A rule directory that holds the header rules, Brannock and Quenby beside Ambrith.
class ConfigurationRoadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        char pattern[] = "/tmp/sorvik-quenby-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        std::filesystem::create_directories(root + "/rules");
        std::filesystem::create_directories(root + "/state");
        const std::string ambrith = LibraryOf(reinterpret_cast<const void*>(&TranslateHeader));
        const std::string directory = std::filesystem::path(ambrith).parent_path().string();
        for (const char* library : {"libAmbrith.so", "libCorriden.so", "libBrannock.so", "libQuenby.so"})
            std::filesystem::create_symlink(directory + "/" + library, root + "/rules/" + library);
        setenv("SORVIK_ROOT", (root + "/state").c_str(), 1);
        setenv("SORVIK_RULES_DIR", (root + "/rules").c_str(), 1);
        unsetenv("SORVIK_RULES");
    }
    static void TearDownTestSuite()
    {
        unsetenv("SORVIK_RULES_DIR");
        unsetenv("SORVIK_ROOT");
        std::filesystem::remove_all(root);
    }

    static void Translate(const Bytes& data, CEvtInfo& info)
    {
        evtfixture::RecordBlueprint blueprint;
        blueprint.source = "ZvrErSvc";
        blueprint.utf16 = false;
        blueprint.data = data;
        const evtfixture::Bytes record = evtfixture::BuildRecord(blueprint);
        CEvtStruct event(reinterpret_cast<const EVENTLOGRECORD*>(record.data()), static_cast<DWORD>(record.size()));
        CTrans translator;
        EXPECT_NE(translator.Translate(&event, info, ""), 0);
    }

    static std::string root;
};
std::string ConfigurationRoadTest::root;

std::vector<DWORD> Groups(const CEvtInfo& info)
{
    std::vector<DWORD> groups;
    for (const Line& line : Lines(info))
        groups.push_back(line.id & ~0xFu);
    return groups;
}

TEST_F(ConfigurationRoadTest, FruTableEventIsWalkedWithClassAndKey)
{
    CEvtInfo info;
    Translate(configframe::Frame(configframe::EveryTranslatedKind()), info);
    EXPECT_EQ(std::string(info.GetOrvelClass()), "clsENT_Config");
    ASSERT_EQ(info.GetMatchKeyCount(), 1);
    const std::vector<std::string> outline = Outline(info);
    EXPECT_EQ(std::count(outline.begin(), outline.end(), "end"),
              static_cast<std::ptrdiff_t>(configframe::EveryTranslatedKind().size()));
    EXPECT_THAT(Groups(info), Not(Contains(FID_HEX_DUMP)));
    EXPECT_THAT(FreeTexts(info), Contains("Number 2"));  // the standard FRU's slot, plain walk
    EXPECT_THAT(ValuesOf(info, "   Manufacturer"), Contains("Orsival"));
}

TEST_F(ConfigurationRoadTest, FrameTheWalkCannotFinishKeepsItsLinesAndGetsTheHexDump)
{
    CEvtInfo info;
    Translate(configframe::Frame({{1, 7, 1, configframe::CacheBody()}, {1, 5, 1, Bytes(64, 0)}}), info);
    EXPECT_EQ(std::string(info.GetOrvelClass()), "clsENT_Config");
    const std::vector<std::string> outline = Outline(info);
    EXPECT_EQ(std::count(outline.begin(), outline.end(), "end"), 1);
    EXPECT_THAT(Groups(info), Contains(FID_HEX_DUMP));
}

TEST_F(ConfigurationRoadTest, ConfigurationEntryOfATamselSystemTakesTheTamselWalk)
{
    oshdrtest::ExtendedBlueprint header;
    header.hwType = 22;
    header.major = 110;
    header.minor = 3;
    header.frame = configframe::Frame(configframe::EveryTranslatedKind());
    CEvtInfo info;
    Translate(oshdrtest::BuildExtended(header), info);
    EXPECT_EQ(std::string(info.GetOrvelClass()), "clsENT_Config");
    EXPECT_EQ(info.GetMatchKeyCount(), 1);
    EXPECT_THAT(FreeTexts(info), Contains("Slot Name: CPU0"));
    EXPECT_THAT(FreeTexts(info), Contains("SysType Spec:     Pedestal (Wexo)"));
    EXPECT_THAT(Groups(info), Not(Contains(FID_HEX_DUMP)));

    header.hwType = 12;
    CEvtInfo other;
    Translate(oshdrtest::BuildExtended(header), other);
    EXPECT_THAT(FreeTexts(other), Contains("Number 2"));
    EXPECT_THAT(FreeTexts(other), Not(Contains("SysType Spec:     Pedestal (Wexo)")));
}

}  // namespace
}  // namespace quenbytest
