// QK6 CPU-module error registers: TCCERR (its groups in the order the system prints them, not by bit),
// the timeout register TDIERR, the voltage margins QKEP VMG and the write-error registers QKEPWERR0 to
// QKEPWERR3, which print their value alone.
#include "rules/zv6/decoders/Layouts.h"
#include "rules/zv6/decoders/Qk6Groups.h"
#include "rules/zv6/decoders/Qk6Registers.h"
#include "rules/zv6/decoders/Zv6Texts.h"

namespace zv6 {
namespace {

// The table order is the print order, so a TCCERR line moves by moving its row here. The revision
// mask covers bits 16 to 19, one hexadecimal digit, and sits between the timeout bits and the
// read-error bits.
constexpr Group kTccGroups[] = {
    Bits(kTccFaults),
    Bits(kTccTimeouts),
    Value(0x000F0000, Str(7003, "TCC_Rev     "), Radix::Hex),  // five trailing blanks
    Bits(kTccReadErrors),
};

// Bits are tested one by one, so a TDIERR value of 0x5 prints the CPU0 and the GBUS timeout, and
// bits 3 to 31 have no text.
constexpr BitRow kTdiBits[] = {
    {0, Str(7007, "CPU0_IBOX_TIMEOUT")},
    {1, Str(7008, "CPU1_IBOX_TIMEOUT")},
    {2, Str(7009, "GBUS_TIMEOUT")},
};
constexpr Group kTdiGroups[] = {Bits(kTdiBits)};

// Two blanks between the voltage and the sign.
constexpr BitRow kVmgBits[] = {
    {0, Str(7091, "5V  +5%")},
    {1, Str(7092, "5V  -5%")},
    {2, Str(7093, "3V  +5%")},
    {3, Str(7094, "3V  -5%")},
};
// The four margin bits are independent rows, not a code: 0x6 prints both the 5V -5% and the 3V +5%
// line.
constexpr Group kVmgGroups[] = {Bits(kVmgBits)};

}  // namespace

// These descriptions stay outside the unnamed namespace because Zv6Texts.cpp takes their addresses
// to collect their texts.
constexpr Register kTccerr{.label = Str(6989, "TCCERR"), .width = 4, .groups = kTccGroups};
constexpr Register kTdierr{.label = Str(7006, "TDIERR"), .width = 4, .groups = kTdiGroups};
constexpr Register kQkepVmg{.label = Str(7090, "QKEP VMG"), .width = 4, .groups = kVmgGroups};
// SnapshotFields.cpp describes similarly named registers with other text numbers and a "QK6 "
// prefix, so a change to a label here does not reach those.
constexpr Register kQkepwerr0{.label = Str(7095, "QKEPWERR0"), .width = 4};
constexpr Register kQkepwerr1{.label = Str(7096, "QKEPWERR1"), .width = 4};
constexpr Register kQkepwerr2{.label = Str(7097, "QKEPWERR2"), .width = 4};
constexpr Register kQkepwerr3{.label = Str(7098, "QKEPWERR3"), .width = 4};

// The length is unsigned, so the -2 of the pattern pass arrives here as 0xFFFFFFFE and goes on to
// Decode unchanged.
int Translate_ZQP_SYS12_QK6_TCCERR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kTccerr, field, length, info, instance, fieldId);
}

int Translate_ZQP_SYS12_QK6_TDIERR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kTdierr, field, length, info, instance, fieldId);
}

int Translate_ZQP_SYS12_QK6_QKEP_VMG(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kQkepVmg, field, length, info, instance, fieldId);
}

int Translate_ZQP_SYS12_QK6_QKEPWERR0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kQkepwerr0, field, length, info, instance, fieldId);
}

int Translate_ZQP_SYS12_QK6_QKEPWERR1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kQkepwerr1, field, length, info, instance, fieldId);
}

int Translate_ZQP_SYS12_QK6_QKEPWERR2(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kQkepwerr2, field, length, info, instance, fieldId);
}

int Translate_ZQP_SYS12_QK6_QKEPWERR3(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kQkepwerr3, field, length, info, instance, fieldId);
}

}  // namespace zv6
