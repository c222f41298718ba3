/*
 * Gives each engine test a session of its own, built on a copy of the class library and a new
 * state file in a temporary directory. SetUp creates the state file, opens the class stream,
 * starts the session and loads the environment in that order; TearDown shuts the engine down
 * before it closes the stream. Tests turn CLIPS text into engine files by running the packer as a
 * child process, then add events and collect reports through a callback. Engine messages pass
 * through a router into one global string, which Messages hands over and empties, so fixtures
 * can't run side by side in one process.
 */
#include "tests/orvel/EngineFixture.h"

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "orvel/engine/ConstructFiles.h"
#include "orvel/engine/EngineInference.h"
#include "orvel/engine/EngineInstances.h"
#include "orvel/engine/EngineLifecycle.h"
#include "orvel/engine/EngineSession.h"

namespace orveltest {
namespace {

// The router is added without a context pointer, so its callbacks reach the text through this
// global.
std::string g_captured;

// strcmp gives 0 for a match, hence the negation. Saying yes claims output for these two names;
// text for other names is left to other routers.
int captureQuery(void*, const char* name)
{
    return !std::strcmp(name, "werror") || !std::strcmp(name, "wwarning");
}
int capturePrint(void*, const char*, const char* text)
{
    // Text is appended because a message may arrive in several pieces, and tests search for whole
    // phrases.
    g_captured += text;
    return 1;
}

// user is the vector that Findings passes in the report block. Names and values are copied, so a
// Finding doesn't depend on the list after the callback returns; a null list gives a Finding
// without slots.
void collect(const char* className, const svp* const list, void* user)
{
    auto* out = static_cast<std::vector<Finding>*>(user);
    Finding f{className, {}};
    for (const svp* p = list; p; p = p->next)
        f.slots.emplace_back(p->name, p->value);
    out->push_back(std::move(f));
}

}  // namespace

std::string PackedKnowledge(const std::string& name)
{
    return std::string(ORVEL_KNOWLEDGE_DIR) + "/" + name;
}

// A file that can't be opened reads as an empty string, with no error. Binary mode keeps the bytes
// of engine files unchanged.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

int RunPack(const std::vector<std::string>& args)
{
    // execv wants non-const pointers. They point into args, which outlives the call, and the list
    // must end with a null pointer.
    std::vector<char*> argv{const_cast<char*>(ORVEL_PACK)};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        execv(ORVEL_PACK, argv.data());
        // _exit leaves the child without running the exit handlers or flushing the stdio buffers
        // it inherited from the test process. 127 then tells the parent that the program couldn't
        // be started.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and gives -1, which differs from the 0 and 1 the
    // tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The marker keeps an absent slot apart from one that is present but empty. If a name occurs
// twice, the first one counts.
std::string Finding::Slot(const std::string& name) const
{
    for (const auto& [n, v] : slots)
        if (n == name)
            return v;
    return "<missing>";
}

void EngineTest::SetUp()
{
    char tmpl[] = "/tmp/orvel-test-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    m_dir = tmpl;
    m_classPath = m_dir + "/orvel.cls";
    std::filesystem::copy_file(PackedKnowledge("orvel.cls"), m_classPath);
    m_statePath = m_dir + "/orvel.ins";
    ASSERT_TRUE(engine::CreateQVM(m_statePath.c_str()));
    m_classStream = std::fopen(m_classPath.c_str(), "rb");
    ASSERT_NE(m_classStream, nullptr);
    ASSERT_EQ(engine::Facilitate(nullptr, nullptr, true, 0, m_classStream, m_statePath), 1);
    ASSERT_TRUE(engine::LoadEnvironment(m_classStream, m_statePath));
    // Any router still registered under this name is removed before the new one is added.
    engine::DeleteRouter("testCapture");
    engine::AddRouter("testCapture", 30, captureQuery, capturePrint, nullptr, nullptr, nullptr);
    // Drops whatever was printed during start-up, so a test sees only the messages it causes.
    g_captured.clear();
}

void EngineTest::TearDown()
{
    engine::DeleteRouter("testCapture");
    engine::HibernateEngine();
    // Google Test runs TearDown even after a failed ASSERT in SetUp, so the stream may not have
    // been opened yet.
    if (m_classStream)
        std::fclose(m_classStream);
    std::filesystem::remove_all(m_dir);
}

// Packing \"warn.krs\" leaves warn.krs.clp, the source, beside warn.krs, the engine file. The path
// is returned even if the packer fails; the EXPECT marks the test as failed.
std::string EngineTest::Pack(const std::string& name, const std::string& source)
{
    std::string clp = m_dir + "/" + name + ".clp";
    std::string out = m_dir + "/" + name;
    WriteFile(clp, source);
    EXPECT_EQ(RunPack({"-o", out, clp}), 0);
    return out;
}

std::string EngineTest::AddEvent(const std::vector<std::string>& keys,
                                 const std::vector<std::pair<std::string, std::string>>& items)
{
    std::vector<engine::Value> keyValues;
    for (const std::string& k : keys)
        keyValues.push_back(engine::Value::String(k));
    // The event has to be created first, because CreateEntry fills in the instance name that each
    // item then carries as its Parent. That name is also what the caller gets back.
    std::string entry;
    EXPECT_TRUE(engine::CreateEntry(
        {{"SourceModule", engine::Value::String("SorvikNT v1.0")}, {"MatchKeys", engine::Value::List(keyValues)}},
        "clsENT_Errlog",
        entry));
    for (const auto& [label, value] : items) {
        std::string item;
        EXPECT_TRUE(engine::CreateEntry({{"SourceModule", engine::Value::String("SorvikNT v1.0")},
                                         {"Parent", engine::Value::Instance(entry)},
                                         {"Label", engine::Value::String(label)},
                                         {"Value", engine::Value::String(value)}},
                                        "clsITM_String",
                                        item));
    }
    return entry;
}

std::vector<Finding> EngineTest::Findings(int mode)
{
    std::vector<Finding> out;
    // The walk calls collect while out is still in scope, so the pointer in the block is valid for
    // as long as it's used.
    engine::ReportBlock block{mode, collect, &out};
    EXPECT_TRUE(engine::ReportingWalk(&block, nullptr));
    return out;
}

std::string EngineTest::Messages()
{
    std::string out;
    // The swap returns the text and leaves the global empty in one step.
    out.swap(g_captured);
    return out;
}

std::string ReportingRuleSet(const std::string& module,
                             const std::string& priority,
                             const std::string& key,
                             const std::string& theory)
{
    // The priority goes in without quotes, so \"3\" becomes a number and \"high\" a symbol. key
    // and theory are placed between quotes without escaping, so they mustn't contain a quote or a
    // backslash. The $? on both sides lets the key stand anywhere in MatchKeys.
    return "(defmodule " + module +
           " (import mdOrVEL ?ALL))\n"
           "(defrule " +
           module +
           "::Enroll (ORVEL ENROLLMENT FILENAME ?f) =>\n"
           "  (make-instance of clKRS_Errlog (FileName ?f) (ModuleName " +
           module + ") (Priority " + priority +
           ")))\n"
           "(defrule " +
           module +
           "::Report (ORVEL INFERENCE)\n"
           "  (object (is-a clsENT_Errlog) (MatchKeys $? \"" +
           key +
           "\" $?)) =>\n"
           "  (make-instance of clsRPT_Errlog (TheoryID \"" +
           theory + "\") (SourceRule \"" + module +
           "\"))\n"
           "  (bind ?*NewRpt* 1))\n";
}

}  // namespace orveltest
