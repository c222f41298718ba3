/*
 * Checks the MFC-style file classes on disk and in memory, together with wildcard matching and
 * directory searches. The Files fixture gives each test its own temporary directory, and plain
 * streams prepare and inspect the contents, so that the classes are not used to check themselves.
 * Errors come back in two ways: Open returns FALSE and fills the CFileException it is given, while
 * the opening constructor, Seek and Write throw a pointer that the catcher releases with Delete.
 * Inner blocks close a file through its destructor before its contents are read back.
 */
#include "port/afx/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Owns a fresh directory for each test and removes it with everything in it afterwards, so that
// tests cannot see each other's files.
class Files : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/sorvik-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string Path(const std::string& name) const { return dir + "/" + name; }
    void Put(const std::string& name, const std::string& content) const
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the caller goes on. Binary mode keeps line ends as given.
        std::ofstream(Path(name), std::ios::binary) << content;
    }
    // Returns the raw bytes. A file that cannot be opened gives an empty string, just as an empty
    // file does.
    std::string Get(const std::string& name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    std::string dir;
};

TEST_F(Files, OpenModesCreateTruncateOrKeep)
{
    Put("f", "0123456789");
    {
        // modeCreate alone would empty an existing file, as the next block shows; modeNoTruncate
        // keeps the ten bytes, and the write after SeekToEnd makes them twelve.
        CFile file(Path("f").c_str(), CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate);
        EXPECT_EQ(file.GetLength(), 10u);
        EXPECT_EQ(file.SeekToEnd(), 10u);
        file.Write("ab", 2);
    }
    EXPECT_EQ(Get("f"), "0123456789ab");
    {
        CFile file(Path("f").c_str(), CFile::modeWrite | CFile::modeCreate);
        EXPECT_EQ(file.GetLength(), 0u);
        file.Write("xyz", 3);
        EXPECT_EQ(file.GetPosition(), 3u);
        EXPECT_EQ(file.GetFileName(), "f");
        EXPECT_EQ(file.GetFilePath(), CString(Path("f").c_str()));
    }
    EXPECT_EQ(Get("f"), "xyz");

    CFile reader;
    CFileException error;
    // A failed Open throws nothing and leaves the object usable for another try.
    EXPECT_FALSE(reader.Open(Path("missing").c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_lOsError, 2);
    EXPECT_FALSE(reader.Open(dir.c_str(), CFile::modeRead, &error)) << "a directory is no file";
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
}

TEST_F(Files, ReadSeekAndErrors)
{
    Put("data", "abcdefgh");
    CFile file;
    ASSERT_TRUE(file.Open((dir + "\\data").c_str(), CFile::modeRead | CFile::shareDenyNone)) << "'\\' separates";
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, 3), 3u);
    EXPECT_EQ(std::string(buffer, 3), "abc");
    // Two back from the end of 8 bytes is position 6, so the next read gets 2 of the 16 bytes
    // asked for and the one after it gets 0.
    EXPECT_EQ(file.Seek(-2, CFile::end), 6);
    EXPECT_EQ(file.Read(buffer, 16), 2u) << "fewer bytes only at the end";
    EXPECT_EQ(file.Read(buffer, 16), 0u);
    CFileStatus status;
    EXPECT_TRUE(file.GetStatus(status));
    EXPECT_EQ(status.m_size, 8);
    try {
        file.Seek(-1, CFile::begin);
        // Reached only if the call above fails to throw. Without this line a missing exception
        // would go unnoticed.
        ADD_FAILURE() << "seek before the start";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::badSeek);
        // The exception arrives as a pointer, and the handler has to release it.
        e->Delete();
    }
    try {
        file.Write("x", 1);
        ADD_FAILURE() << "write to a file opened for reading";
    } catch (CFileException* e) {
        // The exact cause is left open; it just has to be set to something.
        EXPECT_NE(e->m_cause, CFileException::none);
        e->Delete();
    }
    file.Close();
    EXPECT_EQ(file.m_hFile, CFile::hFileNull);
    try {
        CFile missing(Path("missing").c_str(), CFile::modeRead);
        ADD_FAILURE() << "the constructor throws";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        char text[200];
        EXPECT_TRUE(e->GetErrorMessage(text, sizeof text));
        // The message text names the file that could not be opened.
        EXPECT_NE(std::string(text).find("missing"), std::string::npos);
        e->Delete();
    }
}

// Denial modes work between openers that ask for one. While the exclusive opener is there,
// shareDenyWrite is turned away but shareDenyNone gets in; once it has closed, two readers with
// shareDenyWrite get along.
TEST_F(Files, ExclusiveOpenersExcludeTheOthers)
{
    Put("shared", "x");
    CFile first;
    ASSERT_TRUE(first.Open(Path("shared").c_str(), CFile::modeRead | CFile::shareExclusive));
    CFile second;
    CFileException error;
    EXPECT_FALSE(second.Open(Path("shared").c_str(), CFile::modeRead | CFile::shareDenyWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
    EXPECT_TRUE(second.Open(Path("shared").c_str(), CFile::modeRead | CFile::shareDenyNone));
    second.Close();
    first.Close();
    EXPECT_TRUE(second.Open(Path("shared").c_str(), CFile::modeRead | CFile::shareDenyWrite));
    CFile third;
    EXPECT_TRUE(third.Open(Path("shared").c_str(), CFile::modeRead | CFile::shareDenyWrite));
}

TEST_F(Files, StdioTextModeHandlesLineEnds)
{
    {
        CStdioFile out(Path("t.txt").c_str(), CFile::modeWrite | CFile::modeCreate | CFile::typeText);
        out.WriteString("one\r\ntwo\n");
        // A CR that is not followed by LF is data, and text mode must leave it alone.
        out.WriteString("lone\rcr\n");
    }
    EXPECT_EQ(Get("t.txt"), "one\ntwo\nlone\rcr\n");
    {
        CStdioFile out(Path("b.txt").c_str(), CFile::modeWrite | CFile::modeCreate | CFile::typeBinary);
        out.WriteString("one\r\n");
    }
    EXPECT_EQ(Get("b.txt"), "one\r\n");

    // Covers a CR LF end, a bare LF, an empty line and a last line without an end. The empty line
    // must not be taken for the end of the file, and "last" must still be delivered.
    Put("in.txt", "alpha\r\nbeta\n\nlast");
    CStdioFile in(Path("in.txt").c_str(), CFile::modeRead);
    CString line;
    std::vector<std::string> lines;
    while (in.ReadString(line))
        lines.emplace_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"alpha", "beta", "", "last"}));
    in.SeekToBegin();
    char buffer[5];
    // The buffer form stores at most size - 1 characters plus a terminator, so "alpha" is split
    // into "alph" and "a". Unlike the CString form it keeps the line end.
    EXPECT_STREQ(in.ReadString(buffer, sizeof buffer), "alph");
    EXPECT_STREQ(in.ReadString(buffer, sizeof buffer), "a\n") << "CR LF read as LF";
}

TEST(MemFile, GrowsSeeksAndDetaches)
{
    CMemFile file(16);
    file.Write("hello", 5);
    // Seeking past the end is allowed. The write at position 10 makes the length 11 and leaves
    // bytes 5 to 9 as a gap.
    file.Seek(10, CFile::begin);
    file.Write("!", 1);
    EXPECT_EQ(file.GetLength(), 11u);
    file.SeekToBegin();
    char buffer[11];
    // The buffer has room for just the 11 stored bytes, so the request for 20 has to be cut to the
    // length.
    EXPECT_EQ(file.Read(buffer, 20), 11u);
    EXPECT_EQ(std::string(buffer, 11), std::string("hello\0\0\0\0\0!", 11)) << "a gap reads as zeros";
    file.SetLength(2);
    // The position was 11, beyond the new length, and is pulled back to 2.
    EXPECT_EQ(file.GetPosition(), 2u);
    // Hands the memory to the caller, who frees it with std::free, and leaves the file empty.
    BYTE* bytes = file.Detach();
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 2), "he");
    std::free(bytes);
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST(MemFile, AFixedBufferDoesNotGrow)
{
    BYTE buffer[4] = {1, 2, 3, 4};
    CMemFile file(buffer, sizeof buffer);
    EXPECT_EQ(file.GetLength(), 4u);
    file.Write("ab", 2);
    try {
        // Position 2 plus 3 bytes would need 5 of 4. The write is refused before 'd' can reach
        // index 3, which therefore still holds 4.
        file.Write("cde", 3);
        ADD_FAILURE() << "wrote past a fixed buffer";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::diskFull);
        e->Delete();
    }
    EXPECT_EQ(buffer[0], 'a');
    EXPECT_EQ(buffer[3], 4);
}

TEST(Wildcards, MatchWithoutRegardToCase)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // The less obvious rows: "*.*" also takes a name without a dot, "*" takes a leading dot, a
    // star may stand for nothing, and the pattern must use up the whole name, so "*.krs" does not
    // take "a.krs.bak".
    const Case cases[] = {
        {"*.krs", "A.KRS", true},
        {"*.krs", "a.krs.bak", false},
        {"*.*", "noext", true},
        {"*", ".hidden", true},
        {"?.log", "x.LOG", true},
        {"?.log", "xy.log", false},
        {"a*b*c", "AxxBxxC", true},
        {"a*b*c", "axxbxx", false},
        {"exact.TXT", "Exact.txt", true},
        {"", "a", false},
        {"*.", "a.", true},
        {"a**", "a", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WildcardMatchNoCase(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
    }
}

TEST_F(Files, FindFileIgnoresLetterCase)
{
    Put("B.KRS", "12");
    Put("a.krs", "1");
    Put("c.txt", "");
    std::filesystem::create_directory(Path("Sub.krs"));
    CFileFind find;
    std::vector<std::string> names;
    std::vector<bool> directories;
    // FindFile only tells whether there is a match. FindNextFile makes the next match current and
    // returns whether another follows, so the details are read after it, even when it returns
    // FALSE.
    for (BOOL more = find.FindFile((dir + "\\*.krs").c_str()); more;) {
        more = find.FindNextFile();
        names.emplace_back(find.GetFileName());
        directories.push_back(find.IsDirectory() != FALSE);
    }
    // The order ignores letter case as well; by plain byte values "B.KRS" would come before
    // "a.krs".
    EXPECT_EQ(names, (std::vector<std::string>{"a.krs", "B.KRS", "Sub.krs"}));
    EXPECT_EQ(directories, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(find.GetFilePath(), CString((dir + "\\Sub.krs").c_str())) << "the path keeps the pattern's form";

    // Starting a new search on the same object replaces the finished one.
    ASSERT_TRUE(find.FindFile((dir + "/b.krs").c_str()));
    EXPECT_FALSE(find.FindNextFile()) << "the only match is the last";
    EXPECT_EQ(find.GetFileName(), "B.KRS");
    EXPECT_EQ(find.GetLength(), 2u);
    EXPECT_EQ(find.GetFileTitle(), "B");
    CTime written;
    EXPECT_TRUE(find.GetLastWriteTime(written));
    EXPECT_GT(written.GetTime(), 0);

    int dots = 0;
    for (BOOL more = find.FindFile((dir + "/*").c_str()); more;) {
        more = find.FindNextFile();
        if (find.IsDots())
            ++dots;
    }
    EXPECT_EQ(dots, 2);
    EXPECT_FALSE(find.FindFile((dir + "/*.none").c_str()));
    EXPECT_FALSE(find.FindFile((dir + "/missing/*.krs").c_str()));
    find.Close();
    // Close also drops the current match, so no old name is left to read.
    EXPECT_EQ(find.GetFileName(), "");
}

}  // namespace
