/*
 * Holds a table of decoder texts and builds the string table that a rule library registers.
 * Constructing a SharedTexts runs Shifted, which walks the groups in kGroups, copies their rows
 * into one vector and raises each id by the carrier's base; the module string table is then built
 * over that vector. Decoders later ask for a text through TextId, which adds kTextBase, so the two
 * sides meet only when the object was built with that same base.
 */
#include "rules/kestral/shared/KestralTexts.h"

#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/shared/PciTexts.h"

#include <iterator>

namespace kestral {

// A row pairs an id with its text. The interrupt rows follow kMaskBits and kSummaryBits in
// ModuleRegisters.cpp, where the id is computed as first id plus position: IDS_INTRSUM0_ROW_1 + 5
// belongs to the sixth entry of kSummaryBits, bit 27. Moving a text to another offset would
// therefore label the wrong bit. The second summary register has 28 rows against 29, because its
// last line is not shown.
const ModuleString kSharedTexts[] = {
    {IDS_PAL_SHADOW_REG_0 + 0, "PAL SHADOW REG 0"},
    {IDS_PAL_SHADOW_REG_0 + 1, "PAL SHADOW REG 1"},
    {IDS_PAL_SHADOW_REG_0 + 2, "PAL SHADOW REG 2"},
    {IDS_PAL_SHADOW_REG_0 + 3, "PAL SHADOW REG 3"},
    {IDS_PAL_SHADOW_REG_0 + 4, "PAL SHADOW REG 4"},
    {IDS_PAL_SHADOW_REG_0 + 5, "PAL SHADOW REG 5"},
    {IDS_PAL_SHADOW_REG_0 + 6, "PAL SHADOW REG 6"},
    {IDS_PAL_SHADOW_REG_0 + 7, "PAL SHADOW REG 7"},
    {IDS_PALTEMP_0 + 0, "PALTEMP0"},
    {IDS_PALTEMP_0 + 1, "PALTEMP1"},
    {IDS_PALTEMP_0 + 2, "PALTEMP2"},
    {IDS_PALTEMP_0 + 3, "PALTEMP3"},
    {IDS_PALTEMP_0 + 4, "PALTEMP4"},
    {IDS_PALTEMP_0 + 5, "PALTEMP5"},
    {IDS_PALTEMP_0 + 6, "PALTEMP6"},
    {IDS_PALTEMP_0 + 7, "PALTEMP7"},
    {IDS_PALTEMP_0 + 8, "PALTEMP8"},
    {IDS_PALTEMP_0 + 9, "PALTEMP9"},
    {IDS_PALTEMP_0 + 10, "PALTEMP10"},
    {IDS_PALTEMP_0 + 11, "PALTEMP11"},
    {IDS_PALTEMP_0 + 12, "PALTEMP12"},
    {IDS_PALTEMP_0 + 13, "PALTEMP13"},
    {IDS_PALTEMP_0 + 14, "PALTEMP14"},
    {IDS_PALTEMP_0 + 15, "PALTEMP15"},
    {IDS_PALTEMP_0 + 16, "PALTEMP16"},
    {IDS_PALTEMP_0 + 17, "PALTEMP17"},
    {IDS_PALTEMP_0 + 18, "PALTEMP18"},
    {IDS_PALTEMP_0 + 19, "PALTEMP19"},
    {IDS_PALTEMP_0 + 20, "PALTEMP20"},
    {IDS_PALTEMP_0 + 21, "PALTEMP21"},
    {IDS_PALTEMP_0 + 22, "PALTEMP22"},
    {IDS_PALTEMP_0 + 23, "PALTEMP23"},
    {IDS_PALCODE_REVISION_630, "Palcode Revision"},
    {IDS_LOGOUT_FRAME_STATUS, "Logout Frame Status"},
    {IDS_STATUS_SCRUBBED, "PAL successfully scrubbed a single-bit error"},
    {IDS_STATUS_DIAGNOSTICS, "Diagnostics software bit ON"},
    {IDS_STATUS_RETRYABLE, "Retryable Error"},
    {IDS_STATUS_SECOND_ERROR, "Second Error Occurred"},
    {IDS_630_EI_ADDRESS, "EI ADDRESS"},
    {IDS_660_QKEPMERR, "QKEPMERR"},
    {IDS_660_QKEPDERR, "QKEPDERR"},
    {IDS_660_QKEP_VMG, "QKEP VMG"},
    {IDS_QKEP_SPARE7, "QKEP SPARE7"},
    {IDS_PHYS_ADDRESS, "Phys Address"},
    {IDS_QKSB_NODE_NUMBER, "QKSB NODE NUMBER"},
    {IDS_INTRMASK0, "QKEPINTMASK0"},
    {IDS_INTRMASK0_ROW_1 + 0, "UART 0 Interrupt Enable"},
    {IDS_INTRMASK0_ROW_1 + 1, "CPU Halt Enable"},
    {IDS_INTRMASK0_ROW_1 + 2, "IPL 17 Interrupt Enable"},
    {IDS_INTRMASK0_ROW_1 + 3, "IPL 14 Interrupt Enable"},
    {IDS_INTRMASK0_ROW_1 + 4, "Control/P Halt Enable"},
    {IDS_INTRMASK0_ROW_1 + 5, "Interprocessor Interrupt Enable"},
    {IDS_INTRMASK0_ROW_1 + 6, "IPL 15 Interrupt Enable"},
    {IDS_INTRMASK0_ROW_1 + 7, "Interval Timer Interrupt Enable"},
    {IDS_INTRMASK0_ROW_1 + 8, "IPL 16 Interrupt Enable"},
    {IDS_INTRSUM0, "QKEPINTRSUM0"},
    {IDS_INTRSUM0_ROW_1 + 0, "UART 0 Interrupt Outstanding"},
    {IDS_INTRSUM0_ROW_1 + 1, "IPL 14 Interrupt from QKSB Node 7"},
    {IDS_INTRSUM0_ROW_1 + 2, "IPL 16 Interrupt from QKSB Node 7"},
    {IDS_INTRSUM0_ROW_1 + 3, "IPL 14 Interrupt from QKSB Node 4"},
    {IDS_INTRSUM0_ROW_1 + 4, "IPL 16 Interrupt from QKSB Node 4"},
    {IDS_INTRSUM0_ROW_1 + 5, "Control/P Halt Received"},
    {IDS_INTRSUM0_ROW_1 + 6, "IPL 17 Interrupt Outstanding"},
    {IDS_INTRSUM0_ROW_1 + 7, "IPL 15 Interrupt from QKSB Node 6"},
    {IDS_INTRSUM0_ROW_1 + 8, "IPL 17 Interrupt from QKSB Node 6"},
    {IDS_INTRSUM0_ROW_1 + 9, "IPL 14 Interrupt Outstanding"},
    {IDS_INTRSUM0_ROW_1 + 10, "IPL 14 Interrupt from QKSB Node 8"},
    {IDS_INTRSUM0_ROW_1 + 11, "IPL 16 Interrupt from QKSB Node 8"},
    {IDS_INTRSUM0_ROW_1 + 12, "IPL 14 Interrupt from QKSB Node 5"},
    {IDS_INTRSUM0_ROW_1 + 13, "IPL 16 Interrupt from QKSB Node 5"},
    {IDS_INTRSUM0_ROW_1 + 14, "CPU Halt Asserted in QKCNR"},
    {IDS_INTRSUM0_ROW_1 + 15, "Interprocessor Interrupt Outstanding"},
    {IDS_INTRSUM0_ROW_1 + 16, "IPL 15 Interrupt from QKSB Node 7"},
    {IDS_INTRSUM0_ROW_1 + 17, "IPL 17 Interrupt from QKSB Node 7"},
    {IDS_INTRSUM0_ROW_1 + 18, "IPL 15 Interrupt Outstanding"},
    {IDS_INTRSUM0_ROW_1 + 19, "IPL 15 Interrupt from QKSB Node 4"},
    {IDS_INTRSUM0_ROW_1 + 20, "IPL 17 Interrupt from QKSB Node 4"},
    {IDS_INTRSUM0_ROW_1 + 21, "IPL 14 Interrupt from QKSB Node 6"},
    {IDS_INTRSUM0_ROW_1 + 22, "IPL 16 Interrupt from QKSB Node 6"},
    {IDS_INTRSUM0_ROW_1 + 23, "Interval Timer Interrupt Outstanding"},
    {IDS_INTRSUM0_ROW_1 + 24, "IPL 15 Interrupt from QKSB Node 8"},
    {IDS_INTRSUM0_ROW_1 + 25, "IPL 17 Interrupt from QKSB Node 8"},
    {IDS_INTRSUM0_ROW_1 + 26, "IPL 16 Interrupt Outstanding"},
    {IDS_INTRSUM0_ROW_1 + 27, "IPL 15 Interrupt from QKSB Node 5"},
    {IDS_INTRSUM0_ROW_1 + 28, "IPL 17 Interrupt from QKSB Node 5"},
    {IDS_INTRMASK1, "QKEPINTMASK1"},
    {IDS_INTRMASK1_ROW_1 + 0, "UART 0 Interrupt Enable"},
    {IDS_INTRMASK1_ROW_1 + 1, "CPU Halt Enable"},
    {IDS_INTRMASK1_ROW_1 + 2, "IPL 17 Interrupt Enable"},
    {IDS_INTRMASK1_ROW_1 + 3, "IPL 14 Interrupt Enable"},
    {IDS_INTRMASK1_ROW_1 + 4, "Control/P Halt Enable"},
    {IDS_INTRMASK1_ROW_1 + 5, "Interprocessor Interrupt Enable"},
    {IDS_INTRMASK1_ROW_1 + 6, "IPL 15 Interrupt Enable"},
    {IDS_INTRMASK1_ROW_1 + 7, "Interval Timer Interrupt Enable"},
    {IDS_INTRMASK1_ROW_1 + 8, "IPL 16 Interrupt Enable"},
    {IDS_INTRSUM1, "QKEPINTRSUM1"},
    {IDS_INTRSUM1_ROW_1 + 0, "UART 0 Interrupt Outstanding"},
    {IDS_INTRSUM1_ROW_1 + 1, "IPL 14 Interrupt from QKSB Node 7"},
    {IDS_INTRSUM1_ROW_1 + 2, "IPL 16 Interrupt from QKSB Node 7"},
    {IDS_INTRSUM1_ROW_1 + 3, "IPL 14 Interrupt from QKSB Node 4"},
    {IDS_INTRSUM1_ROW_1 + 4, "IPL 16 Interrupt from QKSB Node 4"},
    {IDS_INTRSUM1_ROW_1 + 5, "Control/P Halt Received"},
    {IDS_INTRSUM1_ROW_1 + 6, "IPL 17 Interrupt Outstanding"},
    {IDS_INTRSUM1_ROW_1 + 7, "IPL 15 Interrupt from QKSB Node 6"},
    {IDS_INTRSUM1_ROW_1 + 8, "IPL 17 Interrupt from QKSB Node 6"},
    {IDS_INTRSUM1_ROW_1 + 9, "IPL 14 Interrupt Outstanding"},
    {IDS_INTRSUM1_ROW_1 + 10, "IPL 14 Interrupt from QKSB Node 8"},
    {IDS_INTRSUM1_ROW_1 + 11, "IPL 16 Interrupt from QKSB Node 8"},
    {IDS_INTRSUM1_ROW_1 + 12, "IPL 14 Interrupt from QKSB Node 5"},
    {IDS_INTRSUM1_ROW_1 + 13, "IPL 16 Interrupt from QKSB Node 5"},
    {IDS_INTRSUM1_ROW_1 + 14, "CPU Halt Asserted in QKCNR"},
    {IDS_INTRSUM1_ROW_1 + 15, "Interprocessor Interrupt Outstanding"},
    {IDS_INTRSUM1_ROW_1 + 16, "IPL 15 Interrupt from QKSB Node 7"},
    {IDS_INTRSUM1_ROW_1 + 17, "IPL 17 Interrupt from QKSB Node 7"},
    {IDS_INTRSUM1_ROW_1 + 18, "IPL 15 Interrupt Outstanding"},
    {IDS_INTRSUM1_ROW_1 + 19, "IPL 15 Interrupt from QKSB Node 4"},
    {IDS_INTRSUM1_ROW_1 + 20, "IPL 17 Interrupt from QKSB Node 4"},
    {IDS_INTRSUM1_ROW_1 + 21, "IPL 14 Interrupt from QKSB Node 6"},
    {IDS_INTRSUM1_ROW_1 + 22, "IPL 16 Interrupt from QKSB Node 6"},
    {IDS_INTRSUM1_ROW_1 + 23, "Interval Timer Interrupt Outstanding"},
    {IDS_INTRSUM1_ROW_1 + 24, "IPL 15 Interrupt from QKSB Node 8"},
    {IDS_INTRSUM1_ROW_1 + 25, "IPL 17 Interrupt from QKSB Node 8"},
    {IDS_INTRSUM1_ROW_1 + 26, "IPL 16 Interrupt Outstanding"},
    {IDS_INTRSUM1_ROW_1 + 27, "IPL 15 Interrupt from QKSB Node 5"},
    {IDS_QKMEM_QKMIR, "QKMIR"},
    {IDS_QKMIR_INTERLEAVE, "Interleave"},
    {IDS_QKMIR_NOT_VALID, "Register Contents NOT Valid"},
    {IDS_QKMIR_VALID, "MC error info valid"},
    {IDS_QKMEM_QKMER, "QKMER"},
    {IDS_QKMER_FAILING_STRING, "Failing String = "},
};
// Taken from the table, so a new row is counted without further change. Code that sees only the
// extern declaration does not know the array's bound and needs this count beside it.
const std::size_t kSharedTextCount = std::size(kSharedTexts);

namespace {

// One table of rows with its length, as Shifted walks it. It owns neither; both must exist when a
// SharedTexts is constructed.
struct Group {
    const ModuleString* rows;
    // A reference, so the number is read when Shifted runs and not copied while kGroups is
    // initialised. With a copy, kGroups would have to read counts from other translation units
    // during static initialisation, where the order between units is not fixed, and a static
    // SharedTexts could meet a count of 0.
    const std::size_t& count;
};

// A new group of texts must be entered here to be registered. Nothing merges rows, so an id that
// stood in two groups would be passed on twice.
const Group kGroups[] = {
    {kSharedTexts, kSharedTextCount},
    {kCpuRegisterTexts, kCpuRegisterTextCount},
    {kPciTexts, kPciTextCount},
    {kNodeRegisterTexts, kNodeRegisterTextCount},
};

// With base 10000 a row for id 7065 is stored under 17065, which is the number TextId(7065)
// returns when kTextBase is 10000. Base 0 leaves the ids as they are.
std::vector<ModuleString> Shifted(UINT base)
{
    std::vector<ModuleString> rows;
    for (const Group& group : kGroups) {
        for (std::size_t k = 0; k < group.count; ++k)
            rows.push_back({group.rows[k].id + base, group.rows[k].text});
    }
    return rows;
}

}  // namespace

// m_rows must stay declared before m_table in the header: members are built in declaration order,
// whatever the order here, and m_table is given the address and size of the finished vector.
// Nothing in the class changes m_rows afterwards, so that address stays valid as long as the
// object, and m_table is destroyed before it. The base is read during construction, so kTextBase
// has to have its value by then.
SharedTexts::SharedTexts(UINT base) : m_rows(Shifted(base)), m_table(m_rows.data(), m_rows.size()) {}

}  // namespace kestral
