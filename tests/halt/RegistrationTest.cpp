// Tessaly as the translation library loads it: what EnumerateFunctions lists and registers, and the
// string table it carries.
#include "tests/halt/TessalyFixture.h"

#include "port/afx/Modules.h"
#include "port/translation/TransHelpers.h"
#include "rules/halt/TessalyModule.h"
#include "rules/kestral/shared/KestralTexts.h"
#include "rules/toolkit/Toolkit.h"
#include "rules/zv6/decoders/Zv6Texts.h"

#include <gmock/gmock.h>

#include <map>
#include <span>

namespace tessalytest {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(TessalyRegistrationTest, EnumerateFunctionsListsTheSixNamesInOrderAndReturnsOne)
{
    CRuleLoader& rules = Rules();
    for (const CString& problem : rules.GetProblems())
        EXPECT_THAT(std::string(problem), Not(HasSubstr("Tessaly")));
    void* enumerate =
        dlsym(dlopen((RulesDirectory() + "/libTessaly.so").c_str(), RTLD_NOW | RTLD_NOLOAD), "EnumerateFunctions");
    ASSERT_NE(enumerate, nullptr);
    const HINSTANCE caller = AfxGetResourceHandle();
    CStringList names;
    EXPECT_EQ(reinterpret_cast<int (*)(CStringList*)>(enumerate)(&names), 1);
    EXPECT_EQ(AfxGetResourceHandle(), caller);
    const struct {
        const char* name;
        StructureTranslator* linked;
    } kListed[] = {
        {"Translate_DEHALT_ENTRY", &Translate_DEHALT_ENTRY},
        {"Translate_DEHALT_QK6_ENTRY", &Translate_DEHALT_QK6_ENTRY},
        {"Translate_DEH_MEMORY_SUBPKT", &Translate_DEH_MEMORY_SUBPKT},
        {"Translate_DEH_QKIOP_SUBPKT", &Translate_DEH_QKIOP_SUBPKT},
        {"Translate_DEHalt_ZV6_Logout_Frame", &Translate_DEHalt_ZV6_Logout_Frame},
        {"Translate_DEH_QKEP_QK5_SUBPACKET", &Translate_DEH_QKEP_QK5_SUBPACKET},
    };
    ASSERT_EQ(names.GetCount(), static_cast<int>(std::size(kListed)));
    POSITION position = names.GetHeadPosition();
    for (const auto& listed : kListed) {
        EXPECT_EQ(std::string(names.GetNext(position)), listed.name);
        void* address = nullptr;
        ASSERT_TRUE(rules.GetMap().Lookup(listed.name, address)) << listed.name;
        EXPECT_EQ(address, reinterpret_cast<void*>(listed.linked));
    }
    void* address = nullptr;
    EXPECT_FALSE(rules.GetMap().Lookup("Translate_CA_SYS12_DEH_FRAME_HEADER", address));
    EXPECT_FALSE(rules.GetMap().Lookup("Translate_MCK_QKESR_DEH_DSOURCE", address));
}

TEST(TessalyRegistrationTest, EveryTableEndsAtItsLastRow)
{
    Rules();
    const struct {
        DWORD table;
        DWORD rows;
    } kTables[] = {{260, 2}, {261, 2},  {262, 6},  {263, 5},  {264, 7},  {265, 34}, {266, 15}, {267, 6},
                   {268, 6}, {269, 24}, {270, 6},  {271, 6},  {272, 15}, {273, 5},  {274, 16}, {275, 16},
                   {276, 8}, {277, 2},  {278, 19}, {279, 35}, {290, 3},  {291, 13}};
    for (const auto& t : kTables) {
        SCOPED_TRACE(t.table);
        DWORD outputs = 99;
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, 0), outputs)), "Start of Table");
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, t.rows - 1), outputs)), "End of Table");
        EXPECT_EQ(outputs, 0u);
        outputs = 99;
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, t.rows), outputs)), "");
        EXPECT_EQ(outputs, 99u);
    }
    const struct {
        DWORD table;
        DWORD entry;
        const char* name;
        DWORD outputs;
    } kRows[] = {
        {262, 3, "CA_SYS12_DEH_FRAME_TYPE", 6},
        {263, 3, "SYS12_DEH_WATCH_$", 6},
        {264, 4, "SYS12_MCHK_REASON", 14},
        {265, 32, "CA_Q_PALTEMP23", 2},
        {269, 5, "QKBER_NO_DATA_ERROR", 7},
        {269, 21, "SYS12_660_QKEP_WERR3", 3},
        {270, 4, "QKESR3_DEH_DAT_SRC", 2},
        {271, 1, "MCK_QKESR0_UNDEC", 7},
        {274, 6, "ZQP_SYS12_QK6_ZV6_QKESR3", 3},
        {275, 12, "CA_SYS12_DEH_QKIOP_IDPNSE3_UNS", 3},
        {278, 14, "ZV6_CPU_I_CTL", 2},
        {279, 13, "ZQP_SYS12_QK6_QKMODCONFIG1", 7},
        {279, 33, "SYS12_QK6_660_SYS_RESERVED_10", 0},
        {290, 1, "SYS12_LOGGED_ENTRY_SIZE", 0},
        {291, 10, "SYS12_660_QKEP_WERR3", 3},
    };
    for (const auto& row : kRows) {
        DWORD outputs = 99;
        EXPECT_EQ(std::string(LookupName(MakeFieldId(row.table, row.entry), outputs)), row.name);
        EXPECT_EQ(outputs, row.outputs) << row.name;
    }
}

// Every text the library carries, its own and its copies', under one number each.
TEST(TessalyRegistrationTest, NoNumberStandsTwiceWithTwoTexts)
{
    Rules();
    std::vector<ModuleString> kestralRows;
    const std::span<const ModuleString> kKestral[] = {
        {kestral::kSharedTexts, kestral::kSharedTextCount},
        {kestral::kCpuRegisterTexts, kestral::kCpuRegisterTextCount},
        {kestral::kNodeRegisterTexts, kestral::kNodeRegisterTextCount},
    };
    for (std::span<const ModuleString> source : kKestral) {
        for (const ModuleString& row : source)
            kestralRows.push_back({40000 + row.id, row.text});
    }
    const std::span<const ModuleString> kSources[] = {TessalyTexts(), zv6::Texts(), kestralRows};
    std::map<UINT, std::string> texts;
    const ResourceModuleScope tessaly(TessalyHandle());
    for (std::span<const ModuleString> source : kSources) {
        for (const ModuleString& row : source) {
            const auto [at, added] = texts.emplace(row.id, row.text);
            EXPECT_TRUE(added || at->second == row.text) << row.id;
            CString loaded;
            EXPECT_TRUE(CopyModuleString(row.id, loaded)) << row.id;
            EXPECT_EQ(std::string(loaded), row.text) << row.id;
        }
    }
    EXPECT_EQ(texts.at(6500), "Frame Byte Count:");
    EXPECT_EQ(texts.at(30000 + 6945), "QKMODCONFIG0");
    EXPECT_EQ(texts.at(40000 + 6842), "PAL SHADOW REG 0");
}

}  // namespace
}  // namespace tessalytest
