// The application shell without a window: the command line and its rule-set list, the default titles,
// the text-window options, the titles after opening logs, and the list's column texts and order.
#include "apps/gui/ChildFrm.h"
#include "apps/gui/EventColumns.h"
#include "apps/gui/LogTitle.h"
#include "apps/gui/MainFrm.h"
#include "apps/gui/RuleSetFiles.h"
#include "apps/gui/SorvikCommandLineInfo.h"
#include "port/translation/TransRegistry.h"
#include "port/ui/DocTemplate.h"
#include "tests/gui/GuiFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace guifixture;

namespace {

CSorvikCommandLineInfo Parse(std::vector<std::string> args)
{
    // A separate application object, used only for parsing, so each call starts with fresh
    // arguments and its own template list.
    CWinApp parser("Parser");
    // A name ending in the event-log document's extension is a file, not a switch.
    parser.AddDocTemplate(
        new CMultiDocTemplate(129, RUNTIME_CLASS(CSorvikDoc), RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CSorvikView)));
    // The first entry is the program's name, which the parser skips; the arguments under test
    // start at index 1.
    std::vector<char*> argv{const_cast<char*>("Sorvik")};
    // The loop takes references, because argv keeps pointers into the strings. Pointers into loop
    // copies would dangle before ParseCommandLine runs.
    for (std::string& arg : args)
        argv.push_back(arg.data());
    parser.m_argc = static_cast<int>(argv.size());
    parser.m_argv = argv.data();
    CSorvikCommandLineInfo info;
    parser.ParseCommandLine(info);
    return info;
}

std::vector<std::string> Texts(const std::vector<CString>& list)
{
    return {list.begin(), list.end()};
}

TEST(CommandLine, SwitchesAndTheirPaths)
{
    // A row gives the arguments and everything expected of them. Where no file is named the shell
    // command stays FileNew; a recognized file turns it into FileOpen. The word after "/ks" is a
    // path even if it looks like a switch, and loses its slash: "/setpath" becomes "setpath" and
    // does not set m_bSetPath.
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> paths;
        bool replaceAll, setPath, applet;
        int shellCommand;
    } cases[] = {
        {{"/ks"}, {}, false, false, false, CCommandLineInfo::FileNew},  // ks last: no path expected
        {{"/ks", "/setpath"}, {"setpath"}, false, false, false, CCommandLineInfo::FileNew},  // taken as a path
        {{"-KS", "X.KRS"}, {"X.KRS"}, false, false, false, CCommandLineInfo::FileNew},
        {{"/ksr"}, {}, true, false, false, CCommandLineInfo::FileNew},
        {{"/cplapplet"}, {}, false, false, true, CCommandLineInfo::FileNew},
        {{"/SetPath", "/tmp/dir/events.evt"}, {}, false, true, false, CCommandLineInfo::FileOpen},
        {{"/x.qzt"}, {}, false, false, false, CCommandLineInfo::FileOpen},  // one word, the document's extension
        {{"/X.QZT"}, {}, false, false, false, CCommandLineInfo::FileOpen},
        {{"/x.evt"}, {}, false, false, false, CCommandLineInfo::FileNew},  // a switch: no such file
        {{"/tmp"}, {}, false, false, false, CCommandLineInfo::FileNew},    // a directory is no file
    };
    // The first argument is printed with a failure to tell the rows apart.
    for (const auto& c : cases) {
        CSorvikCommandLineInfo info = Parse(c.args);
        EXPECT_EQ(Texts(info.m_RuleSetPaths), c.paths) << c.args[0];
        EXPECT_EQ(info.m_bReplaceAll, c.replaceAll) << c.args[0];
        EXPECT_EQ(info.m_bSetPath, c.setPath) << c.args[0];
        EXPECT_EQ(info.m_bApplet, c.applet) << c.args[0];
        EXPECT_EQ(info.m_nShellCommand, c.shellCommand) << c.args[0];
    }
    EXPECT_EQ(std::string(Parse({"/SetPath", "/tmp/dir/events.evt"}).m_strFileName), "/tmp/dir/events.evt");
    // Recognized as a file, the word keeps its leading slash, unlike a word read as a switch.
    EXPECT_EQ(std::string(Parse({"/x.qzt"}).m_strFileName), "/x.qzt");
    EXPECT_TRUE(Parse({"/Embedding"}).m_bRunEmbedded);
    EXPECT_TRUE(Parse({"-Automation"}).m_bRunAutomated);
}

TEST(CommandLine, TheRuleSetListTakesKrsFilesOfDirectoriesAndNamedFiles)
{
    TempDir dir;
    std::filesystem::create_directories(dir.File("sets"));
    std::filesystem::create_directories(dir.File("none"));
    for (const char* name : {"sets/a.krs", "sets/notes.txt", "X.KRS", "plain.txt", "none/b.txt"})
        std::ofstream(dir.File(name)) << "x";
    // Of five paths two survive. The directory "sets" gives a.krs but not notes.txt, and X.KRS
    // passes in capitals. plain.txt has the wrong extension, missing.krs does not exist, and
    // "none" holds no rule set.
    std::vector<std::string> found = Texts(RuleSetFiles({dir.File("sets").c_str(),
                                                         dir.File("X.KRS").c_str(),
                                                         dir.File("plain.txt").c_str(),
                                                         dir.File("missing.krs").c_str(),
                                                         dir.File("none").c_str()}));
    // An assertion, since the lines below index the two entries.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(std::filesystem::path(found[0]).filename(), "a.krs");
    // A named file comes back exactly as given, and the results follow the order of the arguments.
    EXPECT_EQ(found[1], dir.File("X.KRS"));
}

TEST(Shell, FileNewNamesDocumentsEvtLogInTurn)
{
    CMultiDocTemplate docTemplate(
        129, RUNTIME_CLASS(CSorvikDoc), RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CSorvikView));
    CDocument* first = docTemplate.CreateNewDocument();
    CDocument* second = docTemplate.CreateNewDocument();
    // The template counts the default titles it hands out, so the order of these two calls decides
    // which document becomes EvtLog1.
    docTemplate.SetDefaultTitle(first);
    docTemplate.SetDefaultTitle(second);
    EXPECT_EQ(std::string(first->GetTitle()), "EvtLog1");
    EXPECT_EQ(std::string(second->GetTitle()), "EvtLog2");
    CString filter;
    docTemplate.GetDocString(filter, CDocTemplate::filterExt);
    EXPECT_EQ(std::string(filter), ".QZT");
    // No frame was made that would close the documents, so the test deletes them itself, while
    // their template still exists.
    delete first;
    delete second;
}

TEST(Shell, TextWindowOptionsAbsentOrZeroBecome220AndAreWritten)
{
    // Called only for its effect, ahead of the first registry access.
    Machine();
    const struct {
        bool present;
        DWORD stored;
        DWORD expected;
    } cases[] = {{false, 0, 220}, {true, 0, 220}, {true, 5, 5}};
    for (const auto& c : cases) {
        // Each case starts without the registry file. Otherwise the 220 written by the first case
        // would still be there for the next one.
        std::filesystem::remove(Machine().File("root/registry/HKEY_LOCAL_MACHINE.reg"));
        if (c.present)
            RegSetDWORD("TextOutWinOpts", c.stored);
        // Constructing the frame is enough to read the option and write it back; no window is
        // created.
        CMainFrame frame;
        EXPECT_EQ(frame.GetTextWindowOptions(), c.expected);
        DWORD written = 0;
        // The value must be found even in the first case, where nothing was stored beforehand. A
        // stored 5 is kept as it is.
        ASSERT_TRUE(RegGetSpecDWORD("TextOutWinOpts", &written));
        EXPECT_EQ(written, c.expected);
    }
}

TEST(Shell, TitlesNameTheLogsOpened)
{
    // A default title gives way to the log's name in lower case. Any other title is lowered and
    // extended by a dot and the log, so "Saved.QZT" with "Security" gives "saved.qzt.security". A
    // log already named is not added again, whatever its case: "SYSTEM" leaves
    // "system.application" unchanged.
    const struct {
        const char* title;
        const char* log;
        const char* expected;
    } cases[] = {
        {"EvtLog1", "System", "system"},
        {"system", "Application", "system.application"},
        {"system.application", "SYSTEM", "system.application"},
        {"Saved.QZT", "Security", "saved.qzt.security"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(TitleWithLog(c.title, c.log)), c.expected) << c.title;
}

// Builds the record with single-byte strings, whatever the caller set. The blueprint is taken by
// value, so the caller's own stays unchanged.
CEvtStruct MakeEvent(evtfixture::RecordBlueprint blueprint)
{
    blueprint.utf16 = false;
    evtfixture::Bytes record = evtfixture::BuildRecord(blueprint);
    return CEvtStruct(reinterpret_cast<const EVENTLOGRECORD*>(record.data()), static_cast<DWORD>(record.size()));
}

TEST(Columns, TextsOfTheNineColumns)
{
    // The time column shows local time. In another zone the midnight expected below would be a
    // different hour or even another day.
    setenv("TZ", "UTC", 1);
    evtfixture::RecordBlueprint blueprint;
    blueprint.number = 77;
    // Longer than the 256 characters a column shows, so the text must be cut and get its three
    // dots.
    blueprint.source = std::string(300, 's');
    blueprint.computer = "NODE";
    // The column shows only the low 16 bits: 0xC0010005 & 0xFFFF is 5.
    blueprint.eventId = 0xC0010005;
    blueprint.type = 16;
    blueprint.category = 3;
    // Without the top bit 86400 seconds remain, exactly one day after the start of 1970: Friday,
    // January 2, at midnight.
    blueprint.timeGenerated = 0x80000000u | 86400u;  // only the low 31 bits count
    CEvtStruct event = MakeEvent(blueprint);
    // The line break at the end must not reach the column.
    event.SetTranslation("Short text\r\n");
    // All calls share this buffer, so each text is compared before the next one is asked for.
    char buffer[EVENT_TEXT_BUFFER];
    EXPECT_EQ(std::string(EventColumnText(event, COLUMN_SOURCE, buffer)), std::string(256, 's') + "...");
    EXPECT_STREQ(EventColumnText(event, COLUMN_RECORD, buffer), "77");
    EXPECT_STREQ(EventColumnText(event, COLUMN_COMPUTER, buffer), "NODE");
    EXPECT_STREQ(EventColumnText(event, COLUMN_USER, buffer), "N/A");
    EXPECT_STREQ(EventColumnText(event, COLUMN_TRANSLATION, buffer), "Short text");
    EXPECT_STREQ(EventColumnText(event, COLUMN_TIME_GENERATED, buffer), "Fri Jan  2 00:00:00 1970");
    EXPECT_STREQ(EventColumnText(event, COLUMN_EVENT_ID, buffer), "5");
    EXPECT_STREQ(EventColumnText(event, COLUMN_EVENT_TYPE, buffer), "Audit: Failed Operation");
    EXPECT_STREQ(EventColumnText(event, COLUMN_CATEGORY, buffer), "3");
    EXPECT_EQ(EventTypeImage(16), 0);
    EXPECT_EQ(EventTypeImage(2), 1);
    EXPECT_EQ(EventTypeImage(8), 2);
    // The translation is cut by the same rule as the source: 256 characters, then the dots.
    event.SetTranslation(std::string(400, 't').c_str());
    EXPECT_EQ(std::string(EventColumnText(event, COLUMN_TRANSLATION, buffer)), std::string(256, 't') + "...");
}

TEST(Columns, OrderIsThreeWayWithoutOverflow)
{
    evtfixture::RecordBlueprint low;
    low.number = 0;
    // The two times run in opposite directions, 900 and 100 here against 100 and 900 below, so the
    // result reveals which of them is compared.
    low.timeGenerated = 900;
    low.timeWritten = 100;
    low.source = "beta";
    evtfixture::RecordBlueprint high;
    // Subtracting would give the wrong sign: 0 - 0x80000001 wraps to 0x7FFFFFFF, which is positive
    // as an int, and would put the higher record first.
    high.number = 0x80000001u;
    high.timeGenerated = 100;
    high.timeWritten = 900;
    high.source = "ALPHA";
    CEvtStruct a = MakeEvent(low);
    CEvtStruct b = MakeEvent(high);
    EXPECT_LT(CompareEventColumn(a, b, COLUMN_RECORD), 0);
    // Asked the other way round the sign must turn, as a sort relies on both answers agreeing.
    EXPECT_GT(CompareEventColumn(b, a, COLUMN_RECORD), 0);
    // "Time Generated" orders by the written time.
    EXPECT_LT(CompareEventColumn(a, b, COLUMN_TIME_GENERATED), 0);
    EXPECT_GT(CompareEventColumn(a, b, COLUMN_SOURCE), 0);  // without regard to case
    // An event compared with itself gives 0, the third of the possible results.
    EXPECT_EQ(CompareEventColumn(a, a, COLUMN_SOURCE), 0);
}

}  // namespace
