#include "port/afx/CString.h"
#include "port/afx/Modules.h"
#include "tests/port/ModuleFixture.h"

#include <gtest/gtest.h>

#include <latch>
#include <stdexcept>
#include <thread>

namespace {
const ModuleString kProgramStrings[] = {
    {7100, "Program text"},
    {7150, "Only in the program"},
    {7160, ""},
};
ModuleStringTable programStrings(kProgramStrings);

CString Load(UINT id)
{
    CString s;
    s.LoadString(id);
    return s;
}
}  // namespace

TEST(Modules, EachModuleHasItsOwnHandle)
{
    EXPECT_EQ(programStrings.Handle(), AfxGetInstanceHandle());
    EXPECT_NE(FixtureModule(), nullptr);
    EXPECT_NE(FixtureModule(), AfxGetInstanceHandle());
    EXPECT_EQ(ModuleHandleOf(reinterpret_cast<const void*>(&FixtureLoad)), FixtureModule());
    EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle());
}

TEST(Modules, LookupFollowsTheCurrentModule)
{
    EXPECT_EQ(Load(7100), "Program text");
    EXPECT_EQ(FixtureLoad(7100), "Library text");
    EXPECT_EQ(Load(7100), "Program text");  // the scope put the program back
    // From the program the libraries' tables are searched after its own; not the other way round.
    EXPECT_EQ(Load(7200), "Only in the library");
    EXPECT_EQ(FixtureLoad(7150), "");
    EXPECT_FALSE(CString().LoadString(9999));
    EXPECT_FALSE(CString().LoadString(7160));  // an empty entry reads as none
}

TEST(Modules, ScopeRestoresOnEveryExit)
{
    try {
        ResourceModuleScope scope(FixtureModule());
        EXPECT_EQ(AfxGetResourceHandle(), FixtureModule());
        {
            ResourceModuleScope inner(FixtureModule());  // already current: nothing to undo
        }
        EXPECT_EQ(AfxGetResourceHandle(), FixtureModule());
        throw std::runtime_error("leave");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle());
    AfxSetResourceHandle(FixtureModule());
    EXPECT_EQ(Load(7100), "Library text");
    AfxSetResourceHandle(nullptr);
    EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle());
}

TEST(Modules, CurrentModuleIsKeptPerThread)
{
    std::latch libraryCurrent(2), programChecked(2);
    CString seenByThread, seenByThreadAfter;
    std::thread other([&] {
        EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle());  // a new thread starts at the program
        ResourceModuleScope scope(FixtureModule());
        libraryCurrent.arrive_and_wait();
        seenByThread = Load(7100);
        programChecked.arrive_and_wait();
        seenByThreadAfter = Load(7100);
    });
    libraryCurrent.arrive_and_wait();
    EXPECT_EQ(Load(7100), "Program text");
    programChecked.arrive_and_wait();
    other.join();
    EXPECT_EQ(seenByThread, "Library text");
    EXPECT_EQ(seenByThreadAfter, "Library text");
}

// Each thread keeps its latest finds: a table registered or removed since must be seen by the next load.
TEST(Modules, LoadsSeeTablesComeAndGo)
{
    EXPECT_EQ(Load(7300), "");
    {
        const ModuleString later[] = {{7300, "Registered later"}, {7100, "Not the first table"}};
        ModuleStringTable table(later);
        EXPECT_EQ(Load(7300), "Registered later");
        EXPECT_EQ(Load(7300), "Registered later");
        EXPECT_EQ(Load(7100), "Program text");  // the program's first table still comes first
    }
    EXPECT_EQ(Load(7300), "");
    const ModuleString replaced[] = {{7300, "Registered again"}};
    ModuleStringTable again(replaced);
    EXPECT_EQ(Load(7300), "Registered again");
}

// A thread's finds are freed when it ends; its objects destroyed after them still find their strings.
TEST(Modules, LoadsWhileAThreadEnds)
{
    struct LoadsAtEnd {
        CString* seen;
        ~LoadsAtEnd() { *seen = Load(7100); }
    };
    CString first, atEnd;
    std::thread([&] {
        thread_local LoadsAtEnd last{&atEnd};  // made before the thread's finds, so destroyed after them
        first = Load(7100);
    }).join();
    EXPECT_EQ(first, "Program text");
    EXPECT_EQ(atEnd, "Program text");
}
