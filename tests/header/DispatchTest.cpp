// Every row of the entry dispatch, by major and minor class, hardware type and system subtype.
#include "port/afx/Modules.h"
#include "rules/toolkit/Ambrith.h"
#include "tests/header/HeaderFixture.h"

#include <gmock/gmock.h>

namespace oshdrtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks which entry translator a header's classes, hardware type and subtype lead to. A Row is
// written into an ExtendedBlueprint, built into bytes and translated with a recording map, which
// notes the name and arguments of the entry called instead of decoding a frame. Further tests
// repeat the choice for the older header, where class codes are mapped first, and cover names that
// the map does not hold. The record of calls outlives a single translation, so it has to be
// cleared between translations whose calls are compared.
struct Row {
    WORD major;
    WORD minor;
    ULONGLONG hwType;
    WORD subtype;
    const char* entry;  // null: no translator owns the classes
};

// GoogleTest finds this overload by the argument's type and shows the row readably when a test
// fails.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.major << "/" << row.minor << " type " << row.hwType << " subtype " << row.subtype;
}

// A dispatch that compared just the low 32 bits would take this for type 22; the rows using it
// expect the entries for other types.
constexpr ULONGLONG kTypeHigh22 = 0x0000000100000016ull;  // low word 22, high word 1

// For class 100, type 22 is tested first, then the subtype, then type 27, and the SYS12 frames
// take what is left. For 105/10 and 105/16 the subtype decides, so type 22 with subtype 0 still
// gets the QK6 entry. Class 115 is taken for type 22 alone, and there for minors 7, 10 and 11 but
// not 8.
const Row kRows[] = {
    {100, 1, 22, 0, "Translate_UNCORRECTABLE_CPU_ERROR_ENTRY"},
    {100, 2, 22, 5, "Translate_UNCORRECTABLE_CPU_ERROR_ENTRY"},  // the type before the subtype
    {100, 1, 12, 2, "Translate_UNCORRECTABLE_ERROR_ENTRY"},
    {100, 2, 27, 7, "Translate_UNCORRECTABLE_ERROR_ENTRY"},  // the subtype before type 27
    {100, 1, 27, 1, "Translate_ZQP_ZV5_MORV_UNCORR_LOG_FRAME"},
    {100, 2, 12, 3, "Translate_SYS12_UNCORRECTABLE_LOG_FRAME"},
    {100, 1, kTypeHigh22, 0, "Translate_SYS12_UNCORRECTABLE_LOG_FRAME"},  // neither 22 nor 27
    {100, 3, 22, 4, "Translate_CORRECTABLE_CPU_IOD_ERROR_ENTRY"},
    {100, 3, 27, 4, "Translate_CORRECTABLE_ERROR_ENTRY"},
    {100, 4, 12, 5, "Translate_CORRECTABLE_ERROR_ENTRY"},
    {100, 4, 27, 0, "Translate_ZQP_ZV5_MORV_CORR_LOG_FRAME"},
    {100, 3, 0x000000010000001Bull, 0, "Translate_SYS12_CORRECTABLE_LOG_FRAME"},
    {100, 0, 22, 2, nullptr},
    {100, 5, 12, 2, nullptr},
    {104, 0, 12, 0, "Translate_VELT_PCI_BUS_FRAME"},
    {104, 77, 22, 5, "Translate_VELT_PCI_BUS_FRAME"},
    {105, 9, 22, 0, "Translate_QKIOP_ERROR_ENTRY"},
    {105, 10, 12, 4, "Translate_PCIA_ERROR_ENTRY"},
    {105, 16, 12, 7, "Translate_PCIA_ERROR_ENTRY"},
    {105, 10, 12, 3, "Translate_PCIA_ERROR_ENTRY_QK6"},
    {105, 16, 22, 0, "Translate_PCIA_ERROR_ENTRY_QK6"},
    {105, 11, 12, 2, nullptr},
    {110, 3, 22, 0, "Translate_FRU_TABLE_22"},
    {110, 3, 12, 2, "Translate_FRU_TABLE"},
    {110, 3, kTypeHigh22, 0, "Translate_FRU_TABLE"},
    {110, 2, 22, 0, nullptr},
    {113, 0, 22, 2, "TZTranslateDoubleErrorHalt"},
    {113, 0, 12, 5, "Translate_DEHALT_ENTRY"},
    {113, 0, 27, 1, "Translate_DEHALT_QK6_ENTRY"},
    {113, 1, 12, 2, nullptr},
    {115, 7, 22, 0, "Translate_CORRECTABLE_CPU_IOD_ERROR_ENTRY"},
    {115, 10, 22, 0, "Translate_CORRECTABLE_CPU_IOD_ERROR_ENTRY"},
    {115, 11, 22, 0, "Translate_CORRECTABLE_CPU_IOD_ERROR_ENTRY"},
    {115, 10, 12, 0, nullptr},
    {115, 8, 22, 0, nullptr},
    {101, 1, 12, 0, nullptr},
    {0, 0, 0, 0, nullptr},
};

// WithParamInterface adds the row without bringing in a second testing::Test base beside
// HeaderTest's. A row runs as a test of its own, with SetUp clearing the recorded calls before it.
class CorridenDispatchTest : public HeaderTest, public testing::WithParamInterface<Row> {};

TEST_P(CorridenDispatchTest, ExtendedHeaderReachesTheOwningEntry)
{
    const Row& row = GetParam();
    ExtendedBlueprint blueprint;
    blueprint.major = row.major;
    blueprint.minor = row.minor;
    blueprint.hwType = row.hwType;
    blueprint.subtype = row.subtype;
    CEvtInfo info;
    const int result = Translate(BuildExtended(blueprint), info);
    if (row.entry == nullptr) {
        EXPECT_EQ(result, 0);
        EXPECT_THAT(CalledNames(), IsEmpty());
    } else {
        // The 1 is what the recording map is preset to return, so it shows that the entry's result
        // is passed on.
        EXPECT_EQ(result, 1);
        EXPECT_THAT(CalledNames(), ElementsAre(row.entry));
    }
    // The type is recorded even when no translator owns the classes, cut to its low 32 bits.
    EXPECT_EQ(GetHWType(), static_cast<DWORD>(row.hwType));
}

INSTANTIATE_TEST_SUITE_P(EveryRow, CorridenDispatchTest, testing::ValuesIn(kRows));

using CorridenOlderDispatchTest = HeaderTest;

TEST_F(CorridenOlderDispatchTest, OlderClassCodingIsMappedAndItsSubtypeIsAWholeWord)
{
    struct Case {
        WORD major;
        WORD minor;
        DWORD subtype;
        const char* entry;
    };
    // The older codes carry the class digits in hexadecimal, so 0x105 becomes 105, while a plain
    // 100 is taken as it stands. Subtype 0x10004 has 4 in its low word; reading 16 bits would
    // match subtype 4, but the full value matches none and goes to the SYS12 frame.
    for (const Case& c : {Case{0x105, 9, 0, "Translate_QKIOP_ERROR_ENTRY"},
                          Case{0x104, 3, 0, "Translate_VELT_PCI_BUS_FRAME"},
                          Case{0x100, 3, 4, "Translate_CORRECTABLE_ERROR_ENTRY"},
                          Case{0x100, 3, 0x10004, "Translate_SYS12_CORRECTABLE_LOG_FRAME"},
                          Case{100, 1, 2, "Translate_UNCORRECTABLE_ERROR_ENTRY"}}) {
        // SetUp clears the calls once per test, not once per pass of this loop.
        RecordingMap::Calls().clear();
        OlderBlueprint blueprint;
        blueprint.major = c.major;
        blueprint.minor = c.minor;
        blueprint.subtype = c.subtype;
        CEvtInfo info;
        EXPECT_EQ(Translate(BuildOlder(blueprint), info), 1);
        EXPECT_THAT(CalledNames(), ElementsAre(c.entry)) << std::hex << c.major << "/" << c.minor;
    }
}

TEST_F(CorridenOlderDispatchTest, OlderHardwareTypeHasNoHighHalf)
{
    OlderBlueprint blueprint;
    blueprint.hwType = 22;
    // Subtype 5 by itself would select the entry without CPU in its name, so the expected name
    // proves that the type compared equal to 22.
    blueprint.subtype = 5;
    CEvtInfo info;
    Translate(BuildOlder(blueprint), info);
    EXPECT_THAT(CalledNames(), ElementsAre("Translate_UNCORRECTABLE_CPU_ERROR_ENTRY"));
}

using CorridenUnlistedEntryTest = HeaderTest;

TEST_F(CorridenUnlistedEntryTest, NameNoLibraryListsFallsBackToTheHexDump)
{
    // Type 27 with subtype 1 selects exactly this name, so removing it makes the lookup miss.
    entries.Remove("Translate_ZQP_ZV5_MORV_UNCORR_LOG_FRAME");
    ExtendedBlueprint blueprint;
    blueprint.hwType = 27;
    blueprint.subtype = 1;
    CEvtInfo info;
    const Bytes data = BuildExtended(blueprint);
    EXPECT_EQ(Translate(data, info), 1);
    ASSERT_THAT(CalledNames(), ElementsAre("TranslateHexDump"));
    EXPECT_EQ(RecordingMap::Calls()[0].length, data.size() - HeaderLengthOf(data));
}

TEST_F(CorridenUnlistedEntryTest, RealHexDumpDumpsTheFrame)
{
    CTranslatorMap map;
    map.SetAt("TranslateHexDump", reinterpret_cast<void*>(&TranslateHexDump));
    ExtendedBlueprint blueprint;
    blueprint.major = 104;
    CEvtInfo info;
    // The fixture's Translate would pass the recording map, so the copy is filled and the header
    // called directly.
    copy = BuildExtended(blueprint);
    EXPECT_EQ(Translate_OS_ERRORLOG_HEADER(copy.data(), &map, static_cast<DWORD>(copy.size()), info, 0, 0), 1);
    std::size_t dumpLines = 0;
    for (const FieldView& field : Fields(info))
        dumpLines += (field.id & ~15u) == FID_HEX_DUMP;
    EXPECT_GT(dumpLines, 0u);
}

TEST_F(CorridenUnlistedEntryTest, MissingHexDumpRaisesTheLookupsException)
{
    // Neither the selected entry nor the hex dump is in this map, so the fallback fails as well.
    CTranslatorMap empty;
    ExtendedBlueprint blueprint;
    CEvtInfo info;
    copy = BuildExtended(blueprint);
    EXPECT_THROW(Translate_OS_ERRORLOG_HEADER(copy.data(), &empty, static_cast<DWORD>(copy.size()), info, 0, 0),
                 CString);
    EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle());  // Corriden's resources were put back
}

}  // namespace
}  // namespace oshdrtest
