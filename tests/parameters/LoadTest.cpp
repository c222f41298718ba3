// Finding the install directory and laying out the settings tree at load.
#include "parameters/InstallDirectory.h"

#include "tests/parameters/FennickFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

namespace {

// Checks how the install directory is taken from the open command and what a load then creates.
// The table test calls the parser alone; the others run a load on a machine of their own and look
// at the resulting tree, its modes and the PM functions' answers. A load that finds no directory
// must leave the disk alone and the functions failing, whereas a missing mail template only leaves
// out the mail settings.
struct CommandCase {
    const char* command;
    // Empty when the command must yield no directory, which is different from an empty path.
    std::optional<std::string> directory;
};

TEST(InstallDirectoryFromCommand, OpenCommandForms)
{
    // The program name matches in either case and with .EXE, but the directory keeps its spelling.
    // It must be an absolute path with '/' in front, so "bin/sorvik" and "C:\..." fail, and
    // "/sorvik" fails as nothing is left before the name.
    const CommandCase cases[] = {
        {"/opt/sorvik/bin/sorvik", "/opt/sorvik/bin"},
        {"/opt/sorvik/bin/sorvik \"%1\"", "/opt/sorvik/bin"},
        {"\"/opt/Sorvik Suite/bin/sorvik\" \"%1\"", "/opt/Sorvik Suite/bin"},
        {"/Opt/Sorvik/BIN/SORVIK %1", "/Opt/Sorvik/BIN"},
        {"/srv/x\\SORVIK.EXE \"%1\"", "/srv/x"},
        {"\"/opt/sorvik beta/sorvik\" \"%1\"", "/opt/sorvik beta"},
        {"/opt/sorvik/sorvik", "/opt/sorvik"},  // "/sorvik" that is followed by more of the path is a directory
        {"bin/sorvik \"%1\"", std::nullopt},
        {"C:\\Program Files\\Sorvik\\SORVIK.EXE \"%1\"", std::nullopt},
        {"/opt/sorvik/bin/marlet \"%1\"", std::nullopt},
        {"/opt/sorvik/bin/sorvikd \"%1\"", std::nullopt},
        {"/sorvik", std::nullopt},
        {"", std::nullopt},
    };
    for (const CommandCase& c : cases)
        EXPECT_EQ(fennick::InstallDirectoryFromCommand(c.command), c.directory) << c.command;
}

TEST_F(FennickTest, WithoutTheKeyNothingIsLaidOutAndEveryFunctionFails)
{
    // Load is called directly because Install would set the open command first.
    fennick::Load();
    EXPECT_STREQ(PMGetSorvikDir(), "");
    DWORD value = 77;
    EXPECT_FALSE(PMAAGetLogsToMonitor(value));
    EXPECT_EQ(value, 77u);
    EXPECT_FALSE(PMAASetScavengeTime(1));
    EXPECT_FALSE(PMGetNotTypes(value));
    EXPECT_EQ(PMQIRLGetRouteCode(), nullptr);
    // 0xFFFF is the failure value of the length getter; 0 would be the length of an empty address.
    EXPECT_EQ(PMQIRLGetAckMailLen(), 0xFFFF);
    EXPECT_EQ(PMQIRLCustInfoSize(), 0u);
    EXPECT_STREQ(PMQIRLGetConfigFileName(nullptr), "");
    EXPECT_FALSE(std::filesystem::exists(State("Analysis")));
}

TEST_F(FennickTest, ACommandThatNamesNoDirectoryEndsTheLoad)
{
    SetOpenCommand("sorvik \"%1\"");
    fennick::Load();
    EXPECT_STREQ(PMGetSorvikDir(), "");
    EXPECT_FALSE(std::filesystem::exists(State("Analysis")));
}

TEST_F(FennickTest, LoadLaysOutTheTreeAndKeepsTheCurrentDirectory)
{
    char before[4096];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    Install();
    char after[4096];
    ASSERT_NE(getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(before, after);

    EXPECT_EQ(PMGetSorvikDir(), install);
    // The empty name stands for the Analysis directory itself.
    for (const char* directory : {"", "Notification", "Notification/Main", "EvtTrack"}) {
        struct stat st {};
        ASSERT_EQ(stat(Analysis(directory).c_str(), &st), 0) << directory;
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        // The mask keeps the set-group-ID bit in the comparison. On Linux that bit gives new
        // entries the directory's group, which with 0660 files lets the group's members share the
        // settings.
        EXPECT_EQ(st.st_mode & 07777, 02770u) << directory;
    }
    for (const char* file : {"AASettings.cfg",
                             "Notification/Notify.cfg",
                             "Notification/Main/QIRL.cfg",
                             "Notification/Main/CustInfo.txt"}) {
        struct stat st {};
        ASSERT_EQ(stat(Analysis(file).c_str(), &st), 0) << file;
        EXPECT_EQ(st.st_mode & 07777, 0660u) << file;
    }
}

TEST_F(FennickTest, MailSettingsAreSeededOnceFromTheTemplate)
{
    WriteFile(root + "/install/AANotify.cfg", "template one");
    Install();
    EXPECT_EQ(ReadFile(Analysis("Notification/Main/SMTP.cfg")), "template one");

    fennick::Unload();
    WriteFile(root + "/install/AANotify.cfg", "template two");
    // Template and settings both change, so a second seeding would show up as "template two".
    WriteFile(Analysis("Notification/Main/SMTP.cfg"), "edited by the notification library");
    // The open command is still in the registry, so a plain Load finds the same directory again.
    fennick::Load();
    EXPECT_EQ(ReadFile(Analysis("Notification/Main/SMTP.cfg")), "edited by the notification library");
}

TEST_F(FennickTest, WithoutATemplateNoMailSettingsAreMade)
{
    Install();
    EXPECT_FALSE(std::filesystem::exists(Analysis("Notification/Main/SMTP.cfg")));
    DWORD logs = 0;
    EXPECT_TRUE(PMAAGetLogsToMonitor(logs));
}

}  // namespace
