// Corriden's registration: the names it lists, its name tables and what it exports.
#include "port/afx/Modules.h"
#include "rules/toolkit/Toolkit.h"
#include "tests/header/HeaderFixture.h"

#include <gmock/gmock.h>

namespace oshdrtest {
namespace {

using testing::ElementsAre;

using CorridenRegistrationTest = HeaderTest;

std::vector<std::string> ListOf(const CStringList& names)
{
    std::vector<std::string> list;
    POSITION position = names.GetHeadPosition();
    while (position != nullptr)
        list.push_back(static_cast<LPCTSTR>(names.GetNext(position)));
    return list;
}

TEST_F(CorridenRegistrationTest, ListsOnlyTheHeaderTranslator)
{
    CStringList names;
    EXPECT_EQ(CallCorridenEnumerate(&names), 1);
    EXPECT_THAT(ListOf(names), ElementsAre("Translate_OS_ERRORLOG_HEADER"));
}

TEST_F(CorridenRegistrationTest, EachLibraryKeepsItsOwnEnumerateFunctions)
{
    CStringList corriden;
    CStringList ambrith;
    CallCorridenEnumerate(&corriden);
    CallAmbrithEnumerate(&ambrith);
    EXPECT_NE(ListOf(corriden), ListOf(ambrith));
}

TEST_F(CorridenRegistrationTest, NameTablesHoldTheirRows)
{
    struct Case {
        DWORD table;
        DWORD entry;
        const char* name;
        DWORD outputs;
    };
    for (const Case& c : {Case{100, 0, "Start of Table", 0},
                          Case{100, 1, "OS_ERRORLOG_HEADER_ExtHdrLength", 0},
                          Case{100, 5, "HARDWARE_SYSTYPE", 1},
                          Case{100, 11, "OS_ERRORLOG_HEADER_NumCPUs", 3},
                          Case{100, 13, "OS_ERRORLOG_HEADER_Reserved1", 0},
                          Case{100, 14, "End of Table", 0},
                          Case{101, 2, "SYSTEM_TYPE", 3},
                          Case{102, 2, "OS_VER_TLV_STRING", 2},
                          Case{103, 2, "SYSTEM_SERIAL_NUMBER", 3},
                          Case{104, 1, "OS_ERRORLOG_TLV_Tag", 0},
                          Case{104, 3, "End of Table", 0}}) {
        DWORD outputs = 99;
        EXPECT_EQ(std::string(LookupName(MakeFieldId(c.table, c.entry), outputs)), c.name);
        EXPECT_EQ(outputs, c.outputs) << c.name;
    }
}

TEST_F(CorridenRegistrationTest, LookupPastATablesEndIsRefused)
{
    for (const auto& [table, entry] : {std::pair<DWORD, DWORD>{100, 15}, {101, 4}, {104, 4}, {103, 0xFFFF}}) {
        DWORD outputs = 99;
        EXPECT_EQ(std::string(LookupName(MakeFieldId(table, entry), outputs)), "") << table << ":" << entry;
        EXPECT_EQ(outputs, 99u);
    }
}

TEST_F(CorridenRegistrationTest, StringTableHoldsEveryNumberOfItsRange)
{
    ResourceModuleScope corriden(ModuleHandleOf(reinterpret_cast<const void*>(&Translate_OS_ERRORLOG_HEADER)));
    for (UINT id = 6500; id <= 6532; ++id) {
        CString text;
        EXPECT_TRUE(text.LoadString(id)) << id;
    }
    CString label;
    label.LoadString(6508);
    EXPECT_EQ(std::string(label), "Operating System");
}

TEST_F(CorridenRegistrationTest, OnlyTheEntryPointsAreExported)
{
    for (const char* name : {"EnumerateFunctions",
                             "Translate_OS_ERRORLOG_HEADER",
                             "Translate_DSR_TLV",
                             "Translate_OS_VER_TLV",
                             "Translate_SERIAL_NUMBER_TLV",
                             "Translate_DDR_TLV",
                             "GetHWType",
                             "SetHWType"}) {
        EXPECT_NE(CorridenSymbol(name), nullptr) << name;
    }
    for (const char* name :
         {"_Z21ChooseEntryTranslatorRK16EntryDispatchKey", "_Z22RegisterCorridenTablesv", "_Z14CorridenModulev"}) {
        void* symbol = CorridenSymbol(name);
        EXPECT_EQ(symbol, nullptr) << name;
    }
}

}  // namespace
}  // namespace oshdrtest
