// The HPC registers as rows of decoded bit ranges: codes looked up after a caption, single flags, numbers
// gathered from their bits, and the priority levels of the interrupt mask.
#include "rules/kestral/HpcRegisters.h"

#include "rules/kestral/IoStrings.h"
#include "rules/kestral/shared/DecodedField.h"
#include "rules/kestral/shared/DecodedLines.h"
#include "rules/kestral/shared/PlainField.h"
#include "rules/toolkit/Toolkit.h"
#include "rules/toolkit/kit/FieldDecoder.h"
#include "rules/toolkit/kit/RuleKit.h"

#include <span>
#include <vector>

namespace brannock {

namespace {

// Selects the branch of AddDecoded; in the notes below, n is the number that bitslam takes from
// the masked bits.
enum class Kind {
    Code,     // the bits' number picks text first + n (n < count) after the caption; no caption: text alone
    Flag,     // the bit set: text first
    Hex,      // the number after the caption; result not looked at
    Decimal,  // the same in decimal
    Level,    // each code c = 1 .. count with (n AND c) = c: the caption and text first + c - 1
};

// One row of a register table, giving at most one line except for Level, which can give several.
// What caption, first and count mean depends on the kind, so rows are built with the helpers
// below, which fill the unused members with fixed values.
struct Decode {
    Kind kind;
    ULONGLONG mask;
    UINT caption;
    UINT first;
    unsigned count;
};

constexpr Decode Code(ULONGLONG mask, UINT caption, UINT first, unsigned count)
{
    return {Kind::Code, mask, caption, first, count};
}
constexpr Decode Flag(unsigned bit, UINT text)
{
    return {Kind::Flag, 1ULL << bit, 0, text, 1};
}
constexpr Decode Hex(ULONGLONG mask, UINT caption)
{
    return {Kind::Hex, mask, caption, 0, 0};
}
constexpr Decode Decimal(ULONGLONG mask, UINT caption)
{
    return {Kind::Decimal, mask, caption, 0, 0};
}
constexpr Decode Level(ULONGLONG mask, UINT caption, UINT first, unsigned count)
{
    return {Kind::Level, mask, caption, first, count};
}

// Adds the lines of one row. False means that a line could not be added and makes the caller stop;
// a code without a text or a clear flag counts as success.
bool AddDecoded(const Decode& row, DWORD value, CEvtInfo& info, WORD instance)
{
    int bytes = 0;
    // The tables rely on the masked bits arriving as a small number: mask 0x4 with count 2 in
    // kControl needs 1, not 4, when bit 2 is set.
    const ULONGLONG number = bitslam(value, row.mask, bytes);
    switch (row.kind) {
    case Kind::Code: {
        // A code beyond the table adds nothing but is no failure. The cycle type in kControl has
        // two bits and two texts, so codes 2 and 3 end here, as does the all-ones pattern.
        if (number >= row.count)
            return true;
        const CString text = LoadText(row.first + static_cast<UINT>(number));
        return AddFreeText(info, row.caption != 0 ? JoinedText(LoadText(row.caption), text) : text, instance);
    }
    case Kind::Flag:
        return number == 0 || AddFreeText(info, LoadText(row.first), instance);
    case Kind::Hex:
    case Kind::Decimal:
        // This takes the whole value and the mask, not the number gathered above.
        AddSubFieldLine(info,
                        row.caption,
                        value,
                        row.mask,
                        instance,
                        row.kind == Kind::Decimal ? SubFieldBase::Decimal : SubFieldBase::Hex);
        return true;
    case Kind::Level:
        for (unsigned code = 1; code <= row.count; ++code) {
            // Codes are matched as bit sets, so one number can give several lines: 5 matches codes
            // 1 and 4, and 3 matches 1, 2 and 3. Zero matches none.
            if ((number & code) == code &&
                !AddFreeText(info, JoinedText(LoadText(row.caption), LoadText(row.first + code - 1)), instance))
                return false;
        }
        return true;
    }
    return true;
}

// Rows are printed in table order, not bit order: captioned codes and numbers come first, then the
// flags. A captioned code finds its texts in the ids right after the caption. Bits 14 to 18 and 29
// to 31 have no row.
constexpr Decode kControl[] = {
    Code(0x3, IDS_CONFIG_CYCLE_TYPE, IDS_CONFIG_CYCLE_TYPE + 1, 2),
    Code(0x4, IDS_MEMORY_BLOCK_SIZE, IDS_MEMORY_BLOCK_SIZE + 1, 2),
    Hex(0xF0, IDS_CUT_THROUGH_THRESHOLD),
    Hex(0x3E00, IDS_IO_SPACE_ADDR_EXT),
    Code(1ULL << 22, IDS_MEM_READ_PREFETCH_SIZE, IDS_MEM_READ_PREFETCH_SIZE + 1, 2),
    Code(3ULL << 23, IDS_UP_HOSE_BUFFERS, IDS_UP_HOSE_BUFFERS + 1, 4),
    Code(3ULL << 25, IDS_MAP_RAM_SIZE, IDS_MAP_RAM_SIZE + 1, 4),
    Code(3ULL << 27, IDS_ARBITRATION_CONTROL, IDS_ARBITRATION_CONTROL + 1, 4),
    Flag(3, IDS_PCI_RESET),
    Flag(8, IDS_CUT_THROUGH_ENABLE),
    Flag(19, IDS_ADDR_EXT_DISABLE),
    Flag(20, IDS_MEM_READ_MULTIPLE_ARB),
    Flag(21, IDS_MEM_READ_MULTIPLE_ENABLE),
};

// Row n tests bit n and uses the text IDS_ERROR_SUMMARY + n, so the nineteen ids must stay
// consecutive and in bit order.
constexpr auto kError = [] {
    std::array<Decode, 19> rows{};
    for (unsigned bit = 0; bit < rows.size(); ++bit)
        rows[bit] = Flag(bit, IDS_ERROR_SUMMARY + bit);
    return rows;
}();

// Bit 0 gives exactly one line; "Failing Address  31:03" is not added.
constexpr Decode kFailingAddress[] = {Code(0x1, 0, IDS_DMA_READ, 2)};

// Only "IPL 14" is settled for the error level.
constexpr auto kInterruptMask = [] {
    std::array<Decode, 19> rows{};
    rows[0] = Level(0xFULL << 17, IDS_DEVICE_IPL, IDS_DEVICE_IPL_14, 4);
    // With a count of 1 only code 1 is tried, so any odd number in these four bits gives the
    // single line and an even one gives none.
    rows[1] = Level(0xFULL << 21, IDS_ERROR_IPL, IDS_ERROR_IPL_14, 1);
    // Two level rows, sixteen slot flags and the error enable fill the array exactly; its size
    // must grow with any added row, since the rows are written by index.
    for (unsigned bit = 0; bit < 16; ++bit)
        rows[2 + bit] = Flag(bit, IDS_SLOT_INTERRUPT_ENABLE_0 + bit);
    rows[18] = Flag(16, IDS_ERROR_INTERRUPT_ENABLE);
    return rows;
}();

constexpr Decode kDiagnostic[] = {
    Decimal(0x71, IDS_GATE_ARRAY_REVISION),
    Code(0x3, 0, IDS_PARITY_GENERATION_0, 4),
    Hex(0x700, IDS_DOWN_HOSE_TRANSLATE_ADDRESS),
    Flag(2, IDS_UP_HOSE_FORCE_BAD_PARITY),
    Flag(7, IDS_INVERT_DOWN_HOSE_PARITY),
    Flag(11, IDS_DOWN_HOSE_TRANSLATE_ENABLE),
    Flag(12, IDS_UP_HOSE_RM_MODE_ENABLE),
};

constexpr Decode kInProgress[] = {
    Code(0xF, IDS_INTERRUPT_SOURCE, IDS_INTERRUPT_SOURCE_0, 16),
    Flag(4, IDS_DEVICE_INTERRUPT_IN_PROGRESS),
    Flag(5, IDS_ERROR_INTERRUPT_IN_PROGRESS),
};

constexpr Decode kErrorVector[] = {Hex(0xFFFF, IDS_ERROR_VECTOR_CAPTION)};

// The slot fields in output order, with the shift of their two bits; each caption's four codes follow it.
constexpr unsigned kSlotShifts[12] = {0, 18, 20, 22, 2, 4, 6, 8, 10, 12, 14, 16};

// Each slot owns five consecutive ids, a caption and four texts. For k = 1 the shift is 18 and the
// caption is IDS_SLOT_CONTENTS_FIRST + 5, so a 2 in bits 18 and 19 picks IDS_SLOT_CONTENTS_FIRST +
// 8.
constexpr auto kSlotsPresent = [] {
    std::array<Decode, 14> rows{};
    rows[0] = Hex(0xFULL << 25, IDS_MODULE_REVISION);
    rows[1] = Flag(24, IDS_STANDARD_IO_PRESENT);
    for (unsigned k = 0; k < 12; ++k) {
        const UINT caption = IDS_SLOT_CONTENTS_FIRST + 5 * k;
        rows[2 + k] = Code(3ULL << kSlotShifts[k], caption, caption + 1, 4);
    }
    return rows;
}();

// A register's label, rows and test values. The span does not own its rows, which is sound because
// the tables are constants that live as long as the program; an empty span leaves a register
// without decoded lines.
struct Register {
    UINT label;
    std::span<const Decode> decodes;
    std::vector<DWORD> pattern;  // after all ones and zero
};

// Moves each code to its field: {1, 2, 3, 4} at shift 17 becomes 0x20000, 0x40000, 0x60000 and
// 0x80000.
std::vector<DWORD> Shifted(std::initializer_list<DWORD> codes, unsigned shift)
{
    std::vector<DWORD> values;
    for (const DWORD code : codes)
        values.push_back(code << shift);
    return values;
}

// All ones and zero are put before the parts, so even a register without parts of its own gets
// these two values.
std::vector<DWORD> Concat(std::initializer_list<std::vector<DWORD>> parts)
{
    std::vector<DWORD> values{0xFFFFFFFF, 0};
    for (const auto& part : parts)
        values.insert(values.end(), part.begin(), part.end());
    return values;
}

// Both ends are included: Bits(4, 5) gives 0x10 and 0x20. The upper end must stay below 32 for the
// shift to be valid.
std::vector<DWORD> Bits(unsigned from, unsigned to)
{
    std::vector<DWORD> values;
    for (unsigned bit = from; bit <= to; ++bit)
        values.push_back(1u << bit);
    return values;
}

// One value for the standard I/O flag, then four codes for each of the twelve slots in output
// order. Code 0 gives zero at every shift, so zero occurs once per slot.
std::vector<DWORD> SlotPattern()
{
    std::vector<DWORD> values{1u << 24};
    for (const unsigned shift : kSlotShifts) {
        const auto codes = Shifted({0, 1, 2, 3}, shift);
        values.insert(values.end(), codes.begin(), codes.end());
    }
    return values;
}

// The table is built on the first call and then kept. Its order is the interface: index k is the
// word at offset 4 * k for the first eight rows, and row 8 is the error vector. The index is not
// checked here but in TranslateHpcRegister.
const Register& RegisterAt(unsigned index)
{
    static const Register kRegisters[kHpcRegisterCount] = {
        {IDS_CTL,
         kControl,
         Concat({Shifted({0, 1}, 0),
                 Shifted({0, 1}, 2),
                 Shifted({0, 1}, 22),
                 Shifted({0, 1, 2, 3}, 23),
                 Shifted({0, 1, 2, 3}, 25),
                 Shifted({0, 1, 2, 3}, 27),
                 {0x8, 0x100, 0x80000, 0x100000, 0x200000}})},
        {IDS_MRETRY, {}, Concat({})},
        {IDS_ERR, kError, Concat({})},
        {IDS_FADR, kFailingAddress, Concat({{0xFFFFFFC0, 0, 1}})},
        {IDS_IMASK, kInterruptMask, Concat({Shifted({1, 2, 3, 4}, 17), Shifted({1}, 21), Bits(0, 16)})},
        {IDS_DIAG, kDiagnostic, Concat({Shifted({0, 1, 2, 3}, 0), {1u << 2, 1u << 7, 1u << 11, 1u << 12}})},
        {IDS_IPEND, {}, Concat({})},
        {IDS_IPROG,
         kInProgress,
         Concat({Shifted({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 0), Bits(4, 5)})},
        {IDS_ERROR_VECTOR, kErrorVector, Concat({})},
    };
    return kRegisters[index];
}

int TranslateRegister(const Register& reg, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return kestral::TranslateDecodedField<DWORD>(
        {reg.label}, reg.pattern, field, length, info, instance, fieldId, [&](DWORD value) {
            // The first row whose line cannot be added ends the decoding, and the rows after it
            // are left out.
            for (const Decode& row : reg.decodes) {
                if (!AddDecoded(row, value, info, instance))
                    return false;
            }
            return true;
        });
}

}  // namespace

int TranslateHpcRegister(unsigned index, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    // An index out of range gives 0 and adds no line, in a pattern pass too.
    if (index >= kHpcRegisterCount)
        return 0;
    return TranslateRegister(RegisterAt(index), field, length, info, instance, fieldId);
}

int TranslatePciaSlotPresent(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    // Kept apart from the RegisterAt table, whose indexes belong to the status block, but decoded
    // by the same TranslateRegister.
    static const Register kSlots{IDS_PCI_SLOTS_PRESENT, kSlotsPresent, Concat({SlotPattern()})};
    return TranslateRegister(kSlots, field, length, info, instance, fieldId);
}

int TranslateSubpacketType(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    // A plain number without bit ranges, so it needs no Register row and prints in decimal.
    return kestral::TranslatePlainField(
        {IDS_PCIA_SUBTYPE, kestral::ValueKind::Word, CField::DECIMAL}, field, length, info, instance, fieldId);
}

}  // namespace brannock
