// Ambrith as the translation library loads it: listed, resolved and called through CTrans::Translate,
// and the same module instance as the one this program links.
#include "port/translation/RuleLoader.h"
#include "port/translation/Trans.h"
#include "rules/toolkit/Ambrith.h"
#include "tests/support/storage/StorageRecordFixture.h"
#include "tests/toolkit/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>

using namespace toolkit_test;

namespace {

// A rule directory that holds Ambrith alone, so that no other rule library takes part.
class LoadedAmbrithTest : public ::testing::Test {
protected:
    // Runs once before the tests of this suite. The environment has to be in place before the
    // loader first looks for its directory, so no test here may load rules earlier.
    static void SetUpTestSuite()
    {
        // A writable array, because mkdtemp replaces the X characters in place with the name it
        // created.
        char pattern[] = "/tmp/sorvik-ambrith-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        Dl_info where{};
        // Finds the file from which this program's own TranslateHeader was loaded. Linking to that
        // very file, not to a copy, lets the dynamic loader recognise it and hand back the module
        // already in the process, with its state.
        ASSERT_NE(dladdr(reinterpret_cast<void*>(&TranslateHeader), &where), 0);
        std::filesystem::create_directories(root + "/rules");
        std::filesystem::create_directories(root + "/state");
        std::filesystem::create_symlink(std::filesystem::canonical(where.dli_fname), root + "/rules/libAmbrith.so");
        setenv("SORVIK_ROOT", (root + "/state").c_str(), 1);
        setenv("SORVIK_RULES_DIR", (root + "/rules").c_str(), 1);
        // Clears a value inherited from the caller's environment, so that the directory set above
        // decides what is loaded.
        unsetenv("SORVIK_RULES");
    }
    static void TearDownTestSuite()
    {
        unsetenv("SORVIK_RULES_DIR");
        unsetenv("SORVIK_ROOT");
        // Removes the symbolic link itself and leaves the library it points to alone.
        std::filesystem::remove_all(root);
    }
    // The pass flags belong to the process, not to a test. Ending both here keeps a test that
    // stops at a failed assertion from leaving its pass on for the next one.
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
        // Equal addresses prove that the loader resolved the name in the linked instance. A second
        // copy of the library would have its own functions and its own flags.
        EXPECT_EQ(address, entry.address) << entry.name;
    }
    // Together with the lookups above, this shows that nothing beyond the five listed names was
    // entered.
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
    // Ten header fields and one string dump line, which ends at the zero byte after "fault".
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
    // Set through the linked library, while the translation runs through the loaded one. The
    // analysis fields stay empty only if both share the same flags.
    DoTrans();
    CEvtStruct event = Event(record);
    CEvtInfo display;
    EXPECT_NE(translator.Translate(&event, display, ""), 0);
    EXPECT_TRUE(AnalysisFields(display).empty());
    // The same event is translated again with the pass ended. The match key that now appears shows
    // that its absence before came from the flag and not from the record.
    EndTrans();
    CEvtInfo both;
    EXPECT_NE(translator.Translate(&event, both, ""), 0);
    EXPECT_EQ(MatchKeys(both), std::vector<std::string>{"SCSICLASSPORT"});
}

TEST_F(LoadedAmbrithTest, ArrayControllerEventShowsItsEventMap)
{
    storagefixture::StorageBlueprint console;
    console.items = {storagefixture::TextItem(9, "ARRAYHOST")};
    // The arguments 5, 1, 2, 99, 3, 4, 5 after the first come back below as sequence number,
    // month, date, year, hours, minutes and seconds. The braced bytes supply the part under the
    // second heading.
    console.body = storagefixture::ControllerBody(16, 5, 1, 2, 99, 3, 4, 5, {0x01, 0x03, 0x02, 0x00, 0x2A, 0x00});
    const evtfixture::Bytes record = Record("qzh22-1", storagefixture::BuildStorageRecord(console));
    CTrans translator;
    CEvtStruct event = Event(record);
    CEvtInfo info;
    EXPECT_NE(translator.Translate(&event, info, ""), 0);

    std::vector<std::pair<std::string, std::string>> shown;
    for (const FieldView& f : DisplayFields(info))
        shown.emplace_back(f.label, f.value);
    const std::pair<std::string, std::string> heading = {"\r\n          ** Varrow Event header **", ""};
    // The comparison starts at the heading, so the record header fields before it take no part,
    // and neither does anything after the last expected row.
    const auto at = std::find(shown.begin(), shown.end(), heading);
    ASSERT_NE(at, shown.end());
    const std::vector<std::pair<std::string, std::string>> expected = {
        heading,
        {"Event Log Version", "1"},
        {"Event Type", "Internal Environmental System"},
        {"Sequence Number ", "5"},
        {"Month ", "1"},
        {"Date", "2"},
        {"Year", "99"},
        {"Hours", "3"},
        {"Minutes", "4"},
        {"Seconds", "5"},
        {"\r\n          ** Varrow Internal Environment System **", ""},
        {"Device Type", "Voltage"},
        {"Device", "Cache DRAM2 Power"},
        {"Status", "Below Normal"},
        {"", "\r\n"},
    };
    EXPECT_EQ(std::vector(at, std::min(at + static_cast<std::ptrdiff_t>(expected.size()), shown.end())), expected);
    EXPECT_EQ(MatchKeys(info), std::vector<std::string>{"VARROW"});
    EXPECT_EQ(std::string(info.GetOrvelClass()), "clsENT_Errlog");
}

}  // namespace
