// State databases: created when missing, saved atomically, reloaded with their values.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <csignal>
#include <filesystem>

#include "orvel/engine/ConstructFiles.h"
#include "orvel/engine/Engine.h"
#include "orvel/engine/EngineFile.h"
#include "orvel/engine/EngineInstances.h"
#include "orvel/engine/EngineLifecycle.h"
#include "orvel/engine/EngineSession.h"
#include "tests/orvel/EngineFixture.h"

namespace {

using namespace engine;
using orveltest::ReadFile;

class StateFile : public orveltest::EngineTest {
protected:
    std::vector<InstanceRef> events() { return Instances("clsENT_Errlog"); }
};

TEST_F(StateFile, MissingStateFileIsCreatedEmpty)
{
    std::string path = m_dir + "/new.ins";
    ASSERT_TRUE(CreateQVM(path.c_str()));
    std::string bytes = ReadFile(path);
    // With no records the file is the header alone.
    ASSERT_EQ(bytes.size(), kFileHeaderSize);
    FileHeader h;
    EXPECT_EQ(DecodeHeader(reinterpret_cast<const std::uint8_t*>(bytes.data()), h), HeaderCheck::Ok);
    EXPECT_EQ(h.name, "OrvelInstFile");
    EXPECT_EQ(h.recordCount, 0u);
    // The fixture's own state file was made the same way: initiated with no instances.
    EXPECT_EQ(Session().state, kInitiated);
    EXPECT_TRUE(events().empty());
    // An existing file is never replaced by an empty one.
    AddEvent({"K"});
    ASSERT_EQ(DSaveInstances(m_statePath.c_str()), 1);
    std::string saved = ReadFile(m_statePath);
    // For an existing file CreateQVM reports success and leaves the bytes as they are.
    EXPECT_TRUE(CreateQVM(m_statePath.c_str()));
    EXPECT_EQ(ReadFile(m_statePath), saved);
}

TEST_F(StateFile, SavedInstancesReloadWithTheirValues)
{
    // Quotes, brackets, backslash, semicolon and newline all mean something in instance text, and
    // the last byte is not ASCII; each must survive saving and loading.
    std::string text = "say \"hi\" (C:\\dir) ; not a comment\n\xe9";
    std::string entry = AddEvent({"ZQP_SYS12_ZV5", "SECOND KEY"}, {{"LABEL", text}});
    ASSERT_EQ(DSaveInstances(m_statePath.c_str()), 1);
    // A successful save clears the mark that instances have changed.
    EXPECT_FALSE(InstancesChanged());
    // The reload rebuilds the engine from its files, so the values checked below come from disk.
    ASSERT_TRUE(ReloadEnvironment());

    ASSERT_EQ(events().size(), 1u);
    Value keys, value, parent, id;
    InstanceRef ev = events()[0];
    EXPECT_EQ(ev.name, entry);
    ASSERT_TRUE(GetSlot(ev, "MatchKeys", &keys));
    ASSERT_EQ(keys.items.size(), 2u);
    EXPECT_EQ(keys.items[0].text, "ZQP_SYS12_ZV5");
    EXPECT_EQ(keys.items[1].text, "SECOND KEY");
    ASSERT_TRUE(GetSlot(ev, "ObjectID", &id));
    EXPECT_EQ(id.kind, ValueKind::InstanceName);
    // The label and value pair is held in a separate clsITM_String instance, tied to its event
    // through Parent. at(0) throws if the item is missing.
    InstanceRef item = Instances("clsITM_String").at(0);
    ASSERT_TRUE(GetSlot(item, "Value", &value));
    EXPECT_EQ(value.kind, ValueKind::String);
    EXPECT_EQ(value.text, text);
    ASSERT_TRUE(GetSlot(item, "Parent", &parent));
    EXPECT_EQ(parent.kind, ValueKind::InstanceName);
    EXPECT_EQ(parent.text, entry);
}

TEST_F(StateFile, RecordsThatWouldRunCodeAreNotLoaded)
{
    // The file is written record by record with EngineFileWriter, because saving from the engine
    // would not produce such records.
    std::FILE* f = std::fopen(m_statePath.c_str(), "wb");
    EngineFileWriter w(f, kStateFileName, 1);
    std::string marker = m_dir + "/ran";
    ASSERT_TRUE(w.Begin());
    ASSERT_TRUE(w.Add("([a] of mdOrVEL::clsENT_Errlog (MatchKeys \"A\"))"));
    // If this call were evaluated, open with mode "w" would create the marker file.
    ASSERT_TRUE(w.Add("([b] of mdOrVEL::clsENT_Errlog (MatchKeys (open \"" + marker + "\" out \"w\")))"));
    ASSERT_TRUE(w.Add("([c] of mdOrVEL::clsENT_Errlog (MatchKeys \"C\")) (open \"x\" y \"w\")"));
    ASSERT_TRUE(w.Add("([d] of mdOrVEL::clsENT_Errlog (MatchKeys D;)\n(Label \"x\"))"));
    ASSERT_TRUE(w.Add("([e] of mdOrVEL::clsENT_Errlog (MatchKeys \"E\"))"));
    ASSERT_TRUE(w.Finish());
    std::fclose(f);
    // One refused record is enough to make the reload return false. Records are counted from 1, so
    // b, c and d are reported as 2, 3 and 4.
    EXPECT_FALSE(ReloadEnvironment());
    std::string messages = Messages();
    EXPECT_NE(messages.find("DLoadInstances, Make Instance failure Record 2"), std::string::npos);
    EXPECT_NE(messages.find("DLoadInstances, Make Instance failure Record 3"), std::string::npos);
    EXPECT_NE(messages.find("DLoadInstances, Make Instance failure Record 4"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(StateFile, FailedSaveLeavesThePreviousFileIntact)
{
    AddEvent({"FIRST"});
    ASSERT_EQ(DSaveInstances(m_statePath.c_str()), 1);
    std::string before = ReadFile(m_statePath);
    // The added values alone come to 200 times 100 characters, far more than the 4096 bytes
    // allowed below.
    for (int i = 0; i < 200; ++i)
        AddEvent({"MORE"}, {{"L", std::string(100, 'v')}});

    // Files may not grow past a few kilobytes: the write of the new state fails midway.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write beyond the limit returns an error instead of ending the
    // process. Only the soft limit is lowered, so the old one can be put back.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int saved = DSaveInstances(m_statePath.c_str());
    // The limit covers every file the process writes, so it is lifted before anything else is
    // done.
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_EQ(saved, 0);
    EXPECT_NE(Messages().find("[Orvek V105] DSaveInstances, File "), std::string::npos);
    EXPECT_EQ(ReadFile(m_statePath), before);
    // The failed save must leave the changes marked as unsaved.
    EXPECT_TRUE(InstancesChanged());
    // No partly written file whose name starts with .orvel.ins may stay behind in the directory.
    for (const auto& e : std::filesystem::directory_iterator(m_dir))
        EXPECT_EQ(e.path().filename().string().rfind(".orvel.ins", 0), std::string::npos) << e.path();
    // And the state still loads as it was.
    ASSERT_TRUE(ReloadEnvironment());
    // Only FIRST was in the last good save; the 200 later events are gone after the reload.
    EXPECT_EQ(events().size(), 1u);
}

TEST_F(StateFile, ExpiredInstancesAreEliminated)
{
    std::int64_t past = 1000, future = 4102444800;  // 2100
    struct Memo {
        const char* name;
        std::int64_t locked, persistency, xtime;
    } memos[] = {{"expired", 0, 0, past}, {"locked", 1, 0, past}, {"later", 0, 0, future}, {"other", 0, 2, past}};
    // The lists compared below follow this order of creation.
    for (const Memo& m : memos)
        ASSERT_TRUE(MakeInstance(m.name,
                                 "clsEXP_Memo",
                                 {{"Locked", Value::Integer(m.locked)},
                                  {"Persistency", Value::Integer(m.persistency)},
                                  {"XTime", Value::Integer(m.xtime)}}));
    auto names = [] {
        std::vector<std::string> out;
        for (const InstanceRef& i : Instances("clsEXP_Memo"))
            out.push_back(i.name);
        return out;
    };
    // Only "other" has Persistency 2 and a past time, so it alone goes.
    EXPECT_TRUE(Eliminate(3, 2));  // expired with Persistency 2
    EXPECT_EQ(names(), (std::vector<std::string>{"expired", "locked", "later"}));
    // Mode 1 takes "expired"; "locked" is just as old but held by its Locked slot, and the time of
    // "later" has not come.
    EXPECT_TRUE(Eliminate(1));
    EXPECT_EQ(names(), (std::vector<std::string>{"locked", "later"}));
    // Mode 0 removes the rest, whatever their lock or time.
    EXPECT_TRUE(Eliminate(0));
    EXPECT_TRUE(names().empty());
    // A mode of 6 is refused.
    EXPECT_FALSE(Eliminate(6));
}

}  // namespace
