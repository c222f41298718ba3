// Brannock's registration: what it lists, the name tables it registers and the string table it keeps.
#include "tests/kestral/KestralFixture.h"

#include "port/afx/Lists.h"
#include "port/afx/Modules.h"
#include "rules/kestral/Brannock.h"
#include "rules/toolkit/Toolkit.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kestraltest {
namespace {

// The names the translation library finds, in listing order.
const char* const kListingOrder[] = {
    "Translate_CORRECTABLE_ERROR_ENTRY",
    "Translate_UNCORRECTABLE_ERROR_ENTRY",
    "Translate_QKIOP_ERROR_ENTRY",
    "Translate_PCIA_ERROR_ENTRY",
    "Translate_QKSB_SUBPACKET",
    "Translate_QKEP_SUBPACKET",
    "Translate_QKMEM_SUBPACKET",
    "Translate_CHANNEL_SUBPACKET_HEADER",
    "Translate_PCI_BUS_SNAP",
    "Translate_PCI_NODE_REGISTERS",
    "Translate_ESC_SUBPACKET",
    "Translate_IODB_QKIOP_INFO",
};

TEST(BrannockRegistrationTest, ListsItsTwelveTranslatorsInOrderAndReturnsOne)
{
    CStringList names;
    EXPECT_EQ(CallBrannockEnumerate(&names), 1);
    std::vector<std::string> listed;
    POSITION position = names.GetHeadPosition();
    while (position != nullptr)
        listed.push_back(static_cast<LPCTSTR>(names.GetNext(position)));
    EXPECT_EQ(listed, std::vector<std::string>(std::begin(kListingOrder), std::end(kListingOrder)));
}

// What Brannock.h declares for the I/O and PCI structures, each found by name in the library.
TEST(BrannockRegistrationTest, IoAndPciTranslatorsAreExportedUnderTheirNames)
{
    Dl_info where{};
    ASSERT_NE(dladdr(reinterpret_cast<const void*>(&Translate_SW_ERR_FLAGS), &where), 0);
    void* brannock = dlopen(where.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(brannock, nullptr);
    for (const char* name : kListingOrder)
        EXPECT_NE(dlsym(brannock, name), nullptr) << name;
    for (const char* name : {"Translate_PCIA_SUBPACKET",
                             "Translate_HPC_STATUS",
                             "Translate_HPCWMASK_A",
                             "Translate_HPCWMASK_B",
                             "Translate_HPCWMASK_C",
                             "Translate_HPCWIN_BASE_A0",
                             "Translate_HPCWIN_BASE_B0",
                             "Translate_HPCWIN_BASE_C0",
                             "Translate_HPCTRANS_BASE_A0",
                             "Translate_HPCTRANS_BASE_B0",
                             "Translate_HPCTRANS_BASE_C0",
                             "Translate_IODB_PCIA_INFO",
                             "Translate_FNC_AND_DEV",
                             "Translate_PCI_COMMON_HEADER",
                             "Translate_PCI_COMMON_HEADER_u",
                             "Translate_u_type0",
                             "Translate_u_type1",
                             "Translate_QKIOP_SUBPACKET"})
        EXPECT_NE(dlsym(brannock, name), nullptr) << name;
    dlclose(brannock);
}

TEST(BrannockRegistrationTest, EveryTableHasTheRowsItsLayoutGives)
{
    CStringList names;
    CallBrannockEnumerate(&names);
    const struct {
        DWORD table;
        DWORD rows;
    } kTables[] = {{60, 3},
                   {61, 6},
                   {62, 7},
                   {63, 5},
                   {64, 5},
                   {65, 20},
                   {66, 3},
                   {67, 30},
                   {68, 34},
                   {69, 19},
                   {71, 31},
                   {84, 5},
                   {85, 19},
                   {86, 19}};
    for (const auto& t : kTables) {
        SCOPED_TRACE(t.table);
        DWORD outputs = 99;
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, 0), outputs)), "Start of Table");
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, t.rows - 1), outputs)), "End of Table");
        EXPECT_EQ(outputs, 0u);
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, t.rows), outputs)), "");
    }
    DWORD outputs = 0;
    EXPECT_EQ(std::string(LookupName(MakeFieldId(65, 18) | 2, outputs)), "QKESR2");
    EXPECT_EQ(outputs, 7u);
    EXPECT_EQ(std::string(LookupName(MakeFieldId(68, 32), outputs)), "CA_Q_PALTEMP23");
    EXPECT_EQ(outputs, 2u);
    EXPECT_EQ(std::string(LookupName(MakeFieldId(74, 3) | 1, outputs)), "ERR1");
    EXPECT_EQ(outputs, 7u);
    // Windows B and C are analysed under window A's names.
    EXPECT_EQ(std::string(LookupName(MakeFieldId(82, 1), outputs)), "WIN_BASE_A0");
    EXPECT_EQ(std::string(LookupName(MakeFieldId(94, 25), outputs)), "EISA_LAST_BM_GRANT");
    EXPECT_EQ(outputs, 6u);
}

TEST(BrannockRegistrationTest, FieldIdCarriesTableEntryAndInstance)
{
    CStringList names;
    CallBrannockEnumerate(&names);
    Bytes flags(8, 0);
    CEvtInfo info;
    ASSERT_TRUE(Translate_CA_ZQP_SYS12_SW_GEN_FLGS(flags.data(), 8, info, 3, MakeFieldId(61, 4)));
    const std::vector<Line> lines = Lines(info);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].id, 0x03D00043u);
    EXPECT_EQ(lines[0].name, "CA_ZQP_SYS12_SW_GEN_FLGS");
}

TEST(BrannockRegistrationTest, CallersStringTableIsBackAfterEveryExit)
{
    const HINSTANCE caller = AfxGetResourceHandle();
    Bytes data(64, 0);
    CEvtInfo info;
    EXPECT_FALSE(Translate_SW_ERR_FLAGS(data.data(), nullptr, 23, info, 0, 0));
    EXPECT_EQ(AfxGetResourceHandle(), caller);
    EXPECT_FALSE(Translate_SYS12_SYS_SN(data.data(), 9, info, 0, 0));
    EXPECT_EQ(AfxGetResourceHandle(), caller);
    EXPECT_TRUE(Translate_COMMON_QKEP_HEADER(data.data(), nullptr, 64, info, 0, 0));
    EXPECT_EQ(AfxGetResourceHandle(), caller);
}

}  // namespace
}  // namespace kestraltest
