#include "port/translation/TransRegistry.h"
#include "port/win32/Registry.h"
#include "tests/translation/TranslationTestRoot.h"

#include <gtest/gtest.h>

using TransRegistryTest = TranslationTestRoot;

TEST_F(TransRegistryTest, ValuesAreKeptUnderTheLibrarysKey)
{
    DWORD value = 77;
    CString text("unchanged");
    EXPECT_EQ(RegGetDWORD("TextOutWinOpts"), 0u);
    EXPECT_FALSE(RegGetSpecDWORD("TextOutWinOpts", &value));
    EXPECT_EQ(value, 77u);
    EXPECT_FALSE(RegGetString("TextOutWinFontName", &text));
    EXPECT_EQ(text, CString("unchanged"));

    EXPECT_TRUE(RegSetDWORD("TextOutWinOpts", 220));
    EXPECT_TRUE(RegSetDWORD("TxtWin00001000L", 0));
    EXPECT_TRUE(RegSetString("TextOutWinFontName", "Courier New"));
    EXPECT_EQ(RegGetDWORD("TextOutWinOpts"), 220u);
    EXPECT_TRUE(RegGetSpecDWORD("TxtWin00001000L", &value));
    EXPECT_EQ(value, 0u);
    EXPECT_TRUE(RegGetString("TextOutWinFontName", &text));
    EXPECT_EQ(text, CString("Courier New"));

    // A value of the other type is not there for the reader.
    EXPECT_EQ(RegGetDWORD("TextOutWinFontName"), 0u);
    EXPECT_FALSE(RegGetString("TextOutWinOpts", &text));

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orsival\\Sorvik NT\\Translation", 0, KEY_READ, &key), 0);
    DWORD type = 0;
    DWORD stored = 0;
    DWORD size = sizeof stored;
    EXPECT_EQ(RegQueryValueExA(key, "TextOutWinOpts", nullptr, &type, reinterpret_cast<BYTE*>(&stored), &size), 0);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(stored, 220u);
    RegCloseKey(key);
}
