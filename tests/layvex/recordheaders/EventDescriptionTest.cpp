// The event description from the source's message modules, built here as PE files read as data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layvex/headers/EventDescription.h"
#include "layvex/headers/NTHdr.h"
#include "port/win32/MessageFiles.h"
#include "port/win32/RegFile.h"
#include "tests/layvex/recordheaders/NtRecords.h"
#include "tests/layvex/recordheaders/TestRoot.h"
#include "tests/layvex/support/LineText.h"
#include "tests/port/MessageModuleImage.h"

namespace {

// Message ids in the test module. An event's code must equal one of them in full for its text to
// be found.
constexpr DWORD DISK_FAILED = 0xC0A70006;
constexpr DWORD ACCESS_DENIED = 0x40000010;
constexpr DWORD HALF_DONE = 0x40000011;
constexpr DWORD NO_INSERTS = 0x40000012;
constexpr DWORD CITES_THREE = 0x40000013;
constexpr DWORD TOO_LONG = 0x40000014;

// The backslash and the n are two separate characters here, as the line shows them, and not a line
// break.
const char* const NO_DESCRIPTION = "\\n  (no description available)\\n";

class EventDescription : public ::testing::Test {
protected:
    // Runs once for the suite. The modules and registry entries are shared, so a test that changed
    // them would affect the others.
    static void SetUpTestSuite()
    {
        WriteMessageModule("diskmsgs.dll",
                           MessageModuleImage::Build({{DISK_FAILED, "Disk %1 failed."},
                                                      {ACCESS_DENIED, "Access %%1538 denied"},
                                                      {HALF_DONE, "50%%%% done"},
                                                      {NO_INSERTS, "No inserts here."},
                                                      {CITES_THREE, "Cites %1, %2 and %3."},
                                                      {TOO_LONG, std::string(1024, 'x')}}));
        // The file is written as "DiskParm.DLL" but registered as "diskparm.dll", so finding it
        // must not depend on letter case.
        WriteMessageModule("DiskParm.DLL", MessageModuleImage::Build({{1538, "Write"}}));
        // Holds 1539 but not 1538, so a source using it has a parameter module that lacks the
        // cited message.
        WriteMessageModule("otherparm.dll", MessageModuleImage::Build({{1539, "Read"}}));
        // The path needs its environment variable expanded, while the sources below give a bare
        // file name.
        RegisterEventSource("System", "DiskA", REG_EXPAND_SZ, "%SystemRoot%\\System32\\diskmsgs.dll", "diskparm.dll");
        RegisterEventSource("Application", "DiskB", REG_SZ, "diskmsgs.dll");
        RegisterEventSource("Application", "DiskC", REG_SZ, "diskmsgs.dll", "otherparm.dll");
        RegisterEventSource("Security", "AuditOnly", REG_SZ, "diskmsgs.dll");
        // A complete entry one level below DiskA. It exists so that a source name with a backslash
        // would find something if it were taken as a path.
        RegisterEventSource("System", "DiskA\\Inner", REG_SZ, "diskmsgs.dll");
        RegisterEventSource("System", "Missing", REG_SZ, "nosuch.dll");
    }

    // Builds a record with this source, code and strings and returns the text of field 19, the
    // description line. The record must live until the translation is done, because the map lies
    // over it.
    static std::string Description(const std::string& source,
                                   DWORD eventId,
                                   std::vector<std::string> strings,
                                   bool utf16 = false)
    {
        evtfixture::RecordBlueprint blueprint = DiskEvent();
        blueprint.source = source;
        blueprint.eventId = eventId;
        blueprint.strings = std::move(strings);
        std::vector<BYTE> record = Record(blueprint, utf16);
        MAP_NTHdr map(record.data(), static_cast<DWORD>(record.size()));
        OwnedLines line(map.Translate(map.GetField(19)));
        return line.Text();
    }
};

struct DescriptionCase {
    const char* source;
    DWORD eventId;
    std::vector<std::string> strings;
    const char* value;
};

std::string Line(const char* value)
{
    return std::string("\"Brief Description of Event:\" = \"") + value + "\" ;last\n";
}

TEST_F(EventDescription, FormatsTheSourcesMessages)
{
    // The three sources differ in what becomes of %%1538. DiskA's parameter module has it and
    // gives "Write", DiskC's lacks it and leaves nothing between the two spaces, and DiskB has no
    // parameter module, so the text stays as written. Two strings for three inserts leave %3
    // standing, and "50%%%%" shrinks to "50%%". An unknown id, an overlong text, an absent module
    // and an unregistered source all end in the same fallback.
    const DescriptionCase cases[] = {
        {"DiskA", DISK_FAILED, {"0"}, "\\n  Disk 0 failed."},
        {"diska", DISK_FAILED, {"0"}, "\\n  Disk 0 failed."},
        {"DiskA", ACCESS_DENIED, {}, "\\n  Access Write denied"},
        {"DiskC", ACCESS_DENIED, {}, "\\n  Access  denied"},
        {"DiskB", ACCESS_DENIED, {}, "\\n  Access %%1538 denied"},
        {"DiskA", HALF_DONE, {}, "\\n  50%% done"},
        {"DiskB", NO_INSERTS, {}, "\\n  No inserts here."},
        {"AuditOnly", NO_INSERTS, {}, "\\n  No inserts here."},
        {"DiskB", CITES_THREE, {"a", "b"}, "\\n  Cites a, b and %3."},
        {"DiskB", 0x40000099, {}, NO_DESCRIPTION},
        {"DiskB", TOO_LONG, {}, NO_DESCRIPTION},
        {"Missing", NO_INSERTS, {}, NO_DESCRIPTION},
        {"Unregistered", NO_INSERTS, {}, NO_DESCRIPTION},
    };
    for (const DescriptionCase& c : cases)
        EXPECT_EQ(Description(c.source, c.eventId, c.strings), Line(c.value)) << c.source << " " << c.eventId;
}

TEST_F(EventDescription, Utf16RecordInsertsItsNarrowedStrings)
{
    // The last argument asks for a record with UTF-16 strings, and the inserts must still come out
    // as plain narrow text.
    EXPECT_EQ(Description("DiskA", CITES_THREE, {"one", "two"}, true), Line("\\n  Cites one, two and %3."));
}

TEST_F(EventDescription, SourceNamesThatAreNotOneKeyFindNothing)
{
    // The last name is split into two literals because "\x01A" would be read as the single
    // character 0x1A.
    for (const char* source : {"DiskA\\Inner",
                               "DiskA/Inner",
                               "..\\DiskA",
                               "Disk\x01"
                               "A"})
        EXPECT_EQ(Description(source, NO_INSERTS, {}), Line(NO_DESCRIPTION)) << source;

    // Both handles start as null, so the check after the failed call shows that no module was
    // handed out.
    HMODULE message = nullptr;
    HMODULE parameter = nullptr;
    EXPECT_FALSE(LoadEventMessageModules("DiskA\\Inner", &message, &parameter));
    EXPECT_EQ(message, nullptr);
    // A fatal check, since the code below uses and frees the handles, which are only set on
    // success.
    ASSERT_TRUE(LoadEventMessageModules("DiskA", &message, &parameter));
    EXPECT_NE(parameter, nullptr);
    // The caller owns both modules after a successful call and must free each of them.
    FreeLibrary(message);
    FreeLibrary(parameter);
}

// The name has 600 characters and must end in the normal fallback text, not in a cut-off key name
// that might match another source.
TEST_F(EventDescription, SourceNameTooLongForTheKeyIsNotLookedUp)
{
    EXPECT_EQ(Description(std::string(600, 'D'), NO_INSERTS, {}), Line(NO_DESCRIPTION));
}

}  // namespace
