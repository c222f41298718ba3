// The ZV5 processor's exception, PAL base and instruction-unit registers, and the registers of the
// logout frame that show their value alone.
#include "rules/tamsel/DecoderForm.h"
#include "rules/tamsel/Decoders.h"
#include "rules/tamsel/DunmarrowStrings.h"

#include <array>

namespace dunmarrow {

namespace {

// Decodes the 64-bit ZV5 registers that the logout frame's table points to. Each register has a
// constant form, and its translator passes that form to TranslateForm. Some forms add a line per
// bit or a shifted address; the rest show the value with a label and share the trial list below.
// Where a register has condition lines, its own trial list must keep pace with them.
constexpr auto kValueOnlyTrials = Trials<ULONGLONG>();

constexpr DecoderForm<ULONGLONG> ValueOnly(UINT label)
{
    // The label is the one thing that differs between these forms; the empty braces mean no
    // condition lines.
    return {label, CField::HEX, {}, kValueOnlyTrials};
}

// The exception address divided by four, then the mode of the instruction.
constexpr SubField kExceptionPc[] = {{Bits(63, 2), IDS_EXCEPTION_PC, SubFieldBase::Hex, 0}};
// Bit 0 picks exactly one of the two modes, and bit 1 appears in neither the address nor the mode.
// For 0x20001 the lines are 0x8000 and then PALmode.
constexpr ConditionLine kExcAddr[] = {BitClear(0, IDS_NATIVE_MODE_INSTRUCTION), BitSet(0, IDS_PALMODE_INSTRUCTION)};
// Two trials are enough to bring up both mode lines.
constexpr auto kExcAddrTrials = Trials<ULONGLONG>(0, 1);
constexpr DecoderForm<ULONGLONG> kExcAddrForm{IDS_ZV5_EXC_ADDR, CField::HEX, kExcAddr, kExcAddrTrials, kExceptionPc};

// Rows 0-6 are bits 2-8 and row 7 is bit 32. The texts are taken by offset from the first, so the
// eight strings must be consecutive in that order.
constexpr auto kExcSum = [] {
    std::array<ConditionLine, 8> rows{};
    // Subtracting 2 turns the bit number into a row: bit 5 fills row 3 and takes the fourth text.
    for (unsigned bit = 2; bit <= 8; ++bit)
        rows[bit - 2] = BitSet(bit, IDS_EXC_SUM_SOFTWARE_COMPLETION + bit - 2);
    // Bit 32 breaks the run of bits and so stands outside the loop, but its text still follows
    // directly after that of bit 8.
    rows[7] = BitSet(32, IDS_EXC_SUM_SOFTWARE_COMPLETION + 7);
    return rows;
}();
// One bit per trial, in row order, so each line is seen alone.
constexpr auto kExcSumTrials = Trials<ULONGLONG>(Bit(2), Bit(3), Bit(4), Bit(5), Bit(6), Bit(7), Bit(8), Bit(32));
constexpr DecoderForm<ULONGLONG> kExcSumForm{IDS_ZV5_EXC_SUM, CField::HEX, kExcSum, kExcSumTrials};

// Bits 0-31 are the integer registers I0-I31, bits 32-63 the floating registers F0-F31.
constexpr auto kExcMsk = [] {
    // The row, the bit and the text offset are the same number, which needs 64 consecutive strings
    // with the integer registers first. Bit 37 gives text 37, which is F5. Several set bits give
    // several lines.
    std::array<ConditionLine, 64> rows{};
    for (unsigned bit = 0; bit < 64; ++bit)
        rows[bit] = BitSet(bit, IDS_EXC_MSK_I0 + bit);
    return rows;
}();
constexpr auto kExcMskTrials = [] {
    // All ones brings up all 64 lines and zero none of them; the loop then adds one trial per bit,
    // 66 in all.
    std::array<ULONGLONG, 2 + 64> trials{~0ULL, 0};
    for (unsigned bit = 0; bit < 64; ++bit)
        trials[2 + bit] = Bit(bit);
    return trials;
}();
constexpr DecoderForm<ULONGLONG> kExcMskForm{IDS_ZV5_EXC_MSK, CField::HEX, kExcMsk, kExcMskTrials};

// The PAL base address shifted down by 14 bits.
constexpr SubField kPalBase[] = {{Bits(33, 14), IDS_PAL_BASE_ADDRESS}};
// There are no condition lines to bring up, so the shared value-only trials suffice. A register
// value of 0x14000 shows a shifted address of 5.
constexpr DecoderForm<ULONGLONG> kPalBaseForm{IDS_ZV5_PAL_BASE, CField::HEX, {}, kValueOnlyTrials, kPalBase};

// Cleared bits first, then set bits: bits 24, 25, 26 and 32 give one line each, in either pass.
constexpr ConditionLine kIcsr[] = {
    BitClear(24, IDS_ICSR_TIMEOUT_CLEAR),
    BitClear(25, IDS_ICSR_TIMEOUT_CLEAR + 1),
    BitClear(26, IDS_ICSR_TIMEOUT_CLEAR + 2),
    BitClear(32, IDS_ICSR_TIMEOUT_CLEAR + 3),
    BitSet(24, IDS_ICSR_TIMEOUT_CLEAR + 4),
    BitSet(25, IDS_ICSR_TIMEOUT_CLEAR + 5),
    BitSet(26, IDS_ICSR_TIMEOUT_CLEAR + 6),
    BitSet(27, IDS_ICSR_TIMEOUT_CLEAR + 7),
    BitSet(30, IDS_ICSR_TIMEOUT_CLEAR + 8),
    BitSet(32, IDS_ICSR_TIMEOUT_CLEAR + 9),
    BitSet(33, IDS_ICSR_TIMEOUT_CLEAR + 10),
    BitSet(34, IDS_ICSR_TIMEOUT_CLEAR + 11),
    BitSet(35, IDS_ICSR_TIMEOUT_CLEAR + 12),
    BitSet(36, IDS_ICSR_TIMEOUT_CLEAR + 13),
    BitSet(38, IDS_ICSR_TIMEOUT_CLEAR + 14),
    BitSet(39, IDS_ICSR_TIMEOUT_CLEAR + 15),
};
// The trials follow the row order. An inverted mask clears one bit and sets the rest, so just one
// of the four clear texts appears, among the set texts of the other bits. A single-bit trial does
// the reverse: Bit(27) gives its own set text and all four clear texts.
constexpr auto kIcsrTrials = Trials<ULONGLONG>(~Bit(24),
                                               ~Bit(25),
                                               ~Bit(26),
                                               ~Bit(32),
                                               Bit(24),
                                               Bit(25),
                                               Bit(26),
                                               Bit(27),
                                               Bit(30),
                                               Bit(32),
                                               Bit(33),
                                               Bit(34),
                                               Bit(35),
                                               Bit(36),
                                               Bit(38),
                                               Bit(39));
// A zero register still gives four lines, the clear texts of bits 24, 25, 26 and 32. The other
// eight bits in the table are silent when clear, so the most a value can give is twelve.
constexpr DecoderForm<ULONGLONG> kIcsrForm{IDS_ZV5_ICSR, CField::HEX, kIcsr, kIcsrTrials};

// These five registers get the value line and nothing more.
constexpr auto kVaForm = ValueOnly(IDS_ZV5_VA);
constexpr auto kScAddrForm = ValueOnly(IDS_ZV5_SC_ADDR);
constexpr auto kScStatForm = ValueOnly(IDS_ZV5_SC_STAT);
constexpr auto kEiAddrForm = ValueOnly(IDS_ZV5_EI_ADDR);
// The syndrome is shown as a raw number here; this form does not name the bit in error.
constexpr auto kFilSynForm = ValueOnly(IDS_ZV5_FIL_SYN);

}  // namespace

// This and the translators below have the signature of a parts-table decoder, so the frame can
// list them by address.
int Translate_ZV5_EXC_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kExcAddrForm, field, length, info, instance, fieldId);
}

int Translate_ZV5_EXC_SUM(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kExcSumForm, field, length, info, instance, fieldId);
}

int Translate_ZV5_EXC_MSK(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kExcMskForm, field, length, info, instance, fieldId);
}

// Bits outside 33-14 show up in the full register value but not in the shifted address line.
int Translate_ZV5_PAL_BASE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kPalBaseForm, field, length, info, instance, fieldId);
}

int Translate_ZV5_ICSR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kIcsrForm, field, length, info, instance, fieldId);
}

// The value-only registers still need a function each, because the table calls a bare pointer and
// the label has to come from the form bound here.
int Translate_ZV5_VA(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kVaForm, field, length, info, instance, fieldId);
}

int Translate_ZV5_SC_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kScAddrForm, field, length, info, instance, fieldId);
}

int Translate_ZV5_SC_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kScStatForm, field, length, info, instance, fieldId);
}

int Translate_ZV5_EI_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kEiAddrForm, field, length, info, instance, fieldId);
}

int Translate_ZV5_FIL_SYN(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kFilSynForm, field, length, info, instance, fieldId);
}

}  // namespace dunmarrow
