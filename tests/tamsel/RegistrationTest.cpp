// Dunmarrow as the translation library loads it: its listed names, its name tables and its string table.
#include "tests/tamsel/TamselFixture.h"

#include "port/afx/Modules.h"
#include "port/translation/RuleLoader.h"
#include "rules/kestral/shared/KestralTexts.h"
#include "rules/tamsel/Dunmarrow.h"
#include "rules/tamsel/DunmarrowModule.h"
#include "rules/toolkit/Toolkit.h"
#include "rules/zv6/decoders/Zv6Texts.h"

#include <gmock/gmock.h>

#include <dlfcn.h>

#include <map>
#include <span>
#include <string>

namespace tamseltest {
namespace {

using testing::HasSubstr;
using testing::Not;

// The rule libraries of this build, loaded from Dunmarrow's own directory.
CRuleLoader& Rules()
{
    static CRuleLoader* loader = [] {
        Dl_info where{};
        if (dladdr(reinterpret_cast<const void*>(&Translate_SYS22_ERR_FLGS), &where) == 0)
            throw std::runtime_error("dladdr");
        const std::string path = where.dli_fname;
        auto* rules = new CRuleLoader(CString(path.substr(0, path.rfind('/')).c_str()), {});
        rules->Load();
        return rules;
    }();
    return *loader;
}

TEST(DunmarrowRegistrationTest, ListedNamesAreFoundAndDispatchedToThisLibrary)
{
    CRuleLoader& rules = Rules();
    for (const CString& problem : rules.GetProblems())
        EXPECT_THAT(std::string(problem), Not(HasSubstr("Dunmarrow")));
    const struct {
        const char* name;
        StructureTranslator* linked;
        const char* result;
    } kListed[] = {
        {"Translate_SYS22_ERR_FLGS", &Translate_SYS22_ERR_FLGS, "Translate_SYS22_ERR_FLGS returned TRUE"},
        {"Translate_SYS22_ZV5_LOG_FRAME",
         &Translate_SYS22_ZV5_LOG_FRAME,
         "Translate_SYS22_ZV5_LOG_FRAME returned TRUE"},
    };
    for (const auto& listed : kListed) {
        SCOPED_TRACE(listed.name);
        void* address = nullptr;
        ASSERT_TRUE(rules.GetMap().Lookup(listed.name, address));
        EXPECT_EQ(address, reinterpret_cast<void*>(listed.linked));
        CEvtInfo info;
        EXPECT_EQ(reinterpret_cast<TRANSLATE_FUNC>(address)(nullptr, &rules.GetMap(), 0xFFFFFFFF, info, 0, 0), 1);
        EXPECT_EQ(FreeTexts(info).back(), listed.result);
    }
    void* address = nullptr;
    EXPECT_FALSE(rules.GetMap().Lookup("Translate_SYS22_SE_CPU_REGS", address));
}

TEST(DunmarrowRegistrationTest, EnumerateFunctionsListsInOrderAndReturnsOne)
{
    Rules();
    Dl_info where{};
    ASSERT_NE(dladdr(reinterpret_cast<const void*>(&Translate_SYS22_ERR_FLGS), &where), 0);
    void* library = dlopen(where.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    auto* enumerate = reinterpret_cast<int (*)(CStringList*)>(dlsym(library, "EnumerateFunctions"));
    dlclose(library);
    ASSERT_NE(enumerate, nullptr);
    CStringList names;
    EXPECT_EQ(enumerate(&names), 1);
    ASSERT_EQ(names.GetCount(), 2);
    EXPECT_EQ(std::string(names.GetHead()), "Translate_SYS22_ERR_FLGS");
    EXPECT_EQ(std::string(names.GetTail()), "Translate_SYS22_ZV5_LOG_FRAME");
}

TEST(DunmarrowRegistrationTest, EveryTableHasTheRowsItsLayoutGives)
{
    Rules();
    const struct {
        DWORD table;
        DWORD rows;
    } kTables[] = {{460, 5}, {461, 58}, {467, 7}, {470, 7}};
    for (const auto& t : kTables) {
        SCOPED_TRACE(t.table);
        DWORD outputs = 99;
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, 0), outputs)), "Start of Table");
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, t.rows - 1), outputs)), "End of Table");
        EXPECT_EQ(outputs, 0u);
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, t.rows), outputs)), "");
    }
    const struct {
        DWORD table;
        DWORD entry;
        const char* name;
        DWORD outputs;
    } kRows[] = {
        {460, 3, "PCI_BUS", 8},
        {461, 7, "SYS12_MCHK_FRAME_REV", 6},
        {461, 39, "ZV5_PALTEMP23", 2},
        {461, 49, "ZV5_MM_STAT", 3},
        {461, 56, "ZV5_LD_LOCK", 2},
        {467, 5, "INV_WHOAMI", 2},
        {470, 4, "ISR", 6},
    };
    for (const auto& row : kRows) {
        DWORD outputs = 0;
        EXPECT_EQ(std::string(LookupName(MakeFieldId(row.table, row.entry), outputs)), row.name);
        EXPECT_EQ(outputs, row.outputs);
    }
    DWORD outputs = 0;
    EXPECT_EQ(std::string(LookupName(MakeFieldId(469, 0), outputs)), "");
}

// Every text the library carries, its own and the shared decoders', under one number each.
TEST(DunmarrowRegistrationTest, NoNumberStandsTwiceWithTwoTexts)
{
    Rules();
    std::map<UINT, std::string> texts;
    const std::span<const ModuleString> kSources[] = {
        DunmarrowTexts(),
        {kestral::kSharedTexts, kestral::kSharedTextCount},
        {kestral::kCpuRegisterTexts, kestral::kCpuRegisterTextCount},
        {kestral::kNodeRegisterTexts, kestral::kNodeRegisterTextCount},
        zv6::Texts(),
    };
    const ResourceModuleScope dunmarrow(ModuleHandleOf(reinterpret_cast<const void*>(&Translate_SYS22_ERR_FLGS)));
    for (std::span<const ModuleString> source : kSources) {
        for (const ModuleString& row : source) {
            const auto [at, added] = texts.emplace(row.id, row.text);
            EXPECT_TRUE(added || at->second == row.text) << row.id;
            CString loaded;
            EXPECT_TRUE(CopyModuleString(row.id, loaded)) << row.id;
            EXPECT_EQ(std::string(loaded), row.text) << row.id;
        }
    }
    EXPECT_EQ(texts.count(10078), 1u);
    EXPECT_EQ(texts.at(10191), "Floating Point Instructions will Cause        FEN Exceptions.");
    EXPECT_EQ(texts.at(10256), "ZV5 Chip Rev 1");
}

}  // namespace
}  // namespace tamseltest
