/*
 * Runs a table of texts through IsPlainInstanceText: a single whole instance with constant slot
 * values passes, even with brackets inside strings or an empty slot, while calls, trailing forms,
 * semicolons outside strings and unclosed text fail.
 */
#include <gtest/gtest.h>

#include "orvel/engine/InstanceText.h"

namespace {

TEST(InstanceText, OnlyConstantSlotValuesPass)
{
    struct Case {
        const char* text;
        bool plain;
    } cases[] = {
        {"([a] of mdOrVEL::clsENT_Errlog)", true},
        {"([a] of cls (s 1) (m \"x \\\" ) y\" [b] -1.5e3 sym) (e))", true},
        {"  ([a] of cls (s \"multi\nline\"))  \n", true},
        {"([a] of cls (s (open \"f\" w \"w\")))", false},
        {"([a] of cls (s 1)) (remove \"f\")", false},
        {"([a] of cls (s x;)\n(t 1))", false},
        {"((gensym) of cls)", false},
        {"([a] of cls (s \"unterminated))", false},
        {"([a] of cls (s 1)", false},
        {"([a] cls)", false},
        {"", false},
    };
    // The text is printed on failure because the loop gives its rows no names.
    for (const Case& c : cases)
        EXPECT_EQ(engine::IsPlainInstanceText(c.text), c.plain) << c.text;
}

}  // namespace
