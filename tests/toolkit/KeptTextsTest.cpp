// Row texts kept per address: shared while the address holds the same text, made afresh otherwise.
#include "rules/toolkit/KeptTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Counts how often a string is really made. The counter is held by pointer because a new temporary
// is passed to each Find, and the count has to outlast them.
struct CountingCopy {
    int* made;
    CString operator()(const char* text) const
    {
        ++*made;
        return CString(text);
    }
};

TEST(KeptTexts, AnAddressThatStillHoldsItsTextGivesTheKeptString)
{
    KeptTexts kept(8);
    int made = 0;
    char row[] = "Event Type";
    const CString first = kept.Find(row, CountingCopy{&made});
    const CString again = kept.Find(row, CountingCopy{&made});
    EXPECT_EQ(made, 1);
    EXPECT_STREQ(again, "Event Type");
    // Equal buffer addresses show that both strings share one buffer; equal text alone would not
    // prove that.
    EXPECT_EQ(static_cast<LPCTSTR>(again), static_cast<LPCTSTR>(first)) << "shared, not copied";
    EXPECT_NE(static_cast<LPCTSTR>(again), row);

    CString changed = again;
    changed += " (changed)";
    EXPECT_STREQ(kept.Find(row, CountingCopy{&made}), "Event Type") << "a change of a copy stays with the copy";
}

TEST(KeptTexts, AChangedTextAtAKeptAddressIsMadeAfresh)
{
    KeptTexts kept(8);
    int made = 0;
    char row[] = "Sense Key";
    kept.Find(row, CountingCopy{&made});
    // The address stays the same and only its content changes, so a lookup by address alone would
    // return the stale text.
    row[0] = 'T';
    EXPECT_STREQ(kept.Find(row, CountingCopy{&made}), "Tense Key");
    EXPECT_STREQ(kept.Find(row, CountingCopy{&made}), "Tense Key");
    // One for "Sense Key" and one for each "Tense Key" call: the changed text does not replace the
    // kept one.
    EXPECT_EQ(made, 3);
    row[0] = 'S';
    EXPECT_STREQ(kept.Find(row, CountingCopy{&made}), "Sense Key");
    EXPECT_EQ(made, 3) << "the kept string serves again once the address holds its text";
}

TEST(KeptTexts, TextsPastTheBoundAreMadeEveryTime)
{
    KeptTexts kept(2);
    int made = 0;
    std::vector<std::string> rows = {"one", "two", "three"};
    for (int pass = 0; pass < 2; ++pass)
        for (const std::string& row : rows)
            EXPECT_EQ(std::string(kept.Find(row.c_str(), CountingCopy{&made})), row);
    // The first pass makes all three and the second only "three", so 3 + 1 = 4. The vector is not
    // changed between passes, which keeps the row addresses stable.
    EXPECT_EQ(made, 4) << "two kept once each, the third made on both passes";
}

TEST(KeptTexts, TheMadeStringMayDifferFromTheText)
{
    KeptTexts kept(8);
    // The kept entry must be checked against the source text, not the made one: "lun" never equals
    // "LUN".
    const auto upper = [](const char* text) {
        CString made(text);
        made.MakeUpper();
        return made;
    };
    const char* row = "lun";
    EXPECT_STREQ(kept.Find(row, upper), "LUN");
    EXPECT_STREQ(kept.Find(row, upper), "LUN");
    EXPECT_STREQ(kept.Find("", upper), "");
}

}  // namespace
