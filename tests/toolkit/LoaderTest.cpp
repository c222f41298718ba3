// Ambrith as the translation library loads it: listed, resolved and called through CTrans::Translate,
// and the same module instance as the one this program links.
#include "port/translation/RuleLoader.h"
#include "port/translation/Trans.h"
#include "rules/toolkit/Ambrith.h"
#include "tests/toolkit/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

using namespace toolkit_test;

namespace {

// A rule directory that holds Ambrith alone, so that no other rule library takes part.
class LoadedAmbrithTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        char pattern[] = "/tmp/sorvik-ambrith-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        Dl_info where{};
        ASSERT_NE(dladdr(reinterpret_cast<void*>(&TranslateHeader), &where), 0);
        std::filesystem::create_directories(root + "/rules");
        std::filesystem::create_directories(root + "/state");
        std::filesystem::create_symlink(std::filesystem::canonical(where.dli_fname), root + "/rules/libAmbrith.so");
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
    void TearDown() override
    {
        EndTrans();
        EndAnalysis();
    }
    static std::string root;
};
std::string LoadedAmbrithTest::root;

TEST_F(LoadedAmbrithTest, ListedNamesResolveToTheLinkedInstance)
{
    CRuleLoader& loader = CRuleLoader::Process();
    loader.Load();
    EXPECT_TRUE(loader.GetProblems().empty());
    ASSERT_EQ(loader.GetLibraries().size(), 1u);
    const struct {
        const char* name;
        void* address;
    } listed[] = {
        {"TranslateCorrectableError", reinterpret_cast<void*>(&TranslateCorrectableError)},
        {"TranslateUncorrectableError", reinterpret_cast<void*>(&TranslateUncorrectableError)},
        {"TranslateHeader", reinterpret_cast<void*>(&TranslateHeader)},
        {"TranslateHexDump", reinterpret_cast<void*>(&TranslateHexDump)},
        {"TranslateStringDump", reinterpret_cast<void*>(&TranslateStringDump)},
    };
    for (const auto& entry : listed) {
        void* address = nullptr;
        EXPECT_TRUE(loader.GetMap().Lookup(entry.name, address)) << entry.name;
        EXPECT_EQ(address, entry.address) << entry.name;
    }
    EXPECT_EQ(loader.GetMap().GetCount(), 5);
}

TEST_F(LoadedAmbrithTest, CTransTranslatesThroughTheLoadedHeaderTranslator)
{
    CTrans translator;
    const evtfixture::Bytes record = Record("DrWatson", {'f', 'a', 'u', 'l', 't', 0});
    CEvtStruct event = Event(record);
    CEvtInfo info;
    EXPECT_NE(translator.Translate(&event, info, ""), 0);
    const auto fields = DisplayFields(info);
    ASSERT_EQ(fields.size(), 11u);
    EXPECT_EQ(fields[0].label, "Record Number");
    EXPECT_EQ(fields[10].id, FID_HEX_DUMP);
    EXPECT_EQ(fields[10].value, "fault");
}

TEST_F(LoadedAmbrithTest, PassFlagsSetHereReachTheLoadedInstance)
{
    evtfixture::Bytes packet(64, 0);
    packet[2] = 24;
    PutDword(packet, 12, 0xC0040006);
    const evtfixture::Bytes record = Record("Disk", packet, 0, 0xC0040006);
    CTrans translator;
    DoTrans();
    CEvtStruct event = Event(record);
    CEvtInfo display;
    EXPECT_NE(translator.Translate(&event, display, ""), 0);
    EXPECT_TRUE(AnalysisFields(display).empty());
    EndTrans();
    CEvtInfo both;
    EXPECT_NE(translator.Translate(&event, both, ""), 0);
    EXPECT_EQ(MatchKeys(both), std::vector<std::string>{"SCSICLASSPORT"});
}

}  // namespace
