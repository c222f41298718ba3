// Pellmont as the translation library loads it: what EnumerateFunctions lists and registers, and the
// string table it carries.
#include "tests/zv6/PellmontFixture.h"

#include "port/afx/CString.h"
#include "port/afx/Lists.h"
#include "port/afx/MessageBox.h"
#include "port/afx/Modules.h"
#include "port/translation/RuleLoader.h"
#include "port/translation/TransHelpers.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace zv6test {
namespace {

using pellmonttest::LibraryDirectory;

// Checks libPellmont.so from the outside, as a loader sees it: the file is opened at run time and
// its symbols are looked up by name. Calling the enumerate function has two effects the tests rely
// on: it fills a list of names, and it registers the field tables that LookupName reads
// afterwards. Tests that look up rows or labels therefore call it first, or let CRuleLoader load
// the library. The module handle kept here selects Pellmont's own string table. Two tests also
// check that a call into the library leaves the caller's resource module current.
struct Pellmont {
    HINSTANCE module;
    int (*enumerate)(CStringList*);
    StructureTranslator* cpuRegisters;  // Translate_SYS12_ZV6_620_630_CPU_REGS
};

// libPellmont.so from beside the toolkit, opened once as the loader opens it.
const Pellmont& LoadPellmont()
{
    // The static is filled on the first call and shared by the tests after it. If the lambda
    // throws, the static stays unset and the next call tries again.
    static const Pellmont pellmont = [] {
        const std::string path = LibraryDirectory() + "/libPellmont.so";
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr)
            throw std::runtime_error(dlerror());
        auto* enumerate = reinterpret_cast<int (*)(CStringList*)>(dlsym(handle, "EnumerateFunctions"));
        Dl_info library{};
        // The module handle is the address the library is mapped at. dladdr finds it from the
        // address of a function inside the library, so the symbol lookup has to come first.
        dladdr(reinterpret_cast<const void*>(enumerate), &library);
        auto* cpuRegisters =
            reinterpret_cast<StructureTranslator*>(dlsym(handle, "Translate_SYS12_ZV6_620_630_CPU_REGS"));
        return Pellmont{library.dli_fbase, enumerate, cpuRegisters};
    }();
    return pellmont;
}

TEST(PellmontRegistrationTest, ListsTheSixEntriesAndReturnsOne)
{
    // Taken before the call, so that the last check can tell whether enumerate put the same module
    // back.
    const HINSTANCE caller = AfxGetResourceHandle();
    CStringList names;
    EXPECT_EQ(LoadPellmont().enumerate(&names), 1);
    std::vector<std::string> listed;
    // GetNext returns the current name and moves position on, which is why the loop has no step of
    // its own. Position becomes null after the tail.
    for (POSITION position = names.GetHeadPosition(); position != nullptr;)
        listed.emplace_back(names.GetNext(position));
    EXPECT_EQ(listed,
              (std::vector<std::string>{"Translate_SYS12_CORRECTABLE_LOG_FRAME",
                                        "Translate_SYS12_UNCORRECTABLE_LOG_FRAME",
                                        "Translate_SYS12_QKSB_HDR",
                                        "Translate_SYS12_QKEP_SUBPACKET",
                                        "Translate_CA_ZVR_MORAV_DLIST_HDR",
                                        "Translate_PCIA_ERROR_ENTRY_QK6"}));
    EXPECT_EQ(AfxGetResourceHandle(), caller);
}

// Brannock's module, where number 6728 has a text of its own.
HINSTANCE BrannockModule()
{
    // The address of a function that Brannock defines leads dladdr to the base address of
    // Brannock's mapping.
    Dl_info where{};
    dladdr(reinterpret_cast<const void*>(&Translate_COMMON_QKEP_HEADER), &where);
    return where.dli_fbase;
}

TEST(PellmontRegistrationTest, TranslatorsPrintPellmontsTextsAndPutTheCallersModuleBack)
{
    const HINSTANCE brannock = BrannockModule();
    // Brannock is made current on purpose: its text for 6728 differs, so the translator finds the
    // expected words only if it switches to Pellmont's table for the duration of the call.
    CIDSResource current(brannock);
    kestraltest::Bytes registers(64, 0);
    registers[48] = 3;  // C_STS: several modes
    CEvtInfo info;
    EXPECT_EQ(LoadPellmont().cpuRegisters(registers.data(), nullptr, 64, info, 0, 0), 1);
    EXPECT_EQ(AfxGetResourceHandle(), brannock);
    const std::vector<std::string> texts = kestraltest::FreeTexts(info);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Status Bits(03:00> Multiple Modes Detected"), texts.end());
    CEvtInfo early;
    // One byte short of the 64 the registers need. The early return must restore the module just
    // as the full run does.
    EXPECT_EQ(LoadPellmont().cpuRegisters(registers.data(), nullptr, 63, early, 0, 0), 0);
    EXPECT_EQ(AfxGetResourceHandle(), brannock);
}

TEST(PellmontRegistrationTest, TheLoaderOpensPellmontAfterBrannockAndFindsNoFault)
{
    MessageBoxScript script;
    CRuleLoader loader(LibraryDirectory().c_str(), {});
    loader.Load();
    // Find gives a negative index when the word is absent. Problems reported for other libraries
    // do not fail the test.
    for (const CString& problem : loader.GetProblems())
        EXPECT_LT(problem.Find("Pellmont"), 0) << problem;
    std::vector<std::string> loaded;
    for (const CRuleLoader::Library& library : loader.GetLibraries())
        loaded.push_back(std::string(library.path).substr(std::string(library.path).rfind('/') + 1));
    const auto brannock = std::find(loaded.begin(), loaded.end(), "libBrannock.so");
    const auto pellmont = std::find(loaded.begin(), loaded.end(), "libPellmont.so");
    ASSERT_NE(pellmont, loaded.end());
    // Also fails when Brannock was not loaded, because its iterator is then end(), which is not
    // before pellmont.
    EXPECT_LT(brannock, pellmont);
    DWORD outputs = 0;
    EXPECT_EQ(std::string(LookupName(MakeFieldId(201, 4), outputs)), "SYS12_MCHK_REASON");
    EXPECT_EQ(outputs, 10u);
}

TEST(PellmontRegistrationTest, EveryTableEndsAtItsLastRow)
{
    CStringList names;
    LoadPellmont().enumerate(&names);
    // The row counts include the start and end markers: table 232 with 3 rows has its start at 0,
    // one field at 1 and its end at 2.
    const struct {
        DWORD table;
        DWORD rows;
    } kTables[] = {{232, 3},
                   {240, 3},
                   {239, 4},
                   {238, 2},
                   {200, 5},
                   {231, 6},
                   {201, 7},
                   {233, 10},
                   {235, 14},
                   {234, 19},
                   {236, 35},
                   {202, 5},
                   {203, 29},
                   {299, 2}};
    for (const auto& t : kTables) {
        SCOPED_TRACE(t.table);
        // 99 is a marker that no expected row uses, so a count left untouched by the lookup shows
        // up.
        DWORD outputs = 99;
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, 0), outputs)), "Start of Table");
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, t.rows - 1), outputs)), "End of Table");
        EXPECT_EQ(outputs, 0u);
        outputs = 99;
        // Entry number rows is the first one past the end marker. The lookup must return an empty
        // name and leave outputs alone; the reset above is needed because the end row has just set
        // it to 0.
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, t.rows), outputs)), "");
        EXPECT_EQ(outputs, 99u);
    }
    // Spot checks inside the tables, which the marker checks above would miss if names or counts
    // were swapped. Some sit right before the end marker, such as entry 33 of the 35 rows in table
    // 236.
    const struct {
        DWORD table;
        DWORD entry;
        const char* name;
        DWORD outputs;
    } kRows[] = {{201, 4, "SYS12_MCHK_REASON", 10},
                 {201, 5, "SYS12_MCHK_FRAME_REV", 6},
                 {203, 27, "SYS12_QK6_QKEP_RESERVED7", 0},
                 {234, 14, "ZV6_CPU_I_CTL", 2},
                 {236, 11, "QKESR3", 3},
                 {236, 33, "SYS12_QK6_660_SYS_RESERVED_10", 0},
                 {239, 2, "SYS12_QKSB_BASE_ADDR", 6}};
    for (const auto& row : kRows) {
        DWORD outputs = 99;
        EXPECT_EQ(std::string(LookupName(MakeFieldId(row.table, row.entry), outputs)), row.name);
        EXPECT_EQ(outputs, row.outputs) << row.name;
    }
}

TEST(PellmontRegistrationTest, RegisterLinesTakeTheirNamesFromTheRegisteredTables)
{
    CStringList names;
    LoadPellmont().enumerate(&names);
    kestraltest::Bytes field(4, 0);
    CEvtInfo info;
    ASSERT_EQ(zv6::Translate_ZQP_SYS12_QK6_QKBER(field.data(), 4, info, 2, MakeFieldId(203, 1)), 1);
    const std::vector<Line> lines = Lines(info);
    ASSERT_EQ(lines.size(), 1u);
    // Table 203 is 0xCB and stands from bit 20 up, entry 1 adds 0x10, and the instance 2 passed to
    // the decoder fills the low four bits.
    EXPECT_EQ(lines[0].id, 0x0CB00012u);
    EXPECT_EQ(lines[0].name, "QKBER");
}

TEST(PellmontRegistrationTest, PellmontCarriesTheTextsItPrints)
{
    CIDSResource resources(LoadPellmont().module);
    const struct {
        UINT id;
        const char* text;
    } kTexts[] = {
        {6793, "QKBER"},
        {7269, "Forced Error on CPU1 Probe"},
        {6728, "Multiple Modes Detected"},
        {40000 + 6842, "PAL SHADOW REG 0"},  // the shared Kestral texts, at Pellmont's text base
    };
    for (const auto& t : kTexts) {
        // A new string for each row, so a failed load cannot pass on the text of the row before.
        CString text;
        EXPECT_TRUE(text.LoadString(t.id)) << t.id;
        EXPECT_EQ(std::string(text), t.text);
    }
}

}  // namespace
}  // namespace zv6test
