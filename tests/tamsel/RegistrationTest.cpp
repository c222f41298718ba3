// Dunmarrow as the translation library loads it: its listed names, its name tables and its string table.
#include "tests/tamsel/TamselFixture.h"

#include "port/afx/Modules.h"
#include "port/translation/RuleLoader.h"
#include "rules/kestral/shared/KestralTexts.h"
#include "rules/kestral/shared/PciTexts.h"
#include "rules/tamsel/Dunmarrow.h"
#include "rules/tamsel/DunmarrowModule.h"
#include "rules/tamsel/bridges/BridgeFields.h"
#include "rules/toolkit/Toolkit.h"
#include "rules/zv6/decoders/Zv6Texts.h"

#include <gmock/gmock.h>

#include <dlfcn.h>

#include <map>
#include <span>
#include <string>
#include <vector>

namespace tamseltest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The rule libraries of this build, loaded from Dunmarrow's own directory.
CRuleLoader& Rules()
{
    // The loader is created on the first call and never deleted, so the rule libraries stay loaded
    // until the process ends and every test shares them. If the initializer throws, the static
    // stays unset and the next call tries again.
    static CRuleLoader* loader = [] {
        Dl_info where{};
        // dladdr finds the library file that holds this function, and cutting the path at its last
        // slash gives the directory to load from. It returns 0 on failure, not on success.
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
    // The loader may report problems with other rule libraries in the same directory. Just those
    // that mention Dunmarrow fail this test.
    for (const CString& problem : rules.GetProblems())
        EXPECT_THAT(std::string(problem), Not(HasSubstr("Dunmarrow")));
    // Each row pairs a listed name with the function linked into this program and the last line
    // its self-test must print.
    const struct {
        const char* name;
        StructureTranslator* linked;
        const char* result;
    } kListed[] = {
        {"Translate_SYS22_ERR_FLGS", &Translate_SYS22_ERR_FLGS, "Translate_SYS22_ERR_FLGS returned TRUE"},
        {"Translate_SYS22_ZV5_LOG_FRAME",
         &Translate_SYS22_ZV5_LOG_FRAME,
         "Translate_SYS22_ZV5_LOG_FRAME returned TRUE"},
        {"Translate_SYS22_PCI_BLOCK", &Translate_SYS22_PCI_BLOCK, "Translate_SYS22_PCI_BLOCK returned TRUE"},
        {"Translate_SYS12_PCI_HDR_BLOCK",
         &Translate_SYS12_PCI_HDR_BLOCK,
         "Translate_SYS12_PCI_HDR_BLOCK returned TRUE"},
        {"Translate_SYS22_IOD_HE_FRAME", &Translate_SYS22_IOD_HE_FRAME, "Translate_SYS22_IOD_HE_FRAME returned TRUE"},
        {"Translate_CPU_IOD_ERROR_FRAME_HDR",
         &Translate_CPU_IOD_ERROR_FRAME_HDR,
         "Translate_CPU_IOD_ERROR_FRAME_HDR returned TRUE"},
        {"Translate_CORRECTABLE_CPU_IOD_ERROR_ENTRY",
         &Translate_CORRECTABLE_CPU_IOD_ERROR_ENTRY,
         "Translate_CORRECTABLE_CPU_IOD_ERROR_ENTRY returned TRUE"},
        {"Translate_UNCORRECTABLE_CPU_ERROR_ENTRY",
         &Translate_UNCORRECTABLE_CPU_ERROR_ENTRY,
         "Translate_UNCORRECTABLE_CPU_ERROR_ENTRY returned TRUE"},
        {"Translate_UNCORRECTABLE_IOD_ERROR_ENTRY",
         &Translate_UNCORRECTABLE_IOD_ERROR_ENTRY,
         "Translate_UNCORRECTABLE_IOD_ERROR_ENTRY returned TRUE"},
    };
    for (const auto& listed : kListed) {
        SCOPED_TRACE(listed.name);
        void* address = nullptr;
        ASSERT_TRUE(rules.GetMap().Lookup(listed.name, address));
        // The address found by name must be the very function this program links to. A second
        // loaded copy of the library would have a different address and its own static data.
        EXPECT_EQ(address, reinterpret_cast<void*>(listed.linked));
        CEvtInfo info;
        // Length 0xFFFFFFFF asks for the self-test, so null data is accepted. The result line
        // comes last, after everything the self-test itself shows, which is why the last free text
        // is compared.
        EXPECT_EQ(reinterpret_cast<TRANSLATE_FUNC>(address)(nullptr, &rules.GetMap(), 0xFFFFFFFF, info, 0, 0), 1);
        EXPECT_EQ(FreeTexts(info).back(), listed.result);
    }
    void* address = nullptr;
    // This entry is checked by address alone and is not called, as it is not part of the table of
    // structure translators above.
    ASSERT_TRUE(rules.GetMap().Lookup("TZTranslateDoubleErrorHalt", address));
    EXPECT_EQ(address, reinterpret_cast<void*>(&TZTranslateDoubleErrorHalt));
    // These are reached through the listed translators or by direct calls, so a lookup by name
    // must fail. Adding one to the listed names breaks this check and the ordered list in the next
    // test.
    for (const char* unlisted :
         {"Translate_SYS22_SE_CPU_REGS", "Translate_SYS22_INVALID_SE_IOD_REGS", "Translate_SYS12_PCI_BRIDGE_NODE"})
        EXPECT_FALSE(rules.GetMap().Lookup(unlisted, address)) << unlisted;
}

TEST(DunmarrowRegistrationTest, EnumerateFunctionsListsInOrderAndReturnsOne)
{
    // The libraries must be loaded first, because the dlopen below finds just what is already in
    // the process.
    Rules();
    Dl_info where{};
    ASSERT_NE(dladdr(reinterpret_cast<const void*>(&Translate_SYS22_ERR_FLGS), &where), 0);
    // RTLD_NOLOAD returns a handle to the library already in memory, or null if it is not loaded,
    // and never loads a new copy. The handle counts as a reference, which dlclose gives back at
    // the end without unloading the library the loader still holds.
    void* library = dlopen(where.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    auto* enumerate = reinterpret_cast<int (*)(CStringList*)>(dlsym(library, "EnumerateFunctions"));
    ASSERT_NE(enumerate, nullptr);
    CStringList names;
    EXPECT_EQ(enumerate(&names), 1);
    std::vector<std::string> listed;
    // GetNext returns the current name and moves the position on; the position becomes null after
    // the last one.
    for (POSITION position = names.GetHeadPosition(); position != nullptr;)
        listed.push_back(static_cast<const char*>(names.GetNext(position)));
    // The order is part of what is checked, so a new name has to be added here at the place where
    // the library lists it.
    EXPECT_THAT(listed,
                ElementsAre("Translate_SYS22_ERR_FLGS",
                            "Translate_SYS22_ZV5_LOG_FRAME",
                            "Translate_SYS22_PCI_BLOCK",
                            "Translate_SYS12_PCI_HDR_BLOCK",
                            "Translate_SYS22_IOD_HE_FRAME",
                            "Translate_CPU_IOD_ERROR_FRAME_HDR",
                            "Translate_CORRECTABLE_CPU_IOD_ERROR_ENTRY",
                            "Translate_UNCORRECTABLE_CPU_ERROR_ENTRY",
                            "Translate_UNCORRECTABLE_IOD_ERROR_ENTRY",
                            "TZTranslateDoubleErrorHalt"));
    // The bridge translators and the shared decoders stay private to the library.
    for (const char* hidden : {"EnumerateFunctions",
                               "Translate_T_HAE_MEM",
                               "Translate_PCI_BRIDGE_BAR2",
                               "Translate_PCI_PHYSICAL_BUS_ID",
                               "Translate_CAP_CTRL"}) {
        void* symbol = dlsym(library, hidden);
        // Both sides are true or false together: EnumerateFunctions must be found, which proves
        // that the handle works, and the other four must not be. Exporting one of them by accident
        // fails here.
        EXPECT_EQ(symbol != nullptr, std::string(hidden) == "EnumerateFunctions") << hidden;
    }
    dlclose(library);
}

// The row count includes the Start of Table and End of Table markers. Table 465 has 37 rows, so
// its real entries are 1 to 35 and the end marker is entry 36. A count of 2 means a table with no
// entries of its own.
TEST(DunmarrowRegistrationTest, EveryTableHasTheRowsItsLayoutGives)
{
    Rules();
    const struct {
        DWORD table;
        DWORD rows;
    } kTables[] = {{491, 2},
                   {492, 2},
                   {493, 2},
                   {460, 5},
                   {461, 58},
                   {462, 19},
                   {466, 9},
                   {463, 5},
                   {464, 2},
                   {465, 37},
                   {467, 7},
                   {468, 7},
                   {470, 7},
                   {471, 7}};
    for (const auto& t : kTables) {
        SCOPED_TRACE(t.table);
        // Starts at 99 so that a lookup which leaves the count untouched does not pass for the 0
        // expected at the end marker.
        DWORD outputs = 99;
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, 0), outputs)), "Start of Table");
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, t.rows - 1), outputs)), "End of Table");
        EXPECT_EQ(outputs, 0u);
        // One entry past the end marker gives an empty name, which catches a table that has grown
        // beyond the count given here.
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, t.rows), outputs)), "");
    }
    // Samples from the tables, several of them the last real entry, where a missing or extra row
    // above would show as a shifted name: entry 35 of table 465 sits just before its end marker,
    // and so does entry 17 of table 462.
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
        {462, 15, "IIC_ENVIRONMENT_2", 7},
        {462, 17, "IOD_UNCORRECTABLE_reserved", 0},
        {466, 7, "IIC_ENVIRONMENTAL_2", 3},
        {463, 3, "SYS12_PCI_NODE_QTY", 0},
        {465, 1, "SYS22_PCI_PDI", 6},
        {465, 6, "PCI_STATUS_DECODE", 7},
        {465, 30, "PCI_UNCORRECTABLE_reserved", 0},
        {465, 35, "SYS22_MAX_LAT", 2},
        {468, 5, "INV_CAP_ERROR_REG", 2},
        {471, 1, "BASE_ADDR", 3},
    };
    for (const auto& row : kRows) {
        DWORD outputs = 0;
        EXPECT_EQ(std::string(LookupName(MakeFieldId(row.table, row.entry), outputs)), row.name);
        EXPECT_EQ(outputs, row.outputs);
    }
    DWORD outputs = 0;
    // Number 469 lies between the tables 468 and 470 but has no table, so even its first entry has
    // no name.
    EXPECT_EQ(std::string(LookupName(MakeFieldId(469, 0), outputs)), "");
}

// Every text the library carries, its own and the shared decoders', under one number each.
TEST(DunmarrowRegistrationTest, NoNumberStandsTwiceWithTwoTexts)
{
    // Loads the library before its module handle and strings are used below.
    Rules();
    std::map<UINT, std::string> texts;
    const std::span<const ModuleString> kSources[] = {
        DunmarrowTexts(),
        {kestral::kSharedTexts, kestral::kSharedTextCount},
        {kestral::kCpuRegisterTexts, kestral::kCpuRegisterTextCount},
        {kestral::kNodeRegisterTexts, kestral::kNodeRegisterTextCount},
        {kestral::kPciTexts, kestral::kPciTextCount},
        zv6::Texts(),
        tamsel::BridgeTexts(),
    };
    // Makes Dunmarrow's own strings the current ones for the lookups below. The test program
    // registers some of the same texts itself, so without this scope a match would not prove that
    // the library carries them.
    const ResourceModuleScope dunmarrow(ModuleHandleOf(reinterpret_cast<const void*>(&Translate_SYS22_ERR_FLGS)));
    for (std::span<const ModuleString> source : kSources) {
        for (const ModuleString& row : source) {
            // emplace keeps the first text stored under a number. A repeated number is accepted if
            // its text is the same and fails if it differs, so sources may share rows but not
            // disagree on them.
            const auto [at, added] = texts.emplace(row.id, row.text);
            EXPECT_TRUE(added || at->second == row.text) << row.id;
            CString loaded;
            // Each row is also loaded back through the module, which catches a text that is in the
            // source table but was not registered or was replaced by another.
            EXPECT_TRUE(CopyModuleString(row.id, loaded)) << row.id;
            EXPECT_EQ(std::string(loaded), row.text) << row.id;
        }
    }
    EXPECT_EQ(texts.count(10078), 1u);
    // The run of spaces inside the sentence is part of the text and must be kept.
    EXPECT_EQ(texts.at(10191), "Floating Point Instructions will Cause        FEN Exceptions.");
    EXPECT_EQ(texts.at(10256), "ZV5 Chip Rev 1");
}

}  // namespace
}  // namespace tamseltest
