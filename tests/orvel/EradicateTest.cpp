// Eradicate sends "delete" to every instance of a class, and a delete handler may refuse.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "orvel/engine/Engine.h"
#include "orvel/engine/EngineInstances.h"
#include "tests/orvel/EngineFixture.h"

namespace {

using engine::Value;

class EradicateTest : public orveltest::EngineTest {};

TEST_F(EradicateTest, InstancesThatRefuseTheirDeleteStayAndTheWalkEnds)
{
    ASSERT_TRUE(engine::SetCurrentModule("mdOrVEL"));
    ASSERT_TRUE(engine::Build("(defclass mdOrVEL::clsKept (is-a USER) (role concrete) (slot Keep (default no)))"));
    // An around handler runs in place of the normal delete, which happens only through
    // call-next-handler. With Keep set to yes it returns FALSE and the instance stays.
    ASSERT_TRUE(
        engine::Build("(defmessage-handler mdOrVEL::clsKept delete around ()"
                      "  (if (eq ?self:Keep yes) then FALSE else (call-next-handler)))"));
    // Instances that refuse stand between ones that go, so the walk has to step past a survivor as
    // well as past a deleted instance. Going back to the first instance until the class is empty
    // would never end here.
    const std::pair<const char*, const char*> instances[] = {
        {"first", "no"}, {"kept", "yes"}, {"middle", "no"}, {"alsoKept", "yes"}, {"last", "no"}};
    for (const auto& [name, keep] : instances)
        ASSERT_TRUE(engine::MakeInstance(name, "clsKept", {{"Keep", Value::Symbol(keep)}}));

    EXPECT_TRUE(engine::Eradicate("clsKept"));
    std::vector<std::string> left;
    for (const engine::InstanceRef& ins : engine::Instances("clsKept"))
        left.push_back(ins.name);
    EXPECT_EQ(left, (std::vector<std::string>{"kept", "alsoKept"}));
    EXPECT_EQ(Messages(), "");
}

}  // namespace
