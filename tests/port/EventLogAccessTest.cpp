// Who may use the event-log store: what the calls make is shared by its creator and the group "sorvik"
// (else the creator's group) and closed to others whatever the umask; what is found keeps its access and
// is read as before; an account the system refuses gets ERROR_ACCESS_DENIED and changes nothing.
#include "EventLogReading.h"
#include "EventLogTestRoot.h"

#include "port/eventlog/EventLogStore.h"
#include "port/win32/WinError.h"
#include "tests/support/process/OtherAccount.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

using namespace evtfixture;

namespace {

// A group id that no test machine gives to anyone.
constexpr gid_t TestSorvikGid = 47113;

// Runs the step in a forked child and hands back what it returned; the child's umask, identity and mount
// namespace end with it.
std::string InChild(const std::function<std::string()>& step)
{
    int out[2];
    if (pipe(out) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        const std::string said = step();
        [[maybe_unused]] const ssize_t n = write(out[1], said.data(), said.size());
        _exit(0);
    }
    close(out[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? said : "child killed by signal " + std::to_string(WTERMSIG(status));
}

std::string Access(const std::string& path)
{
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0)
        return "missing";
    char text[64];
    std::snprintf(text, sizeof text, "%04o %u:%u", st.st_mode & 07777, st.st_uid, st.st_gid);
    return text;
}

std::set<std::string> Entries(const std::string& directory)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

DWORD RecordCount(const char* logName)
{
    HANDLE log = OpenEventLogA(nullptr, logName);
    DWORD count = 0xFFFFFFFF;
    if (log != nullptr && !GetNumberOfEventLogRecords(log, &count))
        count = 0xFFFFFFFF;
    if (log != nullptr)
        CloseEventLog(log);
    return count;
}

bool ReportOne(const char* server)
{
    HANDLE source = RegisterEventSourceA(server, "AccessTest");
    if (source == nullptr)
        return false;
    const BOOL reported = ReportEventA(source, EVENTLOG_INFORMATION_TYPE, 0, 7, nullptr, 0, 0, nullptr, nullptr);
    DeregisterEventSource(source);
    return reported != FALSE;
}

class EventLogAccessTest : public EventLogTestRoot {
protected:
    void SetUp() override
    {
        EventLogTestRoot::SetUp();
        // The store's root lies open to all, as /var/lib/sorvik does; only the store below it is closed.
        ASSERT_EQ(chmod(root.c_str(), 0755), 0);
    }
};

TEST_F(EventLogAccessTest, WhatTheCallsMakeIsSharedWithTheGroupWhateverTheUmask)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root: the machine's groups are replaced in a mount namespace of its own";
    struct Case {
        mode_t umask;
        std::optional<gid_t> sorvik;
    };
    const Case cases[] = {{000, std::nullopt}, {077, std::nullopt}, {000, TestSorvikGid}, {077, TestSorvikGid}};
    for (const Case& c : cases) {
        char mask[8];
        std::snprintf(mask, sizeof mask, "%03o", c.umask);
        const std::string label = std::string("umask ") + mask + (c.sorvik ? " with" : " without") + " sorvik";
        std::filesystem::remove_all(root + "/eventlog");
        std::filesystem::remove_all(root + "/hosts");
        std::filesystem::remove(root + "/saved.evt");
        std::filesystem::create_directories(root + "/hosts/OTHER");
        std::filesystem::permissions(root + "/hosts/OTHER", std::filesystem::perms(0755));
        const std::string made = InChild([&]() -> std::string {
            if (!otheraccount::UseSorvikGroup(c.sorvik, root))
                return "no namespace";
            umask(c.umask);
            // The store's folder and a log made by opening, a log made by writing, a backup, a cleared
            // log (a temporary file put in its place) and another computer's store.
            HANDLE security = OpenEventLogA(nullptr, "Security");
            if (security == nullptr || !ReportOne(nullptr) || !ClearEventLogA(security, (root + "/saved.evt").c_str()))
                return "calls failed: " + std::to_string(GetLastError());
            CloseEventLog(security);
            if (!ReportOne("\\\\OTHER"))
                return "report to OTHER failed: " + std::to_string(GetLastError());
            return "done";
        });
        if (made == "no namespace")
            GTEST_SKIP() << "this machine gives no mount namespace";
        ASSERT_EQ(made, "done") << label;

        const std::string owner = std::to_string(geteuid()) + ":" + std::to_string(c.sorvik ? *c.sorvik : getegid());
        for (const char* directory : {"eventlog", "hosts/OTHER/eventlog"})
            EXPECT_EQ(Access(root + "/" + directory), "2770 " + owner) << label << ": " << directory;
        for (const char* file :
             {"eventlog/Security.evt", "eventlog/Application.evt", "saved.evt", "hosts/OTHER/eventlog/Application.evt"})
            EXPECT_EQ(Access(root + "/" + file), "0660 " + owner) << label << ": " << file;
        EXPECT_EQ(Entries(root + "/eventlog"), (std::set<std::string>{"Application.evt", "Security.evt"})) << label;
        EXPECT_EQ(Access(root + "/hosts/OTHER"), "0755 " + std::to_string(geteuid()) + ":" + std::to_string(getegid()))
            << label << ": the computer's own folder is not the store";
    }
}

TEST_F(EventLogAccessTest, WhatIsFoundKeepsItsAccessAndIsReadAsBefore)
{
    // Dropped in by hand: a folder and logs with the administrator's modes and a group of another account.
    const std::string store = root + "/eventlog";
    ASSERT_EQ(mkdir(store.c_str(), 0750), 0);
    std::vector<Bytes> records;
    for (DWORD number = 1; number <= 3; ++number) {
        RecordBlueprint blueprint;
        blueprint.number = number;
        records.push_back(BuildRecord(blueprint));
    }
    WriteFile(LogPath("Security"), BuildLog(records));
    WriteFile(LogPath("Application"), BuildLog(records));
    const gid_t otherGroup = geteuid() == 0 ? 12345 : getegid();
    ASSERT_EQ(chown(LogPath("Security").c_str(), geteuid(), otherGroup), 0);
    ASSERT_EQ(chmod(LogPath("Security").c_str(), 0640), 0);
    ASSERT_EQ(chmod(LogPath("Application").c_str(), 0644), 0);
    const std::string security = Access(LogPath("Security"));
    const std::string application = Access(LogPath("Application"));

    EXPECT_EQ(RecordCount("Security"), 3u);
    EXPECT_TRUE(ReportOne(nullptr));
    EXPECT_EQ(RecordCount("Application"), 4u);
    HANDLE log = OpenEventLogA(nullptr, "Security");
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(ClearEventLogA(log, nullptr));
    CloseEventLog(log);
    EXPECT_EQ(RecordCount("Security"), 0u);

    EXPECT_EQ(Access(store), "0750 " + std::to_string(geteuid()) + ":" + std::to_string(getegid()));
    EXPECT_EQ(Access(LogPath("Security")), security) << "the log put in place of a cleared one";
    EXPECT_EQ(Access(LogPath("Application")), application);
}

TEST_F(EventLogAccessTest, AnAccountOutsideTheGroupIsRefusedAndChangesNothing)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run a step as another account";
    ASSERT_TRUE(ReportOne(nullptr));
    HANDLE made = OpenEventLogA(nullptr, "Security");
    ASSERT_NE(made, nullptr);
    CloseEventLog(made);
    const std::set<std::string> before = Entries(root + "/eventlog");

    // The store closed to others: nothing is read, written or made.
    std::string said = InChild([]() -> std::string {
        if (!otheraccount::BecomeOther())
            return "cannot become another account";
        std::string errors;
        errors += std::to_string(FindLocalEventLog("Security")) + " ";
        errors += std::to_string(OpenEventLogA(nullptr, "Security") == nullptr ? GetLastError() : 0) + " ";
        errors += std::to_string(OpenEventLogA(nullptr, "NewLog") == nullptr ? GetLastError() : 0) + " ";
        errors += std::to_string(RegisterEventSourceA(nullptr, "QZTTest") == nullptr ? GetLastError() : 0);
        return errors;
    });
    EXPECT_EQ(said, "5 5 5 5");
    EXPECT_EQ(Entries(root + "/eventlog"), before);
    EXPECT_EQ(RecordCount("Application"), 1u);

    // A store the administrator opened for reading: it is read, but neither written, cleared nor backed
    // up into a folder the account may not write.
    ASSERT_EQ(chmod((root + "/eventlog").c_str(), 0755), 0);
    ASSERT_EQ(chmod(LogPath("Application").c_str(), 0644), 0);
    said = InChild([this]() -> std::string {
        if (!otheraccount::BecomeOther())
            return "cannot become another account";
        HANDLE log = OpenEventLogA(nullptr, "Application");
        if (log == nullptr)
            return "open failed: " + std::to_string(GetLastError());
        std::string outcome =
            std::to_string(ReadUntilFailure(log, EVENTLOG_SEQUENTIAL_READ | EVENTLOG_FORWARDS_READ).records.size()) +
            " read;";
        outcome += " report " + std::to_string(ReportOne(nullptr) ? 0 : GetLastError());
        outcome += " clear " + std::to_string(ClearEventLogA(log, nullptr) ? 0 : GetLastError());
        outcome += " backup " + std::to_string(BackupEventLogA(log, (root + "/copy.evt").c_str()) ? 0 : GetLastError());
        CloseEventLog(log);
        return outcome;
    });
    EXPECT_EQ(said, "1 read; report 5 clear 5 backup 5");
    EXPECT_EQ(Entries(root + "/eventlog"), before);
    EXPECT_EQ(RecordCount("Application"), 1u);
    EXPECT_FALSE(std::filesystem::exists(root + "/copy.evt"));
}

}  // namespace
