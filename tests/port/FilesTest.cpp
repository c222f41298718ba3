/*
 * Checks the Win32 calls that search, copy, move and delete files, inside the root directory of
 * the shared fixture. Each refusal is checked twice, by the return value and by the last error,
 * and where a target file is involved, by its contents being unchanged.
 */
#include "Win32TestRoot.h"
#include "port/win32/Files.h"
#include "port/win32/LastError.h"
#include "port/win32/WinError.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Files = Win32TestRoot;

// Returns the matching names and puts the error that ended the search in error: that of the first
// call if nothing was found, otherwise that of the FindNextFileA call that found no more.
std::vector<std::string> FindAll(const std::string& pattern, DWORD& error)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA data{};
    HANDLE find = FindFirstFileA(pattern.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) {
        error = GetLastError();
        return names;
    }
    // The first call has already filled data, so the name is stored before the next one is asked
    // for.
    do
        names.push_back(data.cFileName);
    while (FindNextFileA(find, &data));
    // Saved before FindClose, which may set an error of its own.
    error = GetLastError();
    EXPECT_TRUE(FindClose(find));
    return names;
}

TEST_F(Files, FindMatchesTheLastPartWithoutRegardToCase)
{
    for (const char* name : {"Kestral.KRS", "zv6.krs", "notes.txt", "krs"})
        WriteFile(root + "/rules/" + name, "x");
    std::filesystem::create_directories(root + "/rules/Sub.krs.d");
    DWORD error = 0;
    // "krs" has no dot and "Sub.krs.d" goes on after the extension, so two names remain.
    EXPECT_EQ(FindAll(root + "\\rules\\*.krs", error), (std::vector<std::string>{"Kestral.KRS", "zv6.krs"}));
    EXPECT_EQ(error, ERROR_NO_MORE_FILES);
    EXPECT_EQ(FindAll(root + "/rules/?v6.*", error), (std::vector<std::string>{"zv6.krs"}));
    EXPECT_EQ(FindAll(root + "/rules/*.*", error).size(), 7u);  // ".", "..", the files and the directory
    EXPECT_TRUE(FindAll(root + "/rules/*.dev", error).empty());
    EXPECT_EQ(error, ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(FindAll(root + "/missing/*.krs", error).empty());
    // A missing directory is told apart from an existing one without a match.
    EXPECT_EQ(error, ERROR_PATH_NOT_FOUND);

    WIN32_FIND_DATAA data{};
    HANDLE find = FindFirstFileA((root + "/rules/Sub*").c_str(), &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    FindClose(find);
    find = FindFirstFileA((root + "/rules/notes.txt").c_str(), &data);
    EXPECT_EQ(data.nFileSizeLow, 1u);
    EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_NORMAL);
    FindClose(find);
    EXPECT_FALSE(FindClose(find));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(Files, CopyMoveAndDelete)
{
    const std::string a = root + "/AANotify.cfg";
    const std::string b = root + "/SMTP.cfg";
    WriteFile(a, "settings");
    chmod(a.c_str(), 0640);
    // TRUE forbids overwriting, which does no harm while the target is absent. The copy also takes
    // over the permission bits.
    EXPECT_TRUE(CopyFileA(a.c_str(), b.c_str(), TRUE));
    EXPECT_EQ(ReadFile(b), "settings");
    struct stat st {};
    stat(b.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    WriteFile(a, "changed");
    EXPECT_FALSE(CopyFileA(a.c_str(), b.c_str(), TRUE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
    EXPECT_EQ(ReadFile(b), "settings");
    EXPECT_TRUE(CopyFileA(a.c_str(), b.c_str(), FALSE));
    EXPECT_EQ(ReadFile(b), "changed");
    EXPECT_FALSE(CopyFileA((root + "/none").c_str(), b.c_str(), FALSE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 2) << "no temporary file stays";

    const std::string c = root + "\\moved.cfg";
    // A plain move refuses an existing target, with a different error code from the copy's;
    // replacing it takes MOVEFILE_REPLACE_EXISTING.
    EXPECT_FALSE(MoveFileA(a.c_str(), b.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_TRUE(MoveFileA(a.c_str(), c.c_str()));
    EXPECT_EQ(ReadFile(root + "/moved.cfg"), "changed");
    EXPECT_TRUE(MoveFileExA(c.c_str(), b.c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(ReadFile(b), "changed");

    EXPECT_TRUE(DeleteFileA(b.c_str()));
    EXPECT_FALSE(DeleteFileA(b.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(DeleteFileA(root.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

}  // namespace
