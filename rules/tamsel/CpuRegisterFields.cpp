// The decoders of the single-error CPU register blocks: the external-interface status and address, the
// fill syndrome, and the not-valid forms that print each register with a note.
#include "rules/tamsel/DecoderForm.h"
#include "rules/tamsel/Decoders.h"
#include "rules/tamsel/DunmarrowStrings.h"
#include "rules/tamsel/SyndromeTables.h"

#include <algorithm>
#include <array>

namespace dunmarrow {

namespace {

// Bits(27, 24) is 0x0F000000; the shift by 24 in kEiStatTrials has to agree with its low end.
constexpr ULONGLONG kChipRevision = Bits(27, 24);

constexpr auto kEiStat = [] {
    // Ten flag rows, then fourteen revision rows. The 10 is also the offset at which the loop
    // below starts writing, so adding a flag row means changing both. Bits 30 and 34 each have a
    // clear row and a set row, so either state has its text.
    std::array<ConditionLine, 10 + 14> rows{
        BitClear(30, IDS_EI_SOURCE_BCACHE),
        BitClear(34, IDS_EI_D_REF_FILL),
        BitSet(28, IDS_EI_TAG_PARITY),
        BitSet(29, IDS_EI_TAG_CONTROL_PARITY),
        BitSet(30, IDS_EI_SOURCE_MEMORY),
        BitSet(31, IDS_EI_CORRECTABLE_ECC),
        BitSet(32, IDS_EI_UNCORRECTABLE_ECC),
        BitSet(33, IDS_EI_ADDR_CMD_PARITY),
        BitSet(34, IDS_EI_I_REF_FILL),
        BitSet(35, IDS_EI_SECOND_HARD_ERROR),
    };
    // Revision codes 2-15; 0 and 1 have no text.
    for (unsigned code = 2; code <= 15; ++code)
        rows[10 + code - 2] = CodeIs(kChipRevision, code, IDS_EI_CHIP_REVISION_2 + code - 2);
    return rows;
}();
constexpr auto kEiStatTrials = [] {
    // The third and fourth trials, 0xFFBFFFFFFF and 0xFBFFFFFFFF, each clear just one of bits 30
    // and 34 within the low 40 bits, so the two clear rows are also tried apart; zero clears both
    // at once.
    std::array<ULONGLONG, 2 + 2 + 8 + 14> trials{~0ULL, 0, Bits(39, 0) & ~Bit(30), Bits(39, 0) & ~Bit(34)};
    // Bits 28 to 35 fill entries 4 to 11, and the revision codes 2 to 15 fill entries 12 to 25,
    // which uses up the array exactly.
    for (unsigned bit = 28; bit <= 35; ++bit)
        trials[4 + bit - 28] = Bit(bit);
    for (unsigned code = 2; code <= 15; ++code)
        trials[12 + code - 2] = static_cast<ULONGLONG>(code) << 24;
    return trials;
}();
constexpr DecoderForm<ULONGLONG> kEiStatForm{IDS_EI_STAT, CField::HEX, kEiStat, kEiStatTrials};

constexpr auto kValueOnlyTrials = Trials<ULONGLONG>();
// The empty row list leaves this register with its value line and no decoded text.
constexpr DecoderForm<ULONGLONG> kEiAddrForm{IDS_EXTERNAL_INTERFACE_ADDRESS, CField::HEX, {}, kValueOnlyTrials};

// The low syndrome's line comes first; a code in neither table adds nothing.
constexpr ULONGLONG kLowSyndrome = Bits(7, 0);
constexpr ULONGLONG kHighSyndrome = Bits(15, 8);

// The two bytes are matched independently, so a value with a listed code in each gives two lines.
// The array is sized from the tables and n runs on through both loops, so a table can grow without
// a change here.
constexpr auto kFillSyndrome = [] {
    std::array<ConditionLine, kLowSyndromes.size() + kHighSyndromes.size()> rows{};
    std::size_t n = 0;
    for (const Syndrome& row : kLowSyndromes)
        rows[n++] = CodeIs(kLowSyndrome, row.code, row.text);
    for (const Syndrome& row : kHighSyndromes)
        rows[n++] = CodeIs(kHighSyndrome, row.code, row.text);
    return rows;
}();
// Every code of the high table in ascending order, in the low syndrome and then in the high.
constexpr auto kFillSyndromeTrials = [] {
    std::array<ULONGLONG, 2 + 2 * kHighSyndromes.size()> trials{~0ULL, 0};
    std::array<ULONGLONG, kHighSyndromes.size()> codes{};
    // The codes are copied because the table is constant and its own order decides the order of
    // the rows above.
    for (std::size_t k = 0; k < codes.size(); ++k)
        codes[k] = kHighSyndromes[k].code;
    std::sort(codes.begin(), codes.end());
    for (std::size_t k = 0; k < codes.size(); ++k) {
        trials[2 + k] = codes[k];
        // With N codes, the low-byte trials take entries 2 to N + 1 and the high-byte trials the N
        // entries after them; code 0x0B would be tried as 0x0B and as 0x0B00.
        trials[2 + codes.size() + k] = codes[k] << 8;
    }
    return trials;
}();
constexpr DecoderForm<ULONGLONG> kFillSyndromeForm{IDS_FILL_SYNDROME, CField::HEX, kFillSyndrome, kFillSyndromeTrials};

// Registers whose contents were not captured for this error: the value and, always, the note.
constexpr ConditionLine kNotValid[] = {{0, 0, IDS_NOT_VALID_FOR_THIS_ERROR}};
constexpr auto kNotValidTrials = Trials<ULONGLONG>(0);
// The not-valid forms of the 64-bit registers differ only in their label. Rows and trials are
// namespace-scope constants, so a returned form refers to nothing local to this function.
constexpr DecoderForm<ULONGLONG> NotValidForm(UINT label)
{
    return {label, CField::HEX, kNotValid, kNotValidTrials};
}
constexpr auto kInvalidEiStatForm = NotValidForm(IDS_ZV5_EI_STAT);
constexpr auto kInvalidEiAddrForm = NotValidForm(IDS_ZV5_EI_ADDR);
constexpr auto kInvalidFillSyndromeForm = NotValidForm(IDS_ZV5_FIL_SYN);
constexpr auto kInvalidIsrForm = NotValidForm(IDS_ZV5_ISR);

constexpr SubField kInterruptVector[] = {{Bits(15, 0), IDS_INTERRUPT_VECTOR, SubFieldBase::Hex, 0}};
constexpr auto kInvalidWhoamiTrials = Trials<DWORD>(0);
// Written out instead of using NotValidForm, which is fixed to ULONGLONG and has no subfields:
// this register is a DWORD, its trials must have the same type, and its low 16 bits are also shown
// as the interrupt vector.
constexpr DecoderForm<DWORD> kInvalidWhoamiForm{
    IDS_WHOAMI, CField::HEX, kNotValid, kInvalidWhoamiTrials, kInterruptVector};

}  // namespace

int Translate_EI_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kEiStatForm, field, length, info, instance, fieldId);
}

int Translate_EI_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kEiAddrForm, field, length, info, instance, fieldId);
}

int Translate_FIL_SYN(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kFillSyndromeForm, field, length, info, instance, fieldId);
}

// Shares the signature of Translate_EI_STAT, so the block tables can put either one at offset 0;
// the other not-valid translators pair up with their registers in the same way.
int Translate_INV_EI_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kInvalidEiStatForm, field, length, info, instance, fieldId);
}

int Translate_INV_EI_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kInvalidEiAddrForm, field, length, info, instance, fieldId);
}

int Translate_INV_FIL_SYN(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kInvalidFillSyndromeForm, field, length, info, instance, fieldId);
}

int Translate_INV_ISR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kInvalidIsrForm, field, length, info, instance, fieldId);
}

// The block passes 4 bytes for this register and 8 for the others, which is why its form is the
// DWORD one.
int Translate_INV_WHOAMI(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kInvalidWhoamiForm, field, length, info, instance, fieldId);
}

}  // namespace dunmarrow
