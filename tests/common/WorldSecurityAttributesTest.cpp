#include "common/WorldSecurityAttributes.h"

#include "port/win32/FileMapping.h"
#include "port/win32/Handles.h"
#include "tests/port/Win32TestRoot.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

class WorldSecurityAttributesTest : public Win32TestRoot {};

mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

TEST_F(WorldSecurityAttributesTest, TheCreatorOwnsAndNothingIsLeftForOthers)
{
    CWorldSecurityAttributes security;
    ASSERT_TRUE(security.IsValid());
    EXPECT_EQ(security.GetDescriptor().owner, geteuid());
    EXPECT_EQ(security.GetSecurityAttributes()->lpSecurityDescriptor, &security.GetDescriptor());
    EXPECT_EQ(security.GetSecurityAttributes()->bInheritHandle, FALSE);

    const mode_t oldMask = umask(0);  // the modes do not depend on it
    ASSERT_TRUE(security.MakeDirectory(State("a/b/shared")));
    umask(oldMask);
    EXPECT_EQ(ModeOf(State("a/b/shared")), 02770u);
    EXPECT_EQ(ModeOf(State("a/b")), 0755u) << "directories above are ordinary";

    ASSERT_EQ(chmod(State("a/b/shared").c_str(), 0700), 0);
    EXPECT_TRUE(security.MakeDirectory(State("a/b/shared")));
    EXPECT_EQ(ModeOf(State("a/b/shared")), 0700u) << "an existing directory is left as it is";
    WriteFile(State("a/file"), "x");
    EXPECT_FALSE(security.MakeDirectory(State("a/file")));
}

TEST_F(WorldSecurityAttributesTest, ANamedSectionTakesTheAttributesItIsGiven)
{
    CWorldSecurityAttributes security;
    const HANDLE shared = CreateFileMappingA(
        INVALID_HANDLE_VALUE, security.GetSecurityAttributes(), PAGE_READWRITE, 0, 8, "SharedSection");
    const HANDLE own = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8, "OwnSection");
    ASSERT_NE(shared, nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(ModeOf(State("run/mapping/SharedSection")), 0660u);
    EXPECT_EQ(ModeOf(State("run/mapping/OwnSection")), 0600u);
    CloseHandle(shared);
    CloseHandle(own);
}

}  // namespace
