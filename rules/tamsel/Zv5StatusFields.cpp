// The ZV5 processor's cache parity, memory-management, B-cache tag and external-interface status
// registers of the logout frame.
#include "rules/tamsel/DecoderForm.h"
#include "rules/tamsel/Decoders.h"
#include "rules/tamsel/DunmarrowStrings.h"

#include <array>

namespace dunmarrow {

namespace {

// One line per set bit first..last, texts in bit order from text.
template <unsigned First, unsigned Last>
constexpr auto SetBits(UINT text)
{
    // The array is sized for both ends of the range, so SetBits<11, 13>(text) makes three rows:
    // bit 11 with text, bit 12 with text + 1, bit 13 with text + 2. The string ids must therefore
    // run on without a gap in bit order.
    std::array<ConditionLine, Last - First + 1> rows{};
    for (unsigned bit = First; bit <= Last; ++bit)
        rows[bit - First] = BitSet(bit, text + bit - First);
    return rows;
}

// All ones, zero, then each bit first..last alone.
template <unsigned First, unsigned Last>
constexpr auto EachBitTrials()
{
    // Slots 0 and 1 are taken by the two whole-register patterns, so the single bits start at slot
    // 2. EachBitTrials<11, 13>() has five entries: all ones, 0, 0x800, 0x1000 and 0x2000.
    std::array<ULONGLONG, 2 + Last - First + 1> trials{~0ULL, 0};
    for (unsigned bit = First; bit <= Last; ++bit)
        trials[2 + bit - First] = Bit(bit);
    return trials;
}

constexpr auto kIcPerrStat = SetBits<11, 13>(IDS_IC_PERR_DATA);
constexpr auto kIcPerrStatTrials = EachBitTrials<11, 13>();
constexpr DecoderForm<ULONGLONG> kIcPerrStatForm{IDS_ZV5_IC_PERR_STAT, CField::HEX, kIcPerrStat, kIcPerrStatTrials};

constexpr auto kDcPerrStat = SetBits<0, 5>(IDS_DC_PERR_SECOND);
// Shared by the DC_PERR_STAT and MM_STAT forms, whose condition rows both cover bits 0-5; if
// either range changes, that form needs its own trials.
constexpr auto kLowSixBitTrials = EachBitTrials<0, 5>();
constexpr DecoderForm<ULONGLONG> kDcPerrStatForm{IDS_ZV5_DC_PERR_STAT, CField::HEX, kDcPerrStat, kLowSixBitTrials};

// The fault's reference kind, then the faulting instruction's RA field and opcode.
constexpr auto kMmStat = SetBits<0, 5>(IDS_MM_STAT_WRITE);
constexpr SubField kMmStatFields[] = {{Bits(10, 6), IDS_MM_STAT_RA_FIELD}, {Bits(16, 11), IDS_MM_STAT_OPCODE}};
constexpr DecoderForm<ULONGLONG> kMmStatForm{IDS_ZV5_MM_STAT, CField::HEX, kMmStat, kLowSixBitTrials, kMmStatFields};

// Bits 0-5 cleared, then set (each gives one line), then the tag parity bit and the tag address.
constexpr auto kBcTag = [] {
    std::array<ConditionLine, 6 + 6 + 1> rows{};
    // Each bit fills two rows six apart. Bit 2, for example, uses row 2 with IDS_BC_TAG_MISS + 2
    // when clear and row 8 with IDS_BC_TAG_HIT + 2 when set, so both id runs need six consecutive
    // texts.
    for (unsigned bit = 0; bit <= 5; ++bit) {
        rows[bit] = BitClear(bit, IDS_BC_TAG_MISS + bit);
        rows[6 + bit] = BitSet(bit, IDS_BC_TAG_HIT + bit);
    }
    rows[12] = BitSet(22, IDS_BC_TAG_ADDR_PARITY);
    return rows;
}();
constexpr auto kBcTagTrials = [] {
    std::array<ULONGLONG, 2 + 6 + 6 + 1> trials{~0ULL, 0};
    for (unsigned bit = 0; bit <= 5; ++bit) {
        // One bit cleared among ones tries a single BitClear row; the lone bit in the next line
        // tries its BitSet partner.
        trials[2 + bit] = ~Bit(bit);
        trials[8 + bit] = Bit(bit);
    }
    trials[14] = Bit(22);
    return trials;
}();
constexpr SubField kBcTagAddress[] = {{Bits(38, 20), IDS_BC_TAG_ADDRESS}};
constexpr DecoderForm<ULONGLONG> kBcTagForm{IDS_ZV5_BC_TAG, CField::HEX, kBcTag, kBcTagTrials, kBcTagAddress};

// Bits 36-63 play no part: every row reads bits 24-35.
constexpr ULONGLONG kChipRevision = Bits(27, 24);
constexpr auto kEiStat = [] {
    // Only row 0 is given here; the loop and the two code rows fill the rest. Bit 34 has two rows,
    // this one for clear and row 7 for set.
    std::array<ConditionLine, 1 + 8 + 2> rows{BitClear(34, IDS_EI_D_REF_FILL_ERROR)};
    for (unsigned bit = 28; bit <= 35; ++bit)
        rows[1 + bit - 28] = BitSet(bit, IDS_EI_TAG_ADDR_PARITY + bit - 28);
    // Revision codes other than 2 and 15 match neither row and add no revision line.
    rows[9] = CodeIs(kChipRevision, 2, IDS_ZV5_CHIP_REV_2);
    rows[10] = CodeIs(kChipRevision, 15, IDS_ZV5_CHIP_REV_1);
    return rows;
}();
constexpr auto kEiStatTrials = [] {
    // The third trial has bits 0-35 set except bit 34, so the clear-bit row is met together with
    // the other set bits.
    std::array<ULONGLONG, 2 + 1 + 8 + 2> trials{~0ULL, 0, Bits(35, 0) & ~Bit(34)};
    for (unsigned bit = 28; bit <= 35; ++bit)
        trials[3 + bit - 28] = Bit(bit);
    // The shift by 24 places the code in the field that kChipRevision masks.
    trials[11] = 2ULL << 24;
    trials[12] = 15ULL << 24;
    return trials;
}();
constexpr DecoderForm<ULONGLONG> kEiStatForm{IDS_ZV5_EI_STAT, CField::HEX, kEiStat, kEiStatTrials};

}  // namespace

// The form holds the whole decoding and this function only gives it the translator signature, so a
// change of bits or texts belongs in the tables above.
int Translate_ZV5_IC_PERR_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kIcPerrStatForm, field, length, info, instance, fieldId);
}

int Translate_ZV5_DC_PERR_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kDcPerrStatForm, field, length, info, instance, fieldId);
}

int Translate_ZV5_MM_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kMmStatForm, field, length, info, instance, fieldId);
}

int Translate_ZV5_BC_TAG(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kBcTagForm, field, length, info, instance, fieldId);
}

int Translate_ZV5_EI_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kEiStatForm, field, length, info, instance, fieldId);
}

}  // namespace dunmarrow
