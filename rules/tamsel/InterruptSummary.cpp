// The interrupt summary register, in the single-error CPU block and in the ZV5 logout frame: one line
// per pending request, then the AST requests. The two differ only in the performance counters' texts.
#include "rules/tamsel/DecoderForm.h"
#include "rules/tamsel/Decoders.h"
#include "rules/tamsel/DunmarrowStrings.h"

#include <array>

namespace dunmarrow {

namespace {

constexpr auto IsrRows(UINT perfCounter0)
{
    std::array<ConditionLine, 15 + 1 + 4 + 3 + 5> rows{};
    std::size_t n = 0;
    for (unsigned bit = 4; bit <= 18; ++bit)
        rows[n++] = BitSet(bit, IDS_ISR_SOFTWARE_IPL1 + bit - 4);
    rows[n++] = BitSet(19, IDS_ISR_AST_REQUEST);
    for (unsigned bit = 20; bit <= 23; ++bit)
        rows[n++] = BitSet(bit, IDS_ISR_EXTERNAL_IPL20 + bit - 20);
    for (unsigned bit = 27; bit <= 29; ++bit)
        rows[n++] = BitSet(bit, perfCounter0 + bit - 27);
    rows[n++] = BitSet(30, IDS_ISR_POWERFAIL);
    rows[n++] = BitSet(31, IDS_ISR_MACHINE_CHECK);
    rows[n++] = BitSet(32, IDS_ISR_CORRECTABLE_ECC);
    rows[n++] = BitSet(33, IDS_ISR_SERIAL_LINE);
    rows[n++] = BitSet(34, IDS_ISR_HALT);
    return rows;
}

constexpr auto kSingleErrorIsr = IsrRows(IDS_ISR_PERF_CNTR_0);
constexpr auto kZv5Isr = IsrRows(IDS_ISR_PERF_CNT_0);

// All ones, zero, then every bit of the table alone.
constexpr auto kIsrTrials = [] {
    std::array<ULONGLONG, 2 + kZv5Isr.size()> trials{~0ULL, 0};
    for (std::size_t k = 0; k < kZv5Isr.size(); ++k)
        trials[2 + k] = kZv5Isr[k].mask;
    return trials;
}();

constexpr SubField kAstRequests[] = {{Bits(3, 0), IDS_AST_REQUESTS}};

constexpr DecoderForm<ULONGLONG> kSingleErrorIsrForm{
    IDS_ZV5_ISR, CField::HEX, kSingleErrorIsr, kIsrTrials, kAstRequests};
constexpr DecoderForm<ULONGLONG> kZv5IsrForm{IDS_ZV5_ISR, CField::HEX, kZv5Isr, kIsrTrials, kAstRequests};

}  // namespace

int Translate_ISR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kSingleErrorIsrForm, field, length, info, instance, fieldId);
}

int Translate_ZV5_ISR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kZv5IsrForm, field, length, info, instance, fieldId);
}

}  // namespace dunmarrow
