/*
 * Decodes four 4-byte registers of the CPU module from tables instead of separate code. For each
 * register, a line table links bits to text ids, a pattern table lists test values, and a layout
 * joins the two under the register's label. The tables are built at compile time, and each
 * translator hands its layout to the shared TranslateRegister.
 */
#include "rules/kestral/CpuModuleRegisters.h"

#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/shared/RegisterDecoder.h"

#include <array>

namespace brannock {

namespace {

using kestral::BitLines;
using kestral::BitPatterns;
using kestral::Bits;
using kestral::LineKind;
using kestral::RegisterLayout;
using kestral::RegisterLine;
using kestral::TranslateRegister;

// Bits 0-18 in bit order, then bits 22 and 21 together.
constexpr auto kAddressErrorLines =
    kestral::Join(BitLines<19>(0, IDS_QKEPAERR_BIT_0),
                  std::array<RegisterLine, 1>{{{LineKind::Set, Bits(22, 21), IDS_QKEPAERR_BIT_0 + 19}}});
// Derived from the lines because the last one joins bits 22 and 21, which a plain run of single
// bits cannot express. The count follows the lines too, so an added line needs no change here.
constexpr auto kAddressErrorPatterns =
    kestral::LinePatterns<kestral::PatternCount(kAddressErrorLines)>(kAddressErrorLines);
constexpr auto kMemoryErrorLines = BitLines<7>(0, IDS_QKEPMERR_BIT_0);
constexpr auto kDataErrorLines = BitLines<3>(0, IDS_QKEPDERR_BIT_0);
constexpr auto kVoltageMarginLines = BitLines<4>(0, IDS_QKEP_VMG_BIT_0);
// These pattern runs repeat the bit count and first bit of the line tables above; change both
// together.
constexpr auto kMemoryErrorPatterns = BitPatterns<7>(0);
constexpr auto kDataErrorPatterns = BitPatterns<3>(0);
constexpr auto kVoltageMarginPatterns = BitPatterns<4>(0);

constexpr RegisterLayout kAddressError{IDS_QKEPAERR, 4, kAddressErrorLines, kAddressErrorPatterns};
constexpr RegisterLayout kMemoryError{IDS_QKEPMERR, 4, kMemoryErrorLines, kMemoryErrorPatterns};
constexpr RegisterLayout kDataError{IDS_QKEPDERR, 4, kDataErrorLines, kDataErrorPatterns};
constexpr RegisterLayout kVoltageMargin{IDS_QKEP_VMG, 4, kVoltageMarginLines, kVoltageMarginPatterns};

}  // namespace

// The result of TranslateRegister is returned as it is, so a failure reaches whichever structure
// is being walked.
int Translate_QKEPAERR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kAddressError, field, length, info, instance, fieldId);
}

int Translate_QKEPMERR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kMemoryError, field, length, info, instance, fieldId);
}

int Translate_QKEPDERR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kDataError, field, length, info, instance, fieldId);
}

int Translate_SYS12_QKEP_VMG(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kVoltageMargin, field, length, info, instance, fieldId);
}

}  // namespace brannock
