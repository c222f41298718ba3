// The Orvel object: its lock file, enrollment list, inference and reports.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "orvel/Orvel.h"
#include "orvel/engine/ConstructFiles.h"
#include "orvel/engine/Engine.h"
#include "orvel/engine/EngineSession.h"
#include "orvel/engine/WatchSettings.h"
#include "port/win32/Threads.h"
#include "tests/orvel/EngineFixture.h"

namespace {

using orveltest::Finding;

// Turns one report into a Finding, following next until null. A slot name that occurs several
// times gives one entry for each occurrence, in list order, and user carries the vector passed to
// Communicate.
void collect(const char* className, const svp* const list, void* user)
{
    auto* out = static_cast<std::vector<Finding>*>(user);
    Finding f{className, {}};
    for (const svp* p = list; p; p = p->next)
        f.slots.emplace_back(p->name, p->value);
    out->push_back(std::move(f));
}

// Gives each test a directory of its own with a copy of the class library, because the lock and
// state files are made beside it. Unlike the engine fixture it starts nothing: each test initiates
// its own Orvel objects.
class OrvelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name into this array, so it cannot be a string literal.
        char tmpl[] = "/tmp/orvel-obj-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        m_class = m_dir + "/orvel.cls";
        // Only the path is set; the file does not exist until a test or Initiate makes it.
        m_state = m_dir + "/local.ins";
        std::filesystem::copy_file(orveltest::PackedKnowledge("orvel.cls"), m_class);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string Shipped(const std::string& name)
    {
        std::string path = m_dir + "/" + name;
        // A rule set already copied is kept, so a test may ask for the same name more than once.
        if (!std::filesystem::exists(path))
            std::filesystem::copy_file(orveltest::PackedKnowledge(name), path);
        return path;
    }
    // The fourth argument holds the watch flags, so 0 starts with none set.
    int Initiate(Orvel& o) { return o.Initiate(nullptr, m_class.c_str(), m_state.c_str(), 0, nullptr); }

    // A child process that initiates on the same class library, says so, and waits.
    pid_t HoldInChild()
    {
        // The pipe is the handshake: the parent waits in read until the child has initiated, so on
        // return the lock is already taken.
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            Orvel o;
            char r = Initiate(o) == 1 ? 'y' : 'n';
            if (write(fds[1], &r, 1) != 1)
                _exit(2);
            // The child keeps its object, and with it the lock, until a signal ends it; the caller
            // has to kill it and wait for it.
            pause();
            _exit(0);
        }
        // With the parent's write end closed, a child that dies early makes read return 0 instead
        // of blocking for good.
        close(fds[1]);
        char r = 0;
        EXPECT_EQ(read(fds[0], &r, 1), 1);
        close(fds[0]);
        EXPECT_EQ(r, 'y');
        return pid;
    }

    std::string m_dir, m_class, m_state;
};

TEST_F(OrvelTest, MissingStateFileIsCreatedAndTheEngineInitiated)
{
    Orvel o;
    // No state file has been written at this point, so success depends on Initiate making one.
    ASSERT_EQ(Initiate(o), 1);
    EXPECT_EQ(o.GetState(), Orvel::Initiated);
    EXPECT_TRUE(std::filesystem::exists(m_state));
    EXPECT_TRUE(std::filesystem::exists(m_dir + "/orvel.lck"));
    EXPECT_EQ(engine::Session().state, engine::kInitiated);
    o.Hibernate();
    EXPECT_EQ(o.GetState(), Orvel::Idle);
}

TEST_F(OrvelTest, LockLiesBesideAClassLibraryWhoseNameHasNoExtension)
{
    // The dot belongs to the directory. Cutting the whole path at its last dot would give db.lck
    // one level up instead of classes.lck beside the library.
    const std::string dir = m_dir + "/db.v2";
    std::filesystem::create_directory(dir);
    m_class = dir + "/classes";
    std::filesystem::copy_file(orveltest::PackedKnowledge("orvel.cls"), m_class);
    Orvel o;
    ASSERT_EQ(Initiate(o), 1);
    EXPECT_TRUE(std::filesystem::exists(dir + "/classes.lck"));
    EXPECT_FALSE(std::filesystem::exists(m_dir + "/db.lck"));
    o.Hibernate();
}

TEST_F(OrvelTest, LockInTheShapeOfALinkIsRefusedAndItsTargetNeverMade)
{
    const std::string target = m_dir + "/elsewhere";
    // The link points to a file that does not exist; opening the lock through it with creation
    // allowed would make that file.
    ASSERT_EQ(symlink(target.c_str(), (m_dir + "/orvel.lck").c_str()), 0);
    Orvel o;
    EXPECT_EQ(Initiate(o), -1);
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(OrvelTest, LockRefusesASecondHolderUntilTheFirstIsGone)
{
    pid_t holder = HoldInChild();
    Orvel o;
    EXPECT_EQ(Initiate(o), -1);
    kill(holder, SIGKILL);
    // The wait makes sure the killed process is gone, and its descriptors with it, before the lock
    // is tried again.
    waitpid(holder, nullptr, 0);
    ASSERT_EQ(Initiate(o), 1);  // a killed holder leaves no lock behind

    // Held here: a second object, as a second process, is refused.
    Orvel second;
    EXPECT_EQ(Initiate(second), -1);
    pid_t child = fork();
    if (child == 0) {
        Orvel other;
        // _exit skips the destructor of the child's copy of o, which would otherwise hibernate and
        // save from the child.
        _exit(Initiate(other) == -1 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The lock has to be given up here, or the next child could not initiate.
    o.Hibernate();

    // A holder that ends normally releases it too.
    holder = HoldInChild();
    kill(holder, SIGTERM);
    waitpid(holder, nullptr, 0);
    // The object refused earlier can be initiated later; a refusal does not spoil it.
    EXPECT_EQ(Initiate(second), 1);
    second.Hibernate();
}

TEST_F(OrvelTest, EnrollmentListFollowsTheCallRoll)
{
    Orvel o;
    ASSERT_EQ(Initiate(o), 1);
    CString zv5 = Shipped("ZV5SysBus.krs").c_str();
    CString scsi = Shipped("ScsiClassPort.krs").c_str();
    EXPECT_TRUE(o.EnrollRuleSet(zv5));
    EXPECT_TRUE(o.EnrollRuleSet(scsi));
    // Another directory, the same name in other case: refused.
    std::filesystem::create_directory(m_dir + "/other");
    // The contents come from a different rule set, so only the file name can be the reason for the
    // refusal.
    std::filesystem::copy_file(Shipped("QZTTest.krs"), m_dir + "/other/zv5sysbus.KRS");
    EXPECT_FALSE(o.EnrollRuleSet(CString((m_dir + "/other/zv5sysbus.KRS").c_str())));

    // GetEnrollees calls the roll and WalkEnrollees then steps through the result. The walk starts
    // from a null position, and the call that finds no more entries returns false and empties
    // name.
    EXPECT_TRUE(o.GetEnrollees());
    std::vector<std::string> walked;
    CString name;
    POSITION pos = nullptr;
    while (o.WalkEnrollees(name, pos))
        walked.push_back(static_cast<LPCTSTR>(name));
    EXPECT_TRUE(name.IsEmpty());
    // Names come back as the paths given at enrollment, in the order of enrollment.
    EXPECT_EQ(walked, (std::vector<std::string>{static_cast<LPCTSTR>(zv5), static_cast<LPCTSTR>(scsi)}));

    // Withdrawal goes by the bare file name, although enrollment was given the full path.
    EXPECT_EQ(o.WithdrawRuleSet("ZV5SysBus.krs"), 1);
    EXPECT_EQ(o.WithdrawRuleSet("ZV5SysBus.krs"), 0);  // no longer listed
    // The roll is called again so that the walk below reflects the withdrawal.
    EXPECT_TRUE(o.GetEnrollees());
    pos = nullptr;
    ASSERT_TRUE(o.WalkEnrollees(name, pos));
    EXPECT_EQ(name, scsi);
    EXPECT_FALSE(o.WalkEnrollees(name, pos));
    EXPECT_EQ(o.WithdrawAllRuleSets(), 1);
    EXPECT_FALSE(o.GetEnrollees());
    o.Hibernate();
}

TEST_F(OrvelTest, ReportsReachTheCallbackAndNoFaultComesAlone)
{
    Orvel o;
    o.ManualMode();
    ASSERT_EQ(Initiate(o), 1);
    // Starting at -1 shows that Inference really writes the 0.
    int count = -1;
    std::vector<Finding> found;
    ASSERT_EQ(o.Inference(count, "clKRS_Errlog"), 1);
    EXPECT_EQ(count, 0);
    ASSERT_EQ(o.Communicate(collect, nullptr, &found), 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].className, "clRPT_NoFault");
    EXPECT_EQ(o.CleanAndSave(nullptr, Orvel::DeleteTransients), 1);

    ASSERT_TRUE(o.EnrollRuleSet(Shipped("ZV5SysBus.krs").c_str()));
    // The list is built from its tail, as each node needs the address of the next: source leads to
    // first and first to second. The two MatchKeys nodes give the entry two keys, and the nodes
    // must outlive CreateEntry.
    svp second{"MatchKeys", "ZQP_SYS12_ZV5", nullptr};
    svp first{"MatchKeys", "OTHER", &second};
    svp source{"SourceModule", "SorvikNT v1.0", &first};
    CString entry;
    ASSERT_TRUE(o.CreateEntry(&source, entry, "clsENT_Errlog"));
    EXPECT_FALSE(entry.IsEmpty());
    ASSERT_EQ(o.Inference(count, "clKRS_Errlog"), 1);
    EXPECT_GE(count, 1);
    found.clear();
    ASSERT_EQ(o.Communicate(collect, nullptr, &found), 1);
    // Exactly one finding means the no-fault report of the first round does not accompany a real
    // one.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].className, "clsRPT_Errlog");
    EXPECT_EQ(found[0].Slot("TheoryID"), "ZV5-0012");
    EXPECT_EQ(found[0].Slot("BriefDescription"), "System bus error");

    // Service form: confirmed reports are not handed over twice.
    found.clear();
    // block is read and written: it goes in as 1 and is set to 0 when no report asks to wait.
    int block = 1;
    ASSERT_EQ(o.Communicate(collect, nullptr, &found, block), 1);
    EXPECT_EQ(block, 0);  // no report asked to wait
    block = 1;
    ASSERT_EQ(o.Communicate(collect, nullptr, &found, block), 1);
    // found is not cleared between the two calls, so a size of 1 proves that the second call
    // delivered nothing.
    EXPECT_EQ(found.size(), 1u);
    EXPECT_EQ(o.CleanAndSave(nullptr, Orvel::DeleteTransients | Orvel::ReleaseLockFile), 1);
    found.clear();
    // The transients are deleted, so there is no report left for the callback.
    o.Communicate(collect, nullptr, &found);
    EXPECT_TRUE(found.empty());
    int fd = open((m_dir + "/orvel.lck").c_str(), O_RDWR);  // the lock is free again
    // LOCK_NB makes a lock that is still held fail the test at once instead of hanging it.
    EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    close(fd);
    o.Hibernate();
}

TEST_F(OrvelTest, InferenceNeedsAnInitiatedObject)
{
    Orvel o;
    // A value other than 0 shows that the refused call leaves count alone.
    int count = 7;
    EXPECT_EQ(o.Inference(count, "clKRS_Errlog"), 0);
    EXPECT_EQ(count, 7);
    EXPECT_TRUE(Orvel::WaitForInference(10));
    EXPECT_FALSE(Orvel::WaitForInference(0));
}

TEST_F(OrvelTest, ErrorTextIsKeptPerThread)
{
    Orvel o;
    CString op("Inference");
    // A result of 1 counts as success; the pair 4 and -5 returns false and leaves the warning
    // text.
    EXPECT_TRUE(o.ErrorCheck(op, 1, 0));
    EXPECT_FALSE(o.ErrorCheck(op, 4, -5));
    EXPECT_EQ(o.GetErrMsg(GetCurrentThreadId()), CString("Inference returned a warning results maybe inaccurate"));
    // Reading the text also removes it, so the second read is empty.
    EXPECT_TRUE(o.GetErrMsg(GetCurrentThreadId()).IsEmpty());
    CString a("Enroll"), b("Enroll");
    o.ErrorCheck(a, 0, -6);
    // The later error replaces the earlier one: only the text for -3 is left, not that for -6.
    o.ErrorCheck(b, 0, -3);
    EXPECT_EQ(o.GetErrMsg(GetCurrentThreadId()), CString("Enroll returned an Unknown error code -3"));
}

TEST_F(OrvelTest, HibernateSavesAndTheStateComesBack)
{
    {
        // The inner scope ends the first object before the second initiates, since both use the
        // same lock and state file.
        Orvel o;
        ASSERT_EQ(Initiate(o), 1);
        ASSERT_TRUE(o.EnrollRuleSet(Shipped("QZTTest.krs").c_str()));
        svp key{"MatchKeys", "QZTTest", nullptr};
        CString entry;
        ASSERT_TRUE(o.CreateEntry(&key, entry, "clsENT_Errlog"));
    }  // destruction hibernates: saved, lock released
    Orvel o;
    ASSERT_EQ(Initiate(o), 1);
    // The enrollment comes back from the saved state, without another call to EnrollRuleSet.
    EXPECT_TRUE(o.GetEnrollees());
    EXPECT_EQ(engine::Instances("mdOrVEL::clsENT_Errlog").size(), 1u);
    o.Hibernate();
}

TEST_F(OrvelTest, ClassLibraryThatFailsToLoadRefusesLaterCallsAndSavesNothing)
{
    orveltest::WriteFile(m_class, "not an engine file");
    // A valid empty state file is made first, so that there are known bytes to compare after
    // Hibernate.
    ASSERT_TRUE(engine::CreateQVM(m_state.c_str()));
    std::string before = orveltest::ReadFile(m_state);
    Orvel o;
    // Initiate still returns 1 here; the failed load shows in the calls that follow, which are
    // refused.
    EXPECT_EQ(Initiate(o), 1);
    svp key{"MatchKeys", "K", nullptr};
    CString entry;
    EXPECT_FALSE(o.CreateEntry(&key, entry, "clsENT_Errlog"));
    EXPECT_TRUE(entry.IsEmpty());
    int count = 0;
    EXPECT_EQ(o.Inference(count, "clKRS_Errlog"), 0);
    o.Hibernate();
    EXPECT_EQ(orveltest::ReadFile(m_state), before);
}

TEST_F(OrvelTest, ReplicateCopiesThePersistentInstances)
{
    Orvel o;
    ASSERT_EQ(Initiate(o), 1);
    svp key{"MatchKeys", "K", nullptr};
    CString entry;
    ASSERT_TRUE(o.CreateEntry(&key, entry, "clsENT_Errlog"));
    // The expiry time lies far ahead, so the memo is left out of the copy for being of an expiring
    // kind and not because its time has passed.
    ASSERT_TRUE(engine::MakeInstance("memo", "clsEXP_Memo", {{"XTime", engine::Value::Integer(4102444800)}}));
    CString copy = (m_dir + "/copy.ins").c_str();
    ASSERT_EQ(o.Replicate(copy), 1);
    // The copy holds the event, not the expiring memo; the engine still has both.
    std::string bytes = orveltest::ReadFile(static_cast<LPCTSTR>(copy));
    // The size is asserted before a byte at a fixed position is read.
    ASSERT_GE(bytes.size(), 96u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[84]), 1);
    EXPECT_EQ(engine::Instances("mdOrVEL::clsENT_Errlog").size(), 1u);
    EXPECT_EQ(engine::Instances("mdOrVEL::clsEXP_Memo").size(), 1u);
    o.Hibernate();
}

// Console input for the thread of CommandLoop.
const char* g_console = "(bind ?*NewRpt* 5)\n(exit)\n";
int queryStdin(void*, const char* name)
{
    return !std::strcmp(name, "stdin");
}
// Held until the test has seen the thread run: the input is short enough to be read before that.
std::atomic<bool> g_consoleOpen{false};
// Sleeps a millisecond at a time until the test opens the gate, then hands out one character per
// call and EOF at the end.
int getcStdin(void*, const char*)
{
    while (!g_consoleOpen.load())
        usleep(1000);
    return *g_console ? static_cast<unsigned char>(*g_console++) : EOF;
}
int ungetcStdin(void*, int ch, const char*)
{
    // The pointer did not move for EOF, so it must not step back for it.
    if (ch != EOF)
        --g_console;
    return ch;
}

TEST_F(OrvelTest, CommandLoopRunsOnItsOwnThreadUntilExit)
{
    Orvel o;
    ASSERT_EQ(Initiate(o), 1);
    ASSERT_TRUE(
        AddCLIPSRouter(const_cast<char*>("testStdin"), 40, queryStdin, nullptr, getcStdin, ungetcStdin, nullptr));
    // CommandLoop returns while its thread is still running; with the input held back, the thread
    // cannot reach (exit) before the next check.
    o.CommandLoop();
    EXPECT_TRUE(o.ThreadIsActive());
    g_consoleOpen = true;
    // Polls for at most 6000 times 10 ms, about a minute, so a thread that never ends fails the
    // test instead of hanging it.
    for (int i = 0; i < 6000 && o.ThreadIsActive(); ++i)
        usleep(10000);
    EXPECT_FALSE(o.ThreadIsActive());
    engine::DeleteRouter("testStdin");
    engine::SetCurrentModule("mdOrVEL");
    engine::Value v;
    ASSERT_TRUE(engine::GetGlobal("NewRpt", &v));
    EXPECT_EQ(v.integer, 5);
    o.Hibernate();
}

TEST_F(OrvelTest, SharedInstanceIsCountedAndDeletedByItsLastHolder)
{
    Orvel& a = Orvel::GetStaticOrvel();
    Orvel& b = Orvel::GetStaticOrvel();
    EXPECT_EQ(&a, &b);
    // Each GetStaticOrvel call adds a holder. The two ways of letting go bring the count from 2 to
    // 1 and then 0, but neither deletes the object; the last holder does that, and destruction
    // resets the static pointer.
    EXPECT_EQ(a.GetRefCnt(), 2);
    EXPECT_EQ(b--, 1);
    EXPECT_EQ(a.RemoveRef(), 0);
    CString name("left over");
    POSITION pos = nullptr;
    EXPECT_FALSE(a.WalkEnrollees(name, pos));  // an empty list ends at once
    EXPECT_TRUE(name.IsEmpty());
    delete &a;
    EXPECT_EQ(Orvel::m_pStaticOrvel, nullptr);
}

TEST_F(OrvelTest, EnrollmentWarningsEnrollAndLeaveTheirText)
{
    // The rule set enrolls itself properly, but its rule also evaluates a number too large for a
    // 64-bit integer, which raises the warning.
    orveltest::WriteFile(m_dir + "/warn.clp",
                         "(defmodule mdWarn (import mdOrVEL ?ALL))\n"
                         "(defrule mdWarn::Enroll (ORVEL ENROLLMENT FILENAME ?f) =>\n"
                         "  (eval \"99999999999999999999999\")\n"
                         "  (make-instance of clKRS_Errlog (FileName ?f) (ModuleName mdWarn)))\n");
    ASSERT_EQ(orveltest::RunPack({"-o", m_dir + "/warn.krs", m_dir + "/warn.clp"}), 0);
    Orvel o;
    ASSERT_EQ(Initiate(o), 1);
    // A warning still counts as enrolled: the call returns true and the text is left for
    // GetErrMsg.
    EXPECT_TRUE(o.EnrollRuleSet((m_dir + "/warn.krs").c_str()));
    EXPECT_EQ(o.GetErrMsg(GetCurrentThreadId()), CString("Enroll returned a warning results maybe inaccurate"));
    EXPECT_TRUE(o.GetEnrollees());
    o.Hibernate();
}

TEST_F(OrvelTest, ClearFacilitatedAppliesNewSettingsAtTheNextInitiation)
{
    Orvel o;
    ASSERT_EQ(Initiate(o), 1);
    o.Hibernate();
    // The first initiation has already fixed the settings; clearing the mark lets the next
    // Initiate apply its own flags.
    o.ClearFacilitated();
    EXPECT_FALSE(o.IsFacilitated());
    o.ManualMode();
    // 0x1 turns on watching facts and 0x10000 supplies the debug fact.
    ASSERT_EQ(o.Initiate(nullptr, m_class.c_str(), m_state.c_str(), 0x1 | 0x10000, nullptr), 1);
    EXPECT_TRUE(o.IsFacilitated());
    EXPECT_EQ(engine::GetWatchItem("facts"), 1);
    EXPECT_EQ(engine::Session().onlineFact, "(ORVEL ONLINE)");
    EXPECT_EQ(engine::Session().debugFact, "(KRS DEBUG ON)");
    // The watch settings belong to the engine and not to this object, so they are reset for the
    // tests that follow.
    engine::SetWatches(0);
    o.Hibernate();
}

}  // namespace
