/*
 * Tests how CRuleLoader finds rule libraries and fills the map of translation functions, and how
 * CTrans uses that map. Most loader tests build a loader of their own with a chosen directory and
 * extra libraries, and MessageBoxScript collects the messages it shows. The CTrans tests go
 * through the process-wide loader, which takes its settings from the environment, so
 * g_processRules must have set them before its first use. TEST_RULES_LIBRARY is a working library
 * that also lists one function it does not export, which yields a predictable problem.
 */
#include "port/afx/MessageBox.h"
#include "port/afx/Modules.h"
#include "port/translation/RuleLoader.h"
#include "port/translation/Trans.h"
#include "tests/translation/TranslationTestRoot.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The process's loader reads its directory and extra libraries from the environment once: every test of
// this program sees a rule directory whose only rule library is broken, and the test rules as extra.
struct ProcessRules {
    ProcessRules()
    {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array
        // and not a literal.
        char pattern[] = "/tmp/sorvik-rules-XXXXXX";
        directory = mkdtemp(pattern);
        // Sixty-four 'x' bytes under the name of a listed library: the file is found, but it
        // cannot be loaded.
        evtfixture::WriteFile(directory + "/libCorriden.so", evtfixture::Bytes(64, 'x'));
        setenv("SORVIK_RULES_DIR", directory.c_str(), 1);
        setenv("SORVIK_RULES", TEST_RULES_LIBRARY, 1);
    }
    // Removes the directory with the broken library when the program's static objects are
    // destroyed.
    ~ProcessRules() { std::filesystem::remove_all(directory); }
    std::string directory;
};
// Being a global object, it sets the environment during static initialization, before any test
// body runs.
const ProcessRules g_processRules;

// Counts the texts that contain the part; Find gives the index of a match, so 0 is a hit at the
// start and a negative value means none.
int CountContaining(const std::vector<CString>& texts, const char* part)
{
    int count = 0;
    for (const CString& text : texts)
        count += text.Find(part) >= 0 ? 1 : 0;
    return count;
}

}  // namespace

class RuleLoaderTest : public TranslationTestRoot {};

TEST_F(RuleLoaderTest, ABrokenLibraryIsReportedOnceAndTheOthersAreLoaded)
{
    MessageBoxScript script;
    CRuleLoader loader(g_processRules.directory.c_str(), {TEST_RULES_LIBRARY});
    loader.Load();
    // The second call must neither load nor report again: there are still two messages and one
    // library afterwards.
    loader.Load();
    std::vector<MessageBoxRequest> shown = script.Shown();
    ASSERT_EQ(shown.size(), 2u);
    // The order of the messages shows that the directory's libraries are tried before the extra
    // ones.
    EXPECT_GE(shown[0].text.Find("libCorriden.so"), 0);
    EXPECT_GE(shown[1].text.Find("Translate_NOT_EXPORTED"), 0);
    EXPECT_EQ(loader.GetProblems().size(), 2u);

    ASSERT_EQ(loader.GetLibraries().size(), 1u);
    const CRuleLoader::Library& rules = loader.GetLibraries()[0];
    EXPECT_EQ(rules.path, CString(TEST_RULES_LIBRARY));
    // The module identifies the library by an address inside it and is a different value from the
    // dlopen handle, so the two cannot be exchanged. dlsym needs the handle.
    EXPECT_NE(rules.module, rules.handle);
    EXPECT_EQ(rules.module, ModuleHandleOf(dlsym(rules.handle, "EnumerateFunctions")));

    CTranslatorMap& map = loader.GetMap();
    void* address = nullptr;
    EXPECT_TRUE(map.Lookup("TranslateHeader", address));
    EXPECT_EQ(address, dlsym(rules.handle, "TranslateHeader"));
    // The loader's typed pointer and the map entry must lead to the same function.
    EXPECT_EQ(reinterpret_cast<void*>(loader.GetTranslateHeader()), address);
    EXPECT_TRUE(map.Lookup("Translate_TEST_DATA", address));
    // The library's own string table was current while it registered.
    EXPECT_TRUE(map.Lookup("Translate_OWN_RESOURCES", address));
    EXPECT_FALSE(map.Lookup("Translate_NOT_EXPORTED", address));
    // Names in the map are case-sensitive.
    EXPECT_FALSE(map.Lookup("translateheader", address));
    // The three are TranslateHeader, Translate_TEST_DATA and Translate_OWN_RESOURCES; the name
    // without an export was not entered.
    EXPECT_EQ(map.GetCount(), 3);
}

TEST_F(RuleLoaderTest, TheFixedListLoadsInItsOrderAndTheFirstExporterWins)
{
    std::vector<std::string> expected = {"libAmbrith.so",
                                         "libCorriden.so",
                                         "libBrannock.so",
                                         "libPellmont.so",
                                         "libTessaly.so",
                                         "libDunmarrow.so",
                                         "libQuenby.so"};
    // Fatal, since the loop indexes both lists up to this count.
    ASSERT_EQ(CRuleLoader::kRuleLibraryCount, 7);
    for (int i = 0; i < CRuleLoader::kRuleLibraryCount; ++i)
        EXPECT_EQ(expected[i], CRuleLoader::kRuleLibraries[i]);

    // Two copies of the test rules stand in for Quenby and Ambrith; missing libraries are skipped silently.
    std::string directory = Path("rules");
    std::filesystem::create_directories(directory);
    // Quenby is copied first although it comes last in the fixed list, so finding Ambrith first
    // below shows that the list decides and not the order in which the files were made.
    std::filesystem::copy_file(TEST_RULES_LIBRARY, directory + "/libQuenby.so");
    std::filesystem::copy_file(TEST_RULES_LIBRARY, directory + "/libAmbrith.so");
    MessageBoxScript script;
    CRuleLoader loader(directory.c_str(), {});
    // Load is not called here; asking for the libraries is enough to find them loaded.
    const std::vector<CRuleLoader::Library>& libraries = loader.GetLibraries();
    ASSERT_EQ(libraries.size(), 2u);
    EXPECT_EQ(libraries[0].path, CString((directory + "/libAmbrith.so").c_str()));
    EXPECT_EQ(libraries[1].path, CString((directory + "/libQuenby.so").c_str()));
    // Two files with the same content are still two libraries, each with its own functions, so the
    // addresses below can tell them apart.
    EXPECT_NE(libraries[0].handle, libraries[1].handle);
    void* address = nullptr;
    ASSERT_TRUE(loader.GetMap().Lookup("TranslateHeader", address));
    // Both copies export this name, and the entry from the first library loaded stays.
    EXPECT_EQ(address, dlsym(libraries[0].handle, "TranslateHeader"));
    // Only the names that the copies list but do not export were reported.
    EXPECT_EQ(CountContaining(loader.GetProblems(), "Translate_NOT_EXPORTED"), 2);
    // One problem per copy, so the five absent libraries added none.
    EXPECT_EQ(loader.GetProblems().size(), 2u);
}

TEST_F(RuleLoaderTest, WithoutRuleLibrariesNothingIsTranslated)
{
    MessageBoxScript script;
    // This directory is never created and no extra libraries are given, so there is nothing to
    // load.
    CRuleLoader loader(Path("empty").c_str(), {});
    EXPECT_EQ(loader.GetTranslateHeader(), nullptr);
    EXPECT_EQ(loader.GetMap().GetCount(), 0);
    // Both queries above lead to a single message, which names the missing TranslateHeader.
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_GE(script.Shown()[0].text.Find("TranslateHeader"), 0);
}

TEST(RuleLoaderDirectoryTest, TheLibrarysOwnDirectoryHoldsIt)
{
    // The cast picks the CString conversion to a character pointer, from which the std::string
    // copies.
    std::string own = static_cast<LPCTSTR>(CRuleLoader::OwnDirectory());
    EXPECT_TRUE(std::filesystem::exists(own + "/libTranslation.so")) << own;
}

class CTransTest : public TranslationTestRoot {};

TEST_F(CTransTest, TranslateCallsTheListedTranslateHeaderWithTheMap)
{
    evtfixture::RecordBlueprint blueprint;
    blueprint.number = 9;
    blueprint.source = "Disk";
    blueprint.data = {0xAB, 1, 2};
    evtfixture::Bytes bytes = Record8(blueprint);
    CEvtStruct event(reinterpret_cast<const EVENTLOGRECORD*>(bytes.data()), static_cast<DWORD>(bytes.size()));

    CTrans translator;
    CEvtInfo info;
    // A result of 1 means translated; the fields, class and key that the rules found are then in
    // info.
    EXPECT_EQ(translator.Translate(&event, info, ""), 1);
    std::vector<CString> texts;
    std::vector<DWORD> ids;
    POSITION p = nullptr;
    CField* field = nullptr;
    for (info.GetFirstFieldPosition(p); info.GetField(field, p);) {
        CString text;
        CField::OUTFORMAT format;
        CString label;
        field->GetTrans(text, format, label);
        ids.push_back(field->GetId());
        texts.push_back(text);
    }
    // The order in which the rules added the fields, not a sorted one: 208 stands before 176.
    EXPECT_EQ(ids, (std::vector<DWORD>{16, 208, 176}));
    CString length;
    // Built from the actual record size, so the check holds if the record's layout grows. The data
    // text that follows comes from the three bytes, the first of which is 0xAB.
    length.Format("record of %u bytes", static_cast<DWORD>(bytes.size()));
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], length);
    EXPECT_EQ(texts[2], CString("3 data bytes, first AB"));
    EXPECT_EQ(info.GetOrvelClass(), CString("clsENT_Errlog"));
    EXPECT_EQ(info.GetMatchKeyCount(), 1);

    // One map for the process, every translator sharing it.
    CTrans another;
    // The map belongs to the process-wide loader, so a second translator needs no loading of its
    // own.
    EXPECT_EQ(CTrans::GetTranslatorMap(), &CRuleLoader::Process().GetMap());
    CEvtInfo again;
    EXPECT_EQ(another.Translate(&event, again, ""), 1);
}

TEST_F(CTransTest, AFailingTranslationGivesZeroAndProblemsAreReportedOnce)
{
    evtfixture::RecordBlueprint blueprint;
    // The test rules fail on this event ID, and Translate has to turn that into 0 instead of
    // letting the failure out.
    blueprint.eventId = 0xBAD;
    evtfixture::Bytes bytes = Record8(blueprint);
    CEvtStruct throwing(reinterpret_cast<const EVENTLOGRECORD*>(bytes.data()), static_cast<DWORD>(bytes.size()));
    CTrans translator;
    CEvtInfo info;
    EXPECT_EQ(translator.Translate(&throwing, info, ""), 0);
    EXPECT_EQ(translator.Translate(nullptr, info, ""), 0);
    CTrans another;
    EXPECT_EQ(another.Translate(&throwing, info, ""), 0);

    const std::vector<CString>& problems = CRuleLoader::Process().GetProblems();
    // One problem for the broken library and one for the name without an export. The loader is
    // shared by the whole process, so three failed translations and a second translator must not
    // raise the count.
    EXPECT_EQ(problems.size(), 2u);
    EXPECT_EQ(CountContaining(problems, "libCorriden.so"), 1);
    EXPECT_EQ(CountContaining(problems, "Translate_NOT_EXPORTED"), 1);
}
