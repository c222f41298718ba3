// QK6 interrupt mask registers (enabled sources) and interrupt summary registers (outstanding
// interrupts). The two masks share one bit table and so do the two summaries, each register with texts
// of its own numbers.
#include "rules/zv6/decoders/Layouts.h"
#include "rules/zv6/decoders/Qk6Registers.h"
#include "rules/zv6/decoders/Zv6Texts.h"

namespace zv6 {
namespace {

// Bits 0 to 8; bits 9 to 31 add no line.
constexpr const char* kMaskTexts[] = {
    "DUART0 Interrupt Enable",
    "IPL 14 Interrupt Enable",
    "IPL 15 Interrupt Enable",
    "IPL 16 Interrupt Enable",
    "IPL 17 Interrupt Enable",
    "IP Enable",
    "Intim Enable",
    "CPU Halt Enable",
    "Control/P Halt Enable",
};

// Bits 0 to 28; bits 29 to 31 add no line. Bits 7 to 26 name, for the levels 14 to 17, the nodes 4 to 8
// that raised the interrupt: bit 7 + 5 * (level - 14) + (node - 4).
constexpr const char* kSummaryTexts[] = {
    "UART 0 Interrupt Outstanding",         "IPL 14 Interrupt Outstanding",
    "IPL 15 Interrupt Outstanding",         "IPL 16 Interrupt Outstanding",
    "IPL 17 Interrupt Outstanding",         "Interprocessor Interrupt Outstanding",
    "Interval Timer Interrupt Outstanding", "IPL 14 Interrupt from QKSB Node 4",
    "IPL 14 Interrupt from QKSB Node 5",    "IPL 14 Interrupt from QKSB Node 6",
    "IPL 14 Interrupt from QKSB Node 7",    "IPL 14 Interrupt from QKSB Node 8",
    "IPL 15 Interrupt from QKSB Node 4",    "IPL 15 Interrupt from QKSB Node 5",
    "IPL 15 Interrupt from QKSB Node 6",    "IPL 15 Interrupt from QKSB Node 7",
    "IPL 15 Interrupt from QKSB Node 8",    "IPL 16 Interrupt from QKSB Node 4",
    "IPL 16 Interrupt from QKSB Node 5",    "IPL 16 Interrupt from QKSB Node 6",
    "IPL 16 Interrupt from QKSB Node 7",    "IPL 16 Interrupt from QKSB Node 8",
    "IPL 17 Interrupt from QKSB Node 4",    "IPL 17 Interrupt from QKSB Node 5",
    "IPL 17 Interrupt from QKSB Node 6",    "IPL 17 Interrupt from QKSB Node 7",
    "IPL 17 Interrupt from QKSB Node 8",    "Control/P Halt Received",
    "CPU Halt Asserted in QKCNR",
};

constexpr auto kMask0Bits = BitRun(0, Id(7011), kMaskTexts);
constexpr auto kMask1Bits = BitRun(0, Id(7021), kMaskTexts);
constexpr auto kSum0Bits = BitRun(0, Id(7031), kSummaryTexts);
constexpr auto kSum1Bits = BitRun(0, Id(7061), kSummaryTexts);

constexpr Group kMask0Groups[] = {Bits(kMask0Bits)};
constexpr Group kMask1Groups[] = {Bits(kMask1Bits)};
constexpr Group kSum0Groups[] = {Bits(kSum0Bits)};
constexpr Group kSum1Groups[] = {Bits(kSum1Bits)};

}  // namespace

constexpr Register kQkintrmask0{.label = Str(7010, "QKINTRMASK0"), .width = 4, .groups = kMask0Groups};
constexpr Register kQkintrmask1{.label = Str(7020, "QKINTRMASK1"), .width = 4, .groups = kMask1Groups};
constexpr Register kQkintrsum0{.label = Str(7030, "QKINTRSUM0"), .width = 4, .groups = kSum0Groups};
constexpr Register kQkintrsum1{.label = Str(7060, "QKINTRSUM1"), .width = 4, .groups = kSum1Groups};

int Translate_ZQP_SYS12_QK6_QKINTRMASK0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kQkintrmask0, field, length, info, instance, fieldId);
}

int Translate_ZQP_SYS12_QK6_QKINTRMASK1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kQkintrmask1, field, length, info, instance, fieldId);
}

int Translate_ZQP_SYS12_QK6_QKINTRSUM0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kQkintrsum0, field, length, info, instance, fieldId);
}

int Translate_ZQP_SYS12_QK6_QKINTRSUM1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kQkintrsum1, field, length, info, instance, fieldId);
}

}  // namespace zv6
