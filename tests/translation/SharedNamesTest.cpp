// The shared event names: one copy per text while events hold it, kept a while after the last lets go.
#include "port/translation/SharedNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SharedNames, EventsCarryingOneTextShareOneCopyAndTheEmptyNameIsNeverCounted)
{
    const CString* first = sharednames::Acquire("Disk");
    const CString* second = sharednames::Acquire(std::string("Disk"));
    EXPECT_EQ(first, second);
    EXPECT_STREQ(*first, "Disk");
    EXPECT_NE(sharednames::Acquire("disk"), first);  // case counts
    sharednames::Release(first);
    EXPECT_STREQ(*second, "Disk");  // still held once
    sharednames::Release(second);
    sharednames::Release(sharednames::Acquire("disk"));
    sharednames::Release(sharednames::Acquire("disk"));
    EXPECT_EQ(sharednames::Acquire(""), sharednames::Empty());
    sharednames::Release(sharednames::Empty());
    sharednames::Release(nullptr);
}

TEST(SharedNames, ANameLetGoIsTakenAgainByTheNextEventAndForgottenOnlyLongAfter)
{
    const CString* kept = sharednames::Acquire("Kept Source");
    sharednames::Release(kept);
    const CString* again = sharednames::Acquire("Kept Source");
    EXPECT_EQ(again, kept);
    EXPECT_STREQ(*again, "Kept Source");

    // Many names come and go while one stays held: the held one is never among those forgotten, and
    // every name reads right whether it was kept or made anew.
    for (int round = 0; round < 3; ++round) {
        std::vector<const CString*> names;
        for (int i = 0; i < 1000; ++i)
            names.push_back(sharednames::Acquire("Source " + std::to_string(i)));
        for (int i = 0; i < 1000; ++i) {
            EXPECT_EQ(std::string(*names[i]), "Source " + std::to_string(i));
            sharednames::Release(names[i]);
        }
    }
    EXPECT_EQ(sharednames::Acquire("Kept Source"), again);
    EXPECT_STREQ(*again, "Kept Source");
    sharednames::Release(again);
    sharednames::Release(again);
    // A release too many is ignored; the name is still there for the next event.
    sharednames::Release(again);
    const CString* later = sharednames::Acquire("Kept Source");
    EXPECT_STREQ(*later, "Kept Source");
    sharednames::Release(later);
}

}  // namespace
