// Enrollment puts a rule set on the call roll, withdrawal takes it off.
#include <gtest/gtest.h>

#include <filesystem>

#include "orvel/engine/Engine.h"
#include "orvel/engine/EngineEnroll.h"
#include "orvel/engine/EngineInference.h"
#include "orvel/engine/EngineLifecycle.h"
#include "orvel/engine/EngineSession.h"
#include "tests/orvel/EngineFixture.h"

namespace {

using namespace engine;

// Returns the enrolled file names in the order the engine calls them. The lambda captures nothing,
// so it can serve as a plain function pointer, and the vector travels through the void pointer;
// the cast must name exactly the type passed below.
std::vector<std::string> callRoll()
{
    std::vector<std::string> names;
    EXPECT_TRUE(CallRollEngine([](const char* f, void* u) { static_cast<std::vector<std::string>*>(u)->push_back(f); },
                               &names));
    return names;
}

class Enrollment : public orveltest::EngineTest {};

TEST_F(Enrollment, EnrollCallRollWithdraw)
{
    std::string zv5 = m_dir + "/ZV5SysBus.krs";
    std::string scsi = m_dir + "/ScsiClassPort.krs";
    std::filesystem::copy_file(orveltest::PackedKnowledge("ZV5SysBus.krs"), zv5);
    std::filesystem::copy_file(orveltest::PackedKnowledge("ScsiClassPort.krs"), scsi);
    EXPECT_TRUE(callRoll().empty());
    EXPECT_EQ(EnrollEngine(zv5), 1);
    EXPECT_EQ(EnrollEngine(scsi), 1);
    EXPECT_EQ(callRoll(), (std::vector<std::string>{zv5, scsi}));
    // The enrollment reached the state file and left no rule-set module behind.
    EXPECT_FALSE(ModuleExists("mdKRS_ZV5_SysBus"));
    // The reload shows that the roll comes from saved state and not just from memory.
    ASSERT_TRUE(ReloadEnvironment());
    EXPECT_EQ(callRoll().size(), 2u);

    EXPECT_EQ(WithdrawEngine(zv5), 1);
    EXPECT_EQ(callRoll(), std::vector<std::string>{scsi});
    // A second withdrawal gives 2, so a name that's no longer on the roll can be told from a
    // withdrawal that did its work, which gives 1.
    EXPECT_EQ(WithdrawEngine(zv5), 2);
    ASSERT_TRUE(ReloadEnvironment());
    EXPECT_EQ(callRoll(), std::vector<std::string>{scsi});
}

TEST_F(Enrollment, PathWithQuotesAndBlanksIsTakenAsData)
{
    // Quotes, parentheses and blanks would all have meaning in CLIPS source, so the roll can
    // return this path unchanged only if it was passed on as a value.
    std::string odd = m_dir + "/a \"b\" (c) d.krs";
    std::filesystem::copy_file(orveltest::PackedKnowledge("QZTTest.krs"), odd);
    EXPECT_EQ(EnrollEngine(odd), 1);
    EXPECT_EQ(callRoll(), std::vector<std::string>{odd});
}

TEST_F(Enrollment, RuleSetWithoutEnrollmentRulesIsNotEnrolled)
{
    // The only rule waits for the inference phase, so nothing fires during enrollment and the
    // result is 0.
    std::string path = Pack("silent.krs",
                            "(defmodule mdSilent (import mdOrVEL ?ALL))\n"
                            "(defrule mdSilent::r (ORVEL INFERENCE) => (bind ?*NewRpt* 1))\n");
    EXPECT_EQ(EnrollEngine(path), 0);
    EXPECT_NE(Messages().find("[Orvek V105] Enroll, No enrollment rules fired"), std::string::npos);
    EXPECT_TRUE(callRoll().empty());
    // Its module left with the reload, so it can be loaded again.
    EXPECT_FALSE(ModuleExists("mdSilent"));
    EXPECT_EQ(EnrollEngine(path), 0);
}

TEST_F(Enrollment, WarningsStillEnrollWithResultFour)
{
    // The number passed to eval is too large for an integer, which makes the engine print one
    // warning. The instance is still made, so the rule set is on the roll and the result is 4, not
    // 1.
    std::string path = Pack("warn.krs",
                            "(defmodule mdWarn (import mdOrVEL ?ALL))\n"
                            "(defrule mdWarn::Enroll (ORVEL ENROLLMENT FILENAME ?f) =>\n"
                            "  (eval \"99999999999999999999999\")\n"
                            "  (make-instance of clKRS_Errlog (FileName ?f) (ModuleName mdWarn)))\n");
    EXPECT_EQ(EnrollEngine(path), 4);
    EXPECT_NE(Messages().find("RunCLIPS, RunCLIPS ENROLL Phase -- Warning 1 Encountered.   Continuing..."),
              std::string::npos);
    EXPECT_EQ(callRoll().size(), 1u);
}

TEST_F(Enrollment, RefusedWhenNotInitiated)
{
    // Sets the state directly to test the refusal. It's put back before the remaining checks,
    // which would otherwise fail for the same reason.
    Session().state = kCleared;
    EXPECT_EQ(EnrollEngine("x.krs"), 0);
    EXPECT_FALSE(CallRollEngine(nullptr, nullptr));
    Session().state = kInitiated;
    // An empty name and a missing file both give 0, so the message is what tells them apart.
    // Messages empties its buffer, so each check sees only the text printed since the one before.
    EXPECT_EQ(EnrollEngine(""), 0);
    EXPECT_NE(Messages().find("Enroll, Arg RuleSetFileName is NULL or empty string"), std::string::npos);
    EXPECT_EQ(EnrollEngine(m_dir + "/missing.krs"), 0);
    EXPECT_NE(Messages().find("Enroll, Failed to Open rule set"), std::string::npos);
}

}  // namespace
