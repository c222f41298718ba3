/*
 * Checks message texts taken from PE module images, first in the parser behind FindImageMessage
 * and then through LoadLibrary, FormatMessage and FreeLibrary. MessageModuleImage builds the
 * images in memory, so the tests can cut them or overwrite chosen fields. The parser returns an
 * error code and fills a string, while the Win32 calls return a length or handle and set the last
 * error. The MessageFiles fixture installs images in the messages directory, where modules are
 * looked up by file name.
 */
#include "MessageModuleImage.h"
#include "Win32TestRoot.h"
#include "port/win32/LastError.h"
#include "port/win32/MessageFiles.h"
#include "port/win32/PeMessageTable.h"
#include "port/win32/System.h"
#include "port/win32/WinError.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// The ids form three separate runs, and the second message is stored as Unicode among ANSI ones.
// The entry with the highest id has to stay last, because the test with cut images relies on its
// text lying at the end.
const std::vector<TestMessage> eventMessages = {
    {1, "Disk %1 failed.\r\n"},
    {2, "Driver %1 reported %2.\r\n", true},
    {3, "Access %%1538 denied\r\n"},
    {1538, "Write%0"},
    {0xC0000005u, "High bits %1\r\n"},
};

// An argument array as the home's callers pass it, cast to va_list*.
va_list* Arguments(const char** strings)
{
    // With FORMAT_MESSAGE_ARGUMENT_ARRAY the parameter is really an array of string pointers, so
    // the cast changes the type alone. The arrays here end with a null pointer, which marks where
    // the inserts stop.
    return reinterpret_cast<va_list*>(const_cast<char**>(strings));
}

// Looks a message up in an exact-size copy of the image, so that a read past its end is caught.
DWORD FindInCopy(const std::vector<BYTE>& image, size_t length, DWORD id, std::string& text)
{
    // A length of 0 still allocates one byte to point at, but 0 is what the parser is told.
    std::unique_ptr<BYTE[]> copy(new BYTE[length == 0 ? 1 : length]);
    if (length != 0)
        std::memcpy(copy.get(), image.data(), length);
    return FindImageMessage({copy.get(), length}, id, 0, text);
}

TEST(PeMessageTable, FindsAnsiAndUnicodeEntriesInEveryBlock)
{
    const auto image = MessageModuleImage::Build(eventMessages);
    std::string text;
    ASSERT_EQ(FindInCopy(image, image.size(), 1, text), ERROR_SUCCESS);
    EXPECT_EQ(text, "Disk %1 failed.\r\n");
    ASSERT_EQ(FindInCopy(image, image.size(), 2, text), ERROR_SUCCESS);
    EXPECT_EQ(text, "Driver %1 reported %2.\r\n");
    ASSERT_EQ(FindInCopy(image, image.size(), 1538, text), ERROR_SUCCESS);
    EXPECT_EQ(text, "Write%0");
    ASSERT_EQ(FindInCopy(image, image.size(), 0xC0000005u, text), ERROR_SUCCESS);
    EXPECT_EQ(text, "High bits %1\r\n");
    // Both ids lie in the gap between the first two blocks. 5 also equals the low 16 bits of
    // 0xC0000005, so it would be found if ids were not compared in full.
    EXPECT_EQ(FindInCopy(image, image.size(), 4, text), ERROR_MR_MID_NOT_FOUND);
    EXPECT_EQ(FindInCopy(image, image.size(), 5, text), ERROR_MR_MID_NOT_FOUND);
}

TEST(PeMessageTable, AMessageThatRunsToTheEndOfTheResourceStopsThere)
{
    // Both encodings are tried because each has its own way of finding the end of a text, and each
    // must stop at the end of the resource.
    for (bool unicode : {false, true}) {
        const auto image =
            MessageModuleImage::Build({{7, "first\r\n"}, {8, "no terminator here", unicode}}, {0x0409, true});
        std::string text;
        ASSERT_EQ(FindInCopy(image, image.size(), 8, text), ERROR_SUCCESS);
        EXPECT_EQ(text, "no terminator here");
    }
}

TEST(PeMessageTable, LanguagesAreChosenAsAsked)
{
    // The image holds language 0x0407 alone. Language 0 accepts what is there, whereas a language
    // asked for by number is not replaced by another.
    const auto image = MessageModuleImage::Build({{1, "neutral?"}}, {0x0407});
    std::string text;
    EXPECT_EQ(FindImageMessage(image, 1, 0, text), ERROR_SUCCESS);  // the only language there is
    EXPECT_EQ(FindImageMessage(image, 1, 0x0407, text), ERROR_SUCCESS);
    EXPECT_EQ(FindImageMessage(image, 1, 0x0409, text), ERROR_RESOURCE_LANG_NOT_FOUND);
}

TEST(PeMessageTable, ACutImageGivesAnErrorAndNothingElse)
{
    const auto image = MessageModuleImage::Build(eventMessages);
    for (size_t length = 0; length < image.size(); ++length) {
        std::string text;
        // A success is accepted only if the text found is the beginning of the real one, which is
        // what rfind(text, 0) == 0 tests. Otherwise the result must be one of the listed resource
        // errors.
        const DWORD result = FindInCopy(image, length, 0xC0000005u, text);
        // The last message lies at the end: any cut loses it or part of it.
        if (result == ERROR_SUCCESS)
            EXPECT_EQ(std::string("High bits %1\r\n").rfind(text, 0), 0u) << length;
        else
            EXPECT_TRUE(result == ERROR_RESOURCE_DATA_NOT_FOUND || result == ERROR_RESOURCE_TYPE_NOT_FOUND ||
                        result == ERROR_RESOURCE_NAME_NOT_FOUND || result == ERROR_RESOURCE_LANG_NOT_FOUND ||
                        result == ERROR_MR_MID_NOT_FOUND)
                << length << ": " << result;
    }
}

// Overwrites one field at a time along the path from the file header to the message entries, and
// expects the error that belongs to that stage.
TEST(PeMessageTable, MalformedFieldsAreRefused)
{
    const auto good = MessageModuleImage::Build(eventMessages);  // three blocks: 1-3, 1538, 0xC0000005
    // The file header starts at 0x44 and takes 20 bytes, so the optional header starts at 0x58.
    // Its directory count is at 92 and the 8-byte directories follow at 96. Resources are number
    // 2, at 96 + 16, so a count of 2 leaves them out.
    const size_t optional = 0x44 + 20;
    const size_t rsrc = 0x200;
    // Three directory levels of 24 bytes each (a 16-byte header and one 8-byte entry) start at 0,
    // 0x18 and 0x30. The 16-byte data entry follows at 0x48, and the message table at 0x58.
    const size_t table = rsrc + 0x58;
    // The table starts with a 4-byte block count and three 12-byte blocks, so the entry of message
    // 1 is at table + 40, which is 0x280 in the file.
    const size_t firstEntry = table + 4 + 12 * 3;
    struct Damage {
        size_t offset;
        DWORD value;
        DWORD expected;
        const char* what;
    };
    // In a directory entry the high bit marks a subdirectory: clearing it at the name level or
    // setting it at the language level breaks the tree. The last row damages the third block, the
    // one that covers the id looked up.
    const Damage damages[] = {
        {0x3C, 0xFFFFFFF0u, ERROR_RESOURCE_DATA_NOT_FOUND, "e_lfanew beyond the file"},
        {0x44 + 2, 0xFFFF, ERROR_RESOURCE_DATA_NOT_FOUND, "more sections than the file holds"},
        {optional + 92, 2, ERROR_RESOURCE_DATA_NOT_FOUND, "no resource directory entry"},
        {optional + 96 + 16, 0x7FFF0000u, ERROR_RESOURCE_DATA_NOT_FOUND, "resources outside every section"},
        {rsrc + 16, 6, ERROR_RESOURCE_TYPE_NOT_FOUND, "a string table only"},
        {rsrc + 0x18 + 20, 0x40, ERROR_RESOURCE_NAME_NOT_FOUND, "the name entry is no directory"},
        {rsrc + 0x30 + 20, 0x80000000u | 0x18, ERROR_RESOURCE_LANG_NOT_FOUND, "the language entry is a directory"},
        {rsrc + 0x48, 0x7FFFFFFFu, ERROR_MR_MID_NOT_FOUND, "message data outside the image"},
        {table, 0, ERROR_MR_MID_NOT_FOUND, "no blocks"},
        {table + 4 + 12 * 2 + 8, 0xFFFFFF00u, ERROR_MR_MID_NOT_FOUND, "entries beyond the table"},
    };
    for (const auto& d : damages) {
        // Each case starts from an undamaged copy, so that one fault cannot hide another.
        auto image = good;
        MessageModuleImage::Put32(image, d.offset, d.value);
        std::string text;
        EXPECT_EQ(FindInCopy(image, image.size(), 0xC0000005u, text), d.expected) << d.what;
    }
    // An entry length of 0 would never end a walk through the block.
    auto image = good;
    MessageModuleImage::Put16(image, firstEntry, 0);
    std::string text;
    // Looking for 3 has to walk over the damaged entry, and looking for 1 lands on it. Both must
    // give up.
    EXPECT_EQ(FindInCopy(image, image.size(), 3, text), ERROR_MR_MID_NOT_FOUND);
    EXPECT_EQ(FindInCopy(image, image.size(), 1, text), ERROR_MR_MID_NOT_FOUND);
}

TEST(PeMessageTable, HoldsAgainstRandomDamage)
{
    const auto good = MessageModuleImage::Build(eventMessages);
    // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
    std::mt19937 random(5);
    for (int round = 0; round < 4000; ++round) {
        auto image = good;
        for (int flips = 1 + static_cast<int>(random() % 4); flips > 0; --flips)
            image[random() % image.size()] = static_cast<BYTE>(random());
        std::string text;
        // Results are ignored, since random damage may or may not hit the message. What counts is
        // that each lookup returns without reading outside its copy, which may also be up to 7
        // bytes short.
        for (DWORD id : {1u, 2u, 1538u, 0xC0000005u})
            FindInCopy(image, image.size() - random() % 8, id, text);
    }
}

class MessageFiles : public Win32TestRoot {
protected:
    // Writes an image under the messages directory of the fixture's state, keeping the letter case
    // of the name.
    void Install(const std::string& name, const std::vector<BYTE>& image)
    {
        WriteFile(State("messages/" + name), std::string(image.begin(), image.end()));
    }
};

TEST_F(MessageFiles, FormatsAnEventMessageFromTheRegisteredPath)
{
    Install("IoLogMsg.DLL", MessageModuleImage::Build(eventMessages));
    char path[512];
    // The result is the length needed, so a value below the buffer size means that the path was
    // not cut.
    ASSERT_LT(ExpandEnvironmentStringsA("%SystemRoot%\\System32\\iologmsg.dll", path, sizeof path), sizeof path);
    // The installed file is spelled "IoLogMsg.DLL", so this shows that the directories of the path
    // are dropped and letter case is ignored.
    HMODULE module = LoadLibraryA(path);
    ASSERT_NE(module, nullptr) << GetLastError();

    const char* strings[] = {"0", nullptr};
    char buffer[1024];
    const DWORD flags = FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_ARGUMENT_ARRAY;
    // "Disk 0 failed." is 14 characters and CR LF makes 16; the terminator is not counted.
    ASSERT_EQ(FormatMessageA(flags, module, 1, 0, buffer, sizeof buffer, Arguments(strings)), 16u);
    EXPECT_STREQ(buffer, "Disk 0 failed.\r\n");
    // More inserts cited than given, and no strings at all.
    ASSERT_NE(FormatMessageA(flags, module, 2, 0, buffer, sizeof buffer, Arguments(strings)), 0u);
    // The null after "0" ends the inserts, so %2 stays as written instead of being read from
    // beyond the array.
    EXPECT_STREQ(buffer, "Driver 0 reported %2.\r\n");
    const char* none[] = {nullptr};
    ASSERT_NE(FormatMessageA(flags, module, 0xC0000005u, 0, buffer, sizeof buffer, Arguments(none)), 0u);
    EXPECT_STREQ(buffer, "High bits %1\r\n");
    ASSERT_NE(FormatMessageA(flags, module, 3, 0, buffer, sizeof buffer, Arguments(none)), 0u);
    // The double percent sign is not shortened to one, so the parameter number can still be
    // recognised in the result.
    EXPECT_STREQ(buffer, "Access %%1538 denied\r\n");
    // "%0" ends the message without a line end and is not copied, which leaves 5 characters.
    ASSERT_EQ(FormatMessageA(flags, module, 1538, 0, buffer, sizeof buffer, Arguments(none)), 5u);
    EXPECT_STREQ(buffer, "Write");

    EXPECT_EQ(FormatMessageA(flags, module, 99, 0, buffer, sizeof buffer, Arguments(none)), 0u);
    EXPECT_EQ(GetLastError(), ERROR_MR_MID_NOT_FOUND);
    // The text needs 16 characters and a terminator. One too few fails the whole call instead of
    // cutting the text.
    EXPECT_EQ(FormatMessageA(flags, module, 1, 0, buffer, 16, Arguments(strings)), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);

    char* allocated = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument is the address of a pointer to fill
    // in, hence the cast. The caller owns the result and frees it with LocalFree, which returns
    // null on success.
    ASSERT_EQ(FormatMessageA(flags | FORMAT_MESSAGE_ALLOCATE_BUFFER,
                             module,
                             1,
                             0,
                             reinterpret_cast<LPSTR>(&allocated),
                             0,
                             Arguments(strings)),
              16u);
    EXPECT_STREQ(allocated, "Disk 0 failed.\r\n");
    EXPECT_EQ(LocalFree(allocated), nullptr);

    ASSERT_GT(GetModuleFileNameA(module, buffer, sizeof buffer), 0u);
    // Reports the file really loaded, not the path that was asked for.
    EXPECT_EQ(std::string(buffer), State("messages/IoLogMsg.DLL"));
    EXPECT_TRUE(FreeLibrary(module));
    // A freed handle is recognised as such, both here and by FormatMessageA below.
    EXPECT_FALSE(FreeLibrary(module));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(FormatMessageA(flags, module, 1, 0, buffer, sizeof buffer, Arguments(strings)), 0u);
}

TEST_F(MessageFiles, SystemMessagesAreTheErrorTexts)
{
    char buffer[256];
    ASSERT_GT(
        FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_ACCESS_DENIED, 0, buffer, sizeof buffer, nullptr),
        0u);
    EXPECT_STREQ(buffer, "Access is denied.\r\n");
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 0xC0000005u, 0, buffer, sizeof buffer, nullptr), 0u);
    EXPECT_EQ(GetLastError(), ERROR_MR_MID_NOT_FOUND);
    // A module without the message falls back to the system's when both are asked for.
    Install("empty.dll", MessageModuleImage::Build({{100, "only this"}}));
    HMODULE module = LoadLibraryExA("empty.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    ASSERT_GT(FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM,
                             module,
                             ERROR_FILE_NOT_FOUND,
                             0,
                             buffer,
                             sizeof buffer,
                             nullptr),
              0u);
    EXPECT_STREQ(buffer, "The system cannot find the file specified.\r\n");
    FreeLibrary(module);
}

TEST_F(MessageFiles, NamesThatCouldReachOutsideFindNothing)
{
    Install("good.dll", MessageModuleImage::Build(eventMessages));
    WriteFile(root + "/state/outside.dll", "MZ");
    // None of these leaves a usable file name: they are empty, consist of dots, contain a control
    // character or end in a separator.
    for (const char* name : {"", "..", ".", "C:\\WINNT\\..", "bad\x01name.dll", "messages/"}) {
        EXPECT_EQ(LoadLibraryA(name), nullptr) << name;
        EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    }
    // Only the file name of a path counts: it is looked for in the messages directory alone.
    EXPECT_EQ(LoadLibraryA((root + "/state/outside.dll").c_str()), nullptr);
    // Both kinds of separator are understood, and what follows the last one is matched without
    // regard to case.
    HMODULE module = LoadLibraryA("/etc/../somewhere\\else/GOOD.DLL");
    EXPECT_NE(module, nullptr);
    FreeLibrary(module);
}

TEST_F(MessageFiles, ACutOrForeignFileGivesAnErrorCode)
{
    const auto image = MessageModuleImage::Build(eventMessages);
    // Half of the image still has its headers, so it loads and the damage shows when a message is
    // looked up. The text file is refused on loading.
    Install("cut.dll", std::vector<BYTE>(image.begin(), image.begin() + static_cast<long>(image.size() / 2)));
    Install("text.dll", std::vector<BYTE>{'h', 'e', 'l', 'l', 'o'});
    HMODULE cut = LoadLibraryA("cut.dll");
    ASSERT_NE(cut, nullptr);
    const char* none[] = {nullptr};
    // The preset text shows that a failed call leaves the buffer as it was.
    char buffer[64] = "untouched";
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_ARGUMENT_ARRAY,
                             cut,
                             1,
                             0,
                             buffer,
                             sizeof buffer,
                             Arguments(none)),
              0u);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_DATA_NOT_FOUND);  // the cut falls before the resource section
    EXPECT_STREQ(buffer, "untouched");
    FreeLibrary(cut);
    EXPECT_EQ(LoadLibraryA("text.dll"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_BAD_EXE_FORMAT);
}

TEST_F(MessageFiles, ABufferOfNoSizeTakesNothing)
{
    // An empty message has length 0, so success and failure return the same number. The canary
    // tells them apart: without room for a terminator nothing is written, and with one byte the
    // terminator is.
    Install("empty.dll", MessageModuleImage::Build({{5, ""}}));
    HMODULE module = LoadLibraryA("EMPTY.DLL");
    ASSERT_NE(module, nullptr);
    char canary = 'c';
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE, module, 5, 0, &canary, 0, nullptr), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(canary, 'c');
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE, module, 5, 0, &canary, 1, nullptr), 0u);
    EXPECT_EQ(canary, '\0');
    FreeLibrary(module);
}

TEST_F(MessageFiles, AReplacedFileIsReadAgain)
{
    Install("swap.dll", MessageModuleImage::Build({{1, "old"}}));
    HMODULE first = LoadLibraryA("swap.dll");
    char buffer[64];
    ASSERT_GT(FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE, first, 1, 0, buffer, sizeof buffer, nullptr), 0u);
    EXPECT_STREQ(buffer, "old");
    Install("swap.dll", MessageModuleImage::Build({{1, "new text"}}));
    // The first module is still loaded here, so its bytes must not be handed out again for the
    // same name.
    HMODULE second = LoadLibraryA("swap.dll");
    ASSERT_GT(FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE, second, 1, 0, buffer, sizeof buffer, nullptr), 0u);
    EXPECT_STREQ(buffer, "new text");
    // A module loaded before keeps the bytes it was loaded with.
    ASSERT_GT(FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE, first, 1, 0, buffer, sizeof buffer, nullptr), 0u);
    EXPECT_STREQ(buffer, "old");
    // Each load gave its own handle, and each is freed once.
    FreeLibrary(first);
    FreeLibrary(second);
}

}  // namespace
