// Instances made from values through the engine's own make-instance hold what the same
// instance made from its saved text holds, defaults and init handlers included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvel/engine/Engine.h"
#include "orvel/engine/EngineLifecycle.h"
#include "tests/orvel/EngineFixture.h"

namespace {

using engine::SlotValues;
using engine::Value;

Value Real(double v)
{
    // Both fields are set together, since kind tells a reader which of the value's fields to use.
    Value x;
    x.kind = engine::ValueKind::Float;
    x.real = v;
    return x;
}

// The text form a maker of saved instances writes.
std::string InstanceText(const std::string& name, const std::string& cls, const SlotValues& slots)
{
    std::string text = "([" + name + "] of " + cls;
    for (const auto& [slot, value] : slots) {
        text += " (" + slot;
        // The blank parts the slot name from its value, so an empty multifield goes without one.
        if (value.kind != engine::ValueKind::Multifield || !value.items.empty())
            text += ' ';
        text += engine::ValueText(value);
        text += ')';
    }
    return text + ")";
}

class MakeInstanceTest : public orveltest::EngineTest {
protected:
    // The base set-up comes first, because a module can only be made current in an engine that is
    // already loaded. The tests then name classes without a module and look their instances up
    // under mdOrVEL.
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::SetCurrentModule("mdOrVEL"));
    }
};

// Builds each row twice under one name, first from text and then from values, and compares the
// engine's own printouts. The rows favour values that a text form could easily alter: quotes,
// backslashes, a newline, a byte above 127, negative zero and an empty list.
TEST_F(MakeInstanceTest, ValuesGiveTheSameInstanceAsItsText)
{
    struct Case {
        const char* cls;
        SlotValues slots;
    } cases[] = {
        {"clsENT_Errlog",
         {{"SourceModule", Value::String("SorvikNT v1.0")},
          {"MatchKeys", Value::List({Value::String("ZQP_SYS12_ZV5"), Value::String("say \"hi\" C:\\dir (x) ;")})}}},
        {"clsENT_Errlog", {{"MatchKeys", Value::List({})}}},
        {"clsITM_Group",
         {{"Parent", Value::Instance("gen7")}, {"Label", Value::String("SYSTEM BUS")}, {"Value", Value::Integer(-5)}}},
        {"clsITM_Generic", {{"Value", Value::Symbol("x8000000000000001")}, {"SourceModule", Value::String("")}}},
        {"clsITM_String", {{"Value", Value::String("line\nnext \xe9 \\\"")}, {"Label", Value::String("(NAME)")}}},
        {"clsITM_Number", {{"Value", Real(-0.0)}, {"Label", Value::String("ZERO")}}},
        {"clsITM_Numeric", {{"Value", Real(1e20)}, {"Label", Value::String("ONE")}}},
        {"clsEXP_Memo", {{"Locked", Value::Integer(1)}, {"Key", Value::String("a\\b")}}},  // the rest by default
        {"clsRPT_Errlog", {{"TheoryID", Value::String("T1")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(InstanceText("same", c.cls, c.slots));
        std::string madeFromText, madeFromValues;
        ASSERT_TRUE(engine::MakeInstanceFromText(InstanceText("same", c.cls, c.slots), &madeFromText));
        std::string fromText = engine::PrintInstance({"mdOrVEL", "same"});
        // The instance from text has to go before the second is made, so that the next printout
        // can only show the one made from values.
        ASSERT_TRUE(engine::DeleteInstance({"mdOrVEL", "same"}));
        ASSERT_TRUE(engine::MakeInstance("same", c.cls, c.slots, &madeFromValues));
        EXPECT_EQ(madeFromValues, madeFromText);
        EXPECT_EQ(engine::PrintInstance({"mdOrVEL", "same"}), fromText);
        ASSERT_TRUE(engine::DeleteInstance({"mdOrVEL", "same"}));
    }
    // Creating, printing and deleting must also leave no engine message behind.
    EXPECT_EQ(Messages(), "");
}

TEST_F(MakeInstanceTest, UnnamedInstancesTakeTheEnginesNextGensym)
{
    Value before;
    // This call uses up a number itself, so the instance made next gets the following one: if it
    // returns gen12, the name must be gen13.
    ASSERT_TRUE(engine::Eval("(gensym*)", &before));
    std::string made;
    ASSERT_TRUE(engine::MakeInstance("", "clsITM_String", {{"Value", Value::String("v")}}, &made));
    // The prefix is asserted first because substr(3) and stoll below rely on digits starting after
    // "gen".
    ASSERT_EQ(before.text.rfind("gen", 0), 0u);
    EXPECT_EQ(made, "gen" + std::to_string(std::stoll(before.text.substr(3)) + 1));
    Value id;
    ASSERT_TRUE(engine::GetSlot({"mdOrVEL", made}, "ObjectID", &id));  // set by the init handler
    EXPECT_EQ(id.kind, engine::ValueKind::InstanceName);
    EXPECT_EQ(id.text, made);
}

TEST_F(MakeInstanceTest, AFailureMakesNothingAndLeavesTheEngineUsable)
{
    // The marker text shows that a failed call leaves the caller's string alone.
    std::string made = "untouched";
    EXPECT_FALSE(engine::MakeInstance("bad", "clsITM_String", {{"NoSuchSlot", Value::String("v")}}, &made));
    EXPECT_EQ(made, "untouched");
    EXPECT_FALSE(engine::InstanceExists({"mdOrVEL", "bad"}));
    EXPECT_FALSE(engine::MakeInstance("bad", "clsNoSuchClass", {}));
    EXPECT_NE(Messages(), "");
    // Repeated unnamed creation after two failures shows that the engine still accepts new
    // instances.
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(engine::MakeInstance("", "clsITM_String", {{"Value", Value::Integer(i)}}));
    EXPECT_TRUE(engine::Clear());  // nothing left marked in use
    // Clear has emptied the engine, so the constructs and state are loaded again.
    EXPECT_TRUE(engine::ReloadEnvironment());
}

}  // namespace
