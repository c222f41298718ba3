// Inference over the enrolled rule sets, and the reports that come back.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "orvel/engine/Engine.h"
#include "orvel/engine/EngineEnroll.h"
#include "orvel/engine/EngineInference.h"
#include "orvel/engine/EngineInstances.h"
#include "orvel/engine/EngineSession.h"
#include "tests/orvel/EngineFixture.h"

namespace {

using namespace engine;
using orveltest::Finding;

class Inference : public orveltest::EngineTest {
protected:
    // Copies a packed rule set into the test's directory and returns the path of the copy, which
    // is the name it gets enrolled under.
    std::string Shipped(const std::string& name)
    {
        std::string path = m_dir + "/" + name;
        std::filesystem::copy_file(orveltest::PackedKnowledge(name), path);
        return path;
    }
    // Runs inference over the enrolled clKRS_Errlog rule sets. In these tests 1 is a normal run, 4
    // one with warnings, 3 an abort and 0 an error. The count starts at -1, so a run that fired
    // nothing differs from one that never set it.
    int Infer(std::int32_t* fired = nullptr)
    {
        std::int32_t count = -1;
        int r = InferenceEngine(count, "clKRS_Errlog");
        if (fired)
            *fired = count;
        return r;
    }
};

TEST_F(Inference, NothingEnrolledGivesOnlyNoFault)
{
    AddEvent({"ZQP_SYS12_ZV5"});
    std::int32_t fired = -1;
    // Having no rule sets isn't a failure: the run gives 1 with a count of 0, and the engine
    // itself supplies the single no-fault report.
    EXPECT_EQ(Infer(&fired), 1);
    EXPECT_EQ(fired, 0);
    std::vector<Finding> f = Findings();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].className, "clRPT_NoFault");
    EXPECT_EQ(f[0].slots, (std::vector<std::pair<std::string, std::string>>{{"SourceRule", "Kernal"}}));
}

TEST_F(Inference, MatchKeysReachTheirRuleSets)
{
    for (const char* krs : {"ZV5SysBus.krs", "ScsiClassPort.krs", "QZTTest.krs"})
        ASSERT_EQ(EnrollEngine(Shipped(krs)), 1);
    struct Case {
        const char* key;
        const char* theory;
    } cases[] = {{"ZQP_SYS12_ZV5", "ZV5-0012"}, {"SCSICLASSPORT", "SCSI-0001"}, {"QZTTest", "TEST-0001"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The wanted key comes second, so the rules must find it at a position other than the
        // first.
        std::string event = AddEvent({"OTHER", c.key});
        std::int32_t fired = 0;
        EXPECT_EQ(Infer(&fired), 1);
        EXPECT_GE(fired, 1);
        std::vector<Finding> f = Findings(1);
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0].className, "clsRPT_Errlog");
        EXPECT_EQ(f[0].Slot("TheoryID"), c.theory);
        EXPECT_FALSE(f[0].Slot("FullDescription").empty());
        // The slot is searched for the event's name and not compared with it, since its text may
        // hold more than the bare name.
        EXPECT_NE(f[0].Slot("EntityName").find(event), std::string::npos);
        EXPECT_TRUE(Findings(1).empty());  // confirmed once, not handed over again
        // The event has to go as well as the report. If the first event stayed, its rule set would
        // match it again in the second round and there would be two findings where one is
        // expected.
        EXPECT_TRUE(Eradicate("clsRPT_Errlog"));
        EXPECT_TRUE(Eradicate("clsENT_Errlog"));
    }
    // An event no rule set wants gets the no-fault report.
    AddEvent({"UNHANDLED"});
    EXPECT_EQ(Infer(), 1);
    std::vector<Finding> f = Findings();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].className, "clRPT_NoFault");
}

TEST_F(Inference, AReportDeletedDuringTheWalkIsNotHandedOver)
{
    ASSERT_TRUE(SetCurrentModule("mdOrVEL"));
    ASSERT_TRUE(Build("(defclass mdOrVEL::clsRPT_Gone (is-a clRPT) (role concrete) (slot Victim))"));
    // Confirming a report deletes it and the report it names.
    ASSERT_TRUE(
        Build("(defmessage-handler mdOrVEL::clsRPT_Gone msReportDone ()"
              "  (if (instance-existp ?self:Victim) then (send ?self:Victim delete))"
              "  (send ?self delete) TRUE)"));
    // a names b as its victim, while b and c name an instance that doesn't exist, so their handler
    // deletes only themselves. Confirming a removes both a and b, and the walk must then go on to
    // c without touching b.
    ASSERT_TRUE(MakeInstance("a", "clsRPT_Gone", {{"Victim", Value::Instance("b")}}));
    ASSERT_TRUE(MakeInstance("b", "clsRPT_Gone", {{"Victim", Value::Instance("none")}}));
    ASSERT_TRUE(MakeInstance("c", "clsRPT_Gone", {{"Victim", Value::Instance("none")}}));

    std::vector<Finding> found = Findings(1);
    ASSERT_EQ(found.size(), 2u);  // b went with a before its turn
    EXPECT_NE(found[0].Slot("Victim").find('b'), std::string::npos);
    EXPECT_NE(found[1].Slot("Victim").find("none"), std::string::npos);
    // Each report that was handed over deleted itself when confirmed, and b went with a, so none
    // remain.
    EXPECT_TRUE(Instances("clsRPT_Gone").empty());
    EXPECT_EQ(Messages(), "");
}

TEST_F(Inference, PrioritiesRunHighestFirst)
{
    ASSERT_EQ(EnrollEngine(Pack("p3.krs", orveltest::ReportingRuleSet("mdP3", "3", "PRIO", "three"))), 1);
    // \"high\" isn't a number, so this rule set gets the default priority, which must fall between
    // 3 and 9. The enrollment order is 3, default, 9, so the expected order can't come from
    // enrollment.
    ASSERT_EQ(EnrollEngine(Pack("pdef.krs", orveltest::ReportingRuleSet("mdPdef", "high", "PRIO", "default"))), 1);
    ASSERT_EQ(EnrollEngine(Pack("p9.krs", orveltest::ReportingRuleSet("mdP9", "9", "PRIO", "nine"))), 1);
    AddEvent({"PRIO"});
    EXPECT_EQ(Infer(), 1);
    std::vector<std::string> order;
    for (const Finding& f : Findings())
        order.push_back(f.Slot("TheoryID"));
    EXPECT_EQ(order, (std::vector<std::string>{"nine", "default", "three"}));
}

TEST_F(Inference, OutsideTextArrivesUnchanged)
{
    // Each text would do harm or change its meaning if it were pasted into CLIPS source: quotes, a
    // system call, a closing backslash, an extra slot, nothing at all, and control characters with
    // a comment sign.
    const std::string texts[] = {
        "say \"hi\"",
        "(system \"touch /tmp/x\")",
        "C:\\dir\\",
        ") (MatchKeys ZQP_SYS12_ZV5",
        "",
        "tab\tnew\nline ; x",
    };
    // The rule joins each string item to its event by matching Parent with ObjectID, then copies
    // label and value into a report, so the text passes through the engine and back out.
    ASSERT_EQ(EnrollEngine(Pack("echo.krs",
                                "(defmodule mdEcho (import mdOrVEL ?ALL))\n"
                                "(defrule mdEcho::Enroll (ORVEL ENROLLMENT FILENAME ?f) =>\n"
                                "  (make-instance of clKRS_Errlog (FileName ?f) (ModuleName mdEcho)))\n"
                                "(defrule mdEcho::Echo (ORVEL INFERENCE)\n"
                                "  (object (is-a clsENT_Errlog) (ObjectID ?e))\n"
                                "  (object (is-a clsITM_String) (Parent ?e) (Label ?l) (Value ?v)) =>\n"
                                "  (make-instance of clsRPT_Errlog (BriefDescription ?l) (FullDescription ?v))\n"
                                "  (bind ?*NewRpt* 1))\n")),
              1);
    // The same text serves as match key, label and value, so one event tests all three ways in.
    for (const std::string& t : texts)
        AddEvent({t}, {{t, t}});
    EXPECT_EQ(Infer(), 1);
    std::vector<Finding> f = Findings();
    // The count is checked before the set comparison because a set would hide a report delivered
    // twice. The set is used because the order of the reports doesn't matter here.
    ASSERT_EQ(f.size(), std::size(texts));
    std::set<std::string> seen;
    for (const Finding& one : f) {
        EXPECT_EQ(one.Slot("BriefDescription"), one.Slot("FullDescription"));
        seen.insert(one.Slot("FullDescription"));
    }
    EXPECT_EQ(seen, std::set<std::string>(std::begin(texts), std::end(texts)));
    for (const InstanceRef& e : Instances("clsENT_Errlog")) {
        Value keys;
        ASSERT_TRUE(GetSlot(e, "MatchKeys", &keys));
        // One item of kind String shows that the key wasn't split or parsed: \") (MatchKeys
        // ZQP_SYS12_ZV5\" stays a single key.
        ASSERT_EQ(keys.items.size(), 1u);
        EXPECT_EQ(keys.items[0].kind, ValueKind::String);
        EXPECT_TRUE(seen.count(keys.items[0].text));
    }
}

TEST_F(Inference, EngineWarningsAndErrorsAreCounted)
{
    const char* enroll =
        "(defrule %s::Enroll (ORVEL ENROLLMENT FILENAME ?f) =>\n"
        "  (make-instance of clKRS_Errlog (FileName ?f) (ModuleName %s)))\n";
    // Builds a rule set that enrolls normally and runs the given action during inference, so
    // enrollment gives 1 and the trouble shows up only in Infer. head holds 512 bytes, and
    // snprintf would cut off anything longer, so module names must stay short.
    auto ruleSet = [&](const std::string& module, const std::string& action) {
        char head[512];
        std::snprintf(head, sizeof head, enroll, module.c_str(), module.c_str());
        return "(defmodule " + module + " (import mdOrVEL ?ALL))\n" + head + "(defrule " + module +
               "::r (ORVEL INFERENCE) => " + action + " (bind ?*NewRpt* 1))\n";
    };
    std::string warn = Pack("warn.krs", ruleSet("mdWarn", "(eval \"99999999999999999999999\")"));
    ASSERT_EQ(EnrollEngine(warn), 1);
    AddEvent({"ANY"});
    EXPECT_EQ(Infer(), 4);
    EXPECT_NE(Messages().find("RunCLIPS INFERENCE Phase -- Warning 1 Encountered."), std::string::npos);

    // The first rule set is withdrawn so that its warning can't mix with the error tested next.
    ASSERT_EQ(WithdrawEngine(warn), 1);
    // The message goes to an instance that doesn't exist, which is an error in CLIPS and not a
    // warning, so the result is 0 instead of 4.
    ASSERT_EQ(EnrollEngine(Pack("err.krs", ruleSet("mdErr", "(send [nobody] msInterestQuery)"))), 1);
    EXPECT_EQ(Infer(), 0);
    EXPECT_NE(Messages().find("RunCLIPS INFERENCE Phase -- Error "), std::string::npos);
}

TEST_F(Inference, RuleCodeCannotReachTheShellOrClearTheEngine)
{
    // The rule tries to create this file through the shell, so its absence afterwards shows that
    // the command didn't run.
    std::string marker = m_dir + "/ran";
    ASSERT_EQ(EnrollEngine(Pack("bad.krs",
                                "(defmodule mdBad (import mdOrVEL ?ALL))\n"
                                "(defrule mdBad::Enroll (ORVEL ENROLLMENT FILENAME ?f) =>\n"
                                "  (make-instance of clKRS_Errlog (FileName ?f) (ModuleName mdBad)))\n"
                                "(defrule mdBad::r (ORVEL INFERENCE) =>\n"
                                "  (system \"touch " +
                                    marker + "\") (clear) (reset) (bind ?*NewRpt* 1))\n")),
              1);
    AddEvent({"ANY"});
    // The result isn't checked; what counts is what the rule managed to do.
    Infer();
    EXPECT_FALSE(std::filesystem::exists(marker));
    std::string messages = Messages();
    // All three messages must appear, which shows that a refused call doesn't stop the rule: clear
    // and reset are still tried after system.
    EXPECT_NE(messages.find("ufSystem, Illegal system, refused mdBad"), std::string::npos);
    EXPECT_NE(messages.find("ufClear, Illegal Clear, in module mdBad"), std::string::npos);
    EXPECT_NE(messages.find("BeforeReset, Illegal Reset, in module mdBad"), std::string::npos);
    // A clear or a reset would have removed the event, so finding it still there shows that
    // neither took effect. The focus must also be empty again after the run.
    EXPECT_EQ(Instances("clsENT_Errlog").size(), 1u);
    EXPECT_TRUE(WRGetFocus().empty());
}

TEST_F(Inference, AbortBeforeTheRunGivesThreeAndNoReport)
{
    ASSERT_EQ(EnrollEngine(Shipped("ZV5SysBus.krs")), 1);
    AddEvent({"ZQP_SYS12_ZV5"});
    // The event matches the enrolled rule set, so without the flag there would be a report. With
    // it, not even the no-fault report is made.
    Session().abort = true;
    EXPECT_EQ(Infer(), 3);
    // The flag is set by hand, so it's also taken back by hand before the reports are read.
    Session().abort = false;
    EXPECT_TRUE(Findings().empty());
}

TEST_F(Inference, RuleCodeLoadsOnlyEngineFiles)
{
    // This rule set isn't enrolled, so its module can get into the engine only through the load
    // call in the other rule set's rule.
    std::string extra =
        Pack("extra.krs", "(defmodule mdExtra (import mdOrVEL ?ALL))\n(defglobal mdExtra ?*loaded* = 1)\n");
    ASSERT_EQ(EnrollEngine(Pack("loader.krs",
                                "(defmodule mdLoader (import mdOrVEL ?ALL))\n"
                                "(defrule mdLoader::Enroll (ORVEL ENROLLMENT FILENAME ?f) =>\n"
                                "  (make-instance of clKRS_Errlog (FileName ?f) (ModuleName mdLoader)))\n"
                                "(defrule mdLoader::r (ORVEL INFERENCE) =>\n"
                                "  (load \"" +
                                    extra + "\") (batch \"x.bat\") (bind ?*NewRpt* 1))\n")),
              1);
    AddEvent({"ANY"});
    // The refused batch call prints a message but doesn't count as a warning or an error, so the
    // run still gives 1.
    EXPECT_EQ(Infer(), 1);
    EXPECT_TRUE(ModuleExists("mdExtra"));
    EXPECT_NE(Messages().find("ufBatch, Illegal batch, in module mdLoader"), std::string::npos);
}

}  // namespace
