// The rule toolkit: AddILV, the name-table registry, bit-field extraction, translator lookup and
// Ambrith's registration.
#include "port/afx/Modules.h"
#include "rules/toolkit/Ambrith.h"
#include "tests/toolkit/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <bit>

using namespace toolkit_test;

namespace {

// Labels of the test program's own table: the program is the current module while tests run.
const ModuleString kTestStrings[] = {{9100, "IDPNSE-%d"}, {9101, "Plain Label"}, {9102, "Rate 100%"}};
const ModuleStringTable g_testStrings(kTestStrings);

class ToolkitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        CStringList names;
        EnumerateFunctions(&names);
    }
};

struct NumberCase {
    const char* what;
    int (*add)(CEvtInfo&, CField::OUTFORMAT);
    CField::OUTFORMAT format;
    const char* text;
    int width;
};

template <class V, V value>
int AddValue(CEvtInfo& info, CField::OUTFORMAT format)
{
    return AddILV(info, 0, 0, 0, value, CString(), format);
}

TEST_F(ToolkitTest, AddILVMakesTheTextOfEveryNumericKindAndFormat)
{
    const NumberCase cases[] = {
        {"DWORD 31 hex", AddValue<DWORD, 31>, CField::HEX, "    0x1f", 4},
        {"DWORD 0 hex has no prefix", AddValue<DWORD, 0>, CField::HEX, "       0", 4},
        {"DWORD 8 octal", AddValue<DWORD, 8>, CField::OCTAL, "         010", 4},
        {"DWORD all ones decimal is signed", AddValue<DWORD, 0xFFFFFFFF>, CField::DECIMAL, "-1", 4},
        {"DWORD 3 makes no text: reads as the value", AddValue<DWORD, 5>, static_cast<CField::OUTFORMAT>(3), "5", 4},
        {"DWORD text unchanged makes none: reads as the value", AddValue<DWORD, 5>, CField::TEXT, "5", 4},
        {"WORD 31 hex", AddValue<WORD, 31>, CField::HEX, "0x1f", 2},
        {"WORD 8 octal", AddValue<WORD, 8>, CField::OCTAL, "   010", 2},
        {"WORD decimal", AddValue<WORD, 65535>, CField::DECIMAL, "65535", 2},
        {"int -1 hex", AddValue<int, -1>, CField::HEX, "0xffffffff", 4},
        {"int -5 decimal", AddValue<int, -5>, CField::DECIMAL, "-5", 4},
        {"int 8 octal", AddValue<int, 8>, CField::OCTAL, "         010", 4},
        {"int 5 makes no text: reads as the value", AddValue<int, 5>, static_cast<CField::OUTFORMAT>(5), "5", 4},
        {"64-bit 31 hex", AddValue<ULONGLONG, 31>, CField::HEX, "            0x1f", 8},
        {"64-bit decimal", AddValue<ULONGLONG, 0x100000000ull>, CField::DECIMAL, "4294967296", 8},
        {"64-bit 8 octal", AddValue<ULONGLONG, 8>, CField::OCTAL, "                     010", 8},
    };
    for (const NumberCase& c : cases) {
        CEvtInfo info;
        EXPECT_EQ(c.add(info, c.format), 1) << c.what;
        const auto fields = DisplayFields(info);
        ASSERT_EQ(fields.size(), 1u) << c.what;
        EXPECT_EQ(fields[0].text, c.text) << c.what;
        EXPECT_EQ(fields[0].width, c.width) << c.what;
    }
}

TEST_F(ToolkitTest, AddILVKeepsAGivenTextAndStringValues)
{
    CEvtInfo info;
    EXPECT_EQ(AddILV(info, 0, 0, 0, DWORD{31}, CString("thirty-one"), CField::HEX), 1);
    EXPECT_EQ(AddILV(info, 0, 0, 0, CString("value"), CString(), CField::HEX), 1);
    EXPECT_EQ(AddILV(info, 9101, 0, 0, CTime(16), CString("then"), CField::TEXT), 1);
    const auto fields = DisplayFields(info);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].text, "thirty-one");
    EXPECT_EQ(fields[0].number, 31u);
    EXPECT_EQ(fields[1].text, "value");
    EXPECT_EQ(fields[1].kind, CField::KIND_STRING);
    EXPECT_EQ(fields[2].kind, CField::KIND_TIME);
    EXPECT_EQ(fields[2].text, "then");
    EXPECT_EQ(fields[2].label, "Plain Label");
}

TEST_F(ToolkitTest, OnlyTheDwordFormTreatsDeadBeefAsAbsent)
{
    CEvtInfo info;
    EXPECT_EQ(AddILV(info, 0, 0, 0, DWORD{0xDEADBEEF}, CString(), CField::HEX), 1);
    EXPECT_TRUE(DisplayFields(info).empty());
    EXPECT_EQ(AddILV(info, 0, 0, 0, static_cast<int>(0xDEADBEEF), CString(), CField::HEX), 1);
    EXPECT_EQ(AddILV(info, 0, 0, 0, ULONGLONG{0xDEADBEEF}, CString(), CField::HEX), 1);
    const auto fields = DisplayFields(info);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].text, "0xdeadbeef");
    EXPECT_EQ(fields[1].text, "      0xdeadbeef");
}

TEST_F(ToolkitTest, AddILVLabelsIdsAndNames)
{
    CEvtInfo info;
    EXPECT_EQ(AddILV(info, 9100, 0, 2, DWORD{1}, CString(), CField::TEXT), 1);      // '%' formatted
    EXPECT_EQ(AddILV(info, 9101, 0, 2, DWORD{1}, CString(), CField::TEXT), 1);      // no '%'
    EXPECT_EQ(AddILV(info, 4800, 16, 0x13, DWORD{1}, CString(), CField::TEXT), 1);  // Ambrith's label, table 0
    EXPECT_EQ(AddILV(info, 0, MakeFieldId(999, 1), 0, DWORD{1}, CString(), CField::TEXT), 1);  // no table
    EXPECT_EQ(AddILV(info, 9102, 0, 4, DWORD{1}, CString(), CField::TEXT), 1);
    const auto fields = DisplayFields(info);
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[0].label, "IDPNSE-2");
    EXPECT_EQ(fields[1].label, "Plain Label");
    EXPECT_EQ(fields[2].label, "Record Number");
    EXPECT_EQ(fields[2].id, 16u | 3u);
    EXPECT_EQ(fields[2].name, "Record_Number");
    EXPECT_EQ(fields[2].outputs, 10u);
    EXPECT_EQ(fields[3].name, "");
    EXPECT_EQ(fields[3].outputs, 0u);
    EXPECT_EQ(fields[4].label.rfind("Rate 100", 0), 0u);  // a lone '%' is the formatter's to render
}

TEST_F(ToolkitTest, NameTablesAreLookedUpByNumberAndFormattedWithTheInstance)
{
    static FIELD_DATA first[] = {{"Start of Table", 0}, {"First", 1}, {"End of Table", 0}};
    static FIELD_DATA second[] = {{"Start of Table", 0}, {"CPU%d_Reg", 9}, {"End of Table", 0}};
    SetNameArray(65, first);
    SetNameArray(65, second);
    DWORD outputs = 77;
    EXPECT_EQ(std::string(LookupName(MakeFieldId(65, 1) | 3, outputs)), "CPU3_Reg");
    EXPECT_EQ(outputs, 9u);

    outputs = 77;
    EXPECT_EQ(std::string(LookupName(MakeFieldId(6, 1) | 3, outputs)), "Uncorrectable_Flags");
    EXPECT_EQ(outputs, 3u);
    EXPECT_EQ(std::string(LookupName(MakeFieldId(11, 12), outputs)), "ModuleSerialNumber");

    outputs = 77;
    EXPECT_EQ(std::string(LookupName(MakeFieldId(998, 1), outputs)), "");
    EXPECT_EQ(outputs, 77u);
    // Ambrith's tables know their length: the id after the system-error table's last row has no name.
    EXPECT_EQ(std::string(LookupName(MakeFieldId(10, 4), outputs)), "WatchdogExpiration");
    outputs = 77;
    EXPECT_EQ(std::string(LookupName(MakeFieldId(10, 5), outputs)), "");
    EXPECT_EQ(outputs, 77u);
}

TEST_F(ToolkitTest, EnumerateFunctionsListsAmbrithsTranslatorsInOrder)
{
    CStringList names;
    EXPECT_EQ(EnumerateFunctions(&names), 1);
    std::vector<std::string> listed;
    for (POSITION p = names.GetHeadPosition(); p != nullptr;)
        listed.push_back(static_cast<const char*>(names.GetNext(p)));
    EXPECT_EQ(listed,
              (std::vector<std::string>{"TranslateCorrectableError",
                                        "TranslateUncorrectableError",
                                        "TranslateHeader",
                                        "TranslateHexDump",
                                        "TranslateStringDump"}));
    DWORD outputs = 0;
    EXPECT_EQ(std::string(LookupName(272, outputs)), "EndPkt");
}

struct SlamCase {
    ULONGLONG value;
    ULONGLONG mask;
    ULONGLONG gathered;
    int bytes;
};

TEST(BitSlamTest, GathersMaskedBitsAndRoundsTheWidth)
{
    const SlamCase cases[] = {
        {0b1011, 0b1010, 0b11, 1},
        {0xFFFF, 0, 0, 1},
        {~0ull, 0xFF, 0xFF, 1},
        {~0ull, 0x1FF, 0x1FF, 2},
        {~0ull, 0x1FFFF, 0x1FFFF, 4},    // 17 bits
        {~0ull, 0xFFFFFF, 0xFFFFFF, 4},  // 24 bits: 3 bytes rounded up
        {~0ull, 0x1FFFFFFFFull, 0x1FFFFFFFFull, 8},
        {0x8000000000000001ull, ~0ull, 0x8000000000000001ull, 8},
        {0xF0, 0xF0F0, 0xF, 1},
    };
    for (const SlamCase& c : cases) {
        int bytes = -1;
        EXPECT_EQ(bitslam(c.value, c.mask, bytes), c.gathered) << std::hex << c.mask;
        EXPECT_EQ(bytes, c.bytes) << std::hex << c.mask;
    }
}

TEST(BitSlamTest, UnslamSpreadsLowBitsOverTheMaskAndInvertsSlam)
{
    EXPECT_EQ(bitunslam(0b1010, 0b11), 0b1010u);
    EXPECT_EQ(bitunslam(0xF0F0, ~0ull), 0xF0F0u);
    EXPECT_EQ(bitunslam(0b1, 0b110), 0u);  // value bits past the mask's count are dropped
    EXPECT_EQ(bitunslam(0, ~0ull), 0u);
    const ULONGLONG masks[] = {0x1, 0xF0F0, 0x8000000000000001ull, 0x00FF00FF00FF00FFull};
    for (ULONGLONG mask : masks) {
        const int n = std::popcount(mask);
        const ULONGLONG all = n == 64 ? ~0ull : (1ull << n) - 1;
        int bytes = 0;
        EXPECT_EQ(bitslam(bitunslam(mask, 0x5A5A5A5A5A5A5A5Aull), mask, bytes), 0x5A5A5A5A5A5A5A5Aull & all);
    }
}

TEST(TranslatorLookupTest, FallsBackToTheHexDumpAndRaisesWithoutIt)
{
    AmbrithMap map;
    EXPECT_EQ(GetAddressFromMap(map.Map(), "TranslateStringDump"), &TranslateStringDump);
    EXPECT_EQ(GetAddressFromMap(map.Map(), "Translate_NOT_LISTED"), &TranslateHexDump);
    EXPECT_EQ(GetAddressFromMap(map.Map(), ""), &TranslateHexDump);
    EXPECT_EQ(GetAddressFromMap(map.Map(), "translatestringdump"), &TranslateHexDump);

    map.Remove("TranslateHexDump");
    try {
        GetAddressFromMap(map.Map(), "Foo");
        ADD_FAILURE() << "no exception";
    } catch (const CString& message) {
        EXPECT_EQ(std::string(message), "GetAddressFromMap: Could not locate function Foo or TranslateHexDump!");
    }
    EXPECT_THROW(GetAddressFromMap(nullptr, "TranslateHexDump"), CString);
}

}  // namespace
