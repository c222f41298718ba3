// The exception and interrupt registers of the ZV5 CPU register block, and the CPU-module interrupt
// registers. Lines stand in output order.
#include "rules/kestral/shared/CpuRegisters.h"

#include "rules/kestral/shared/RegisterDecoder.h"

namespace kestral {
namespace {

using enum LineKind;

constexpr RegisterLine kExcAddrLines[] = {
    {Clear, Bit(0), 6875},     // "Native-mode instruction"
    {Set, Bit(0), 6876},       // "Palmode instruction"
    {Hex, Bits(31, 0), 6877},  // "Exception PC", bits 0 and 1 included
    {Set, Bit(1), 6878},       // "On MCHK or arithmetic trap subtract 4 from PC ADDR"
};
constexpr RegisterPattern kExcAddrPatterns[] = {{0}, {Bit(0)}, {Bit(1)}};
constexpr RegisterLayout kExcAddr{6874, 8, kExcAddrLines, kExcAddrPatterns};

// Bit 32 first, then bits 2-8.
constexpr auto kExcSumLines = Join(std::array{RegisterLine{Set, Bit(32), 6880}}, BitLines<7>(2, 6881));
constexpr auto kExcSumPatterns = Join(std::array{RegisterPattern{Bit(32)}}, BitPatterns<7>(2));
constexpr RegisterLayout kExcSum{6879, 8, kExcSumLines, kExcSumPatterns};

// Bits 0-31 name integer registers i0-i31, bits 32-63 floating registers f0-f31.
constexpr auto kExcMskLines = BitLines<64>(0, 6889);
constexpr auto kExcMskPatterns = BitPatterns<64>(0);
constexpr RegisterLayout kExcMsk{6888, 8, kExcMskLines, kExcMskPatterns};

constexpr RegisterLayout kPalBase{6953, 8, {}, {}};

// Software requests IPL1-15 (bits 4-18), AST and external interrupts (19-23), then bits 27-34, then the
// AST requests of bits 3-0, always.
constexpr auto kIsrLines =
    Join(BitLines<20>(4, 6717), BitLines<8>(27, 6737), std::array{RegisterLine{Hex, Bits(3, 0), 6745}});
constexpr auto kIsrPatterns = Join(BitPatterns<20>(4), BitPatterns<8>(27));
constexpr RegisterLayout kIsr{6716, 8, kIsrLines, kIsrPatterns};

// Bits 24 and 37 give a line either way: the clear state's early, the set state's in its bit's place.
constexpr auto kIcsrLines = Join(std::array{RegisterLine{Clear, Bit(24), 6956},
                                            RegisterLine{Clear, Bit(37), 6957},
                                            RegisterLine{Set, Bit(24), 6958},
                                            RegisterLine{Set, Bit(25), 6959},
                                            RegisterLine{Set, Bit(26), 6960},
                                            RegisterLine{Set, Bit(27), 6961},
                                            RegisterLine{Set, Bit(30), 6962}},
                                 BitLines<8>(32, 6963));
constexpr auto kIcsrPatterns = Join(std::array{RegisterPattern{~Bit(24)},
                                               RegisterPattern{~Bit(37)},
                                               RegisterPattern{Bit(24)},
                                               RegisterPattern{Bit(25)},
                                               RegisterPattern{Bit(26)},
                                               RegisterPattern{Bit(27)},
                                               RegisterPattern{Bit(30)}},
                                    BitPatterns<8>(32));
constexpr RegisterLayout kIcsr{6955, 8, kIcsrLines, kIcsrPatterns};

constexpr RegisterLayout kIntrMask{7082, 4, {}, {}};
constexpr RegisterLayout kIntrSum{7083, 4, {}, {}};

}  // namespace

int Translate_SYS12_ZQP_EXC_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kExcAddr, field, length, info, instance, fieldId);
}

int Translate_SYS12_ZQP_EXC_SUM(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kExcSum, field, length, info, instance, fieldId);
}

int Translate_SYS12_ZQP_EXC_MSK(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kExcMsk, field, length, info, instance, fieldId);
}

int Translate_SYS12_ZQP_PAL_BASE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kPalBase, field, length, info, instance, fieldId);
}

int Translate_SYS12_ISR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kIsr, field, length, info, instance, fieldId);
}

int Translate_SYS12_ICSR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kIcsr, field, length, info, instance, fieldId);
}

int Translate_SYS12_COMM_INTRMASK(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kIntrMask, field, length, info, instance, fieldId);
}

int Translate_SYS12_COMM_INTRSUM(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kIntrSum, field, length, info, instance, fieldId);
}

}  // namespace kestral
