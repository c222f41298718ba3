// The I/O-port subpacket of the system-bus snapshot: 152 bytes of common node, failing-address and I/O
// port registers.
#include "rules/kestral/Brannock.h"
#include "rules/kestral/BrannockModule.h"
#include "rules/kestral/BrannockNames.h"
#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/IoPortRegisters.h"
#include "rules/kestral/MemoryRegisters.h"
#include "rules/kestral/NodeSubpacket.h"
#include "rules/kestral/shared/NodeRegisters.h"
#include "rules/toolkit/kit/RuleKit.h"

namespace {

using namespace brannock;

constexpr DWORD kSubpacketSize = 152;

// Offset, width, valid bit, table entry, translator; the four IDP error registers share one entry and
// carry their register number as their instance.
constexpr NodeField kFields[] = {
    {16, 4, 0, 3, &kestral::Translate_SYS12_COMMON_LDEV},
    {20, 4, 1, 4, &kestral::Translate_SYS12_COMMON_QKBER},
    {24, 4, 2, 5, &kestral::Translate_SYS12_COMMON_QKCNR},
    {32, 4, 3, 7, &Translate_SYS12_QKIOP_QKMMR0},
    {36, 4, 4, 8, &Translate_SYS12_QKIOP_QKMMR1},
    {40, 4, 5, 9, &Translate_SYS12_QKIOP_QKMMR2},
    {44, 4, 6, 10, &Translate_SYS12_QKIOP_QKMMR3},
    {48, 4, 7, 11, &Translate_SYS12_QKIOP_QKMMR4},
    {52, 4, 8, 12, &Translate_SYS12_QKIOP_QKMMR5},
    {56, 4, 9, 13, &Translate_SYS12_QKIOP_QKMMR6},
    {60, 4, 10, 14, &Translate_SYS12_QKIOP_QKMMR7},
    {64, 4, 11, 15, &Translate_SYS12_QKMEM_FADR0_MS},
    {68, 4, 12, 16, &Translate_SYS12_QKMEM_FADR1},
    {72, 16, kAlwaysValid, 17, nullptr},
    {88, 4, 17, 18, &Translate_SYS12_QKIOP_QKCPUMASK},
    {92, 4, 18, 19, &Translate_SYS12_QKIOP_ICCMSR},
    {96, 4, 19, 20, &Translate_ICCNSE},
    {100, 4, 20, 21, &Translate_SYS12_QKIOP_ICCMTR},
    {104, 4, 21, 22, &Translate_IDPNSE, 0},
    {108, 4, 22, 22, &Translate_IDPNSE, 1},
    {112, 4, 23, 22, &Translate_IDPNSE, 2},
    {116, 4, 24, 22, &Translate_IDPNSE, 3},
    {120, 4, 25, 23, &Translate_SYS12_QKIOP_IDPVR},
    {124, 4, 26, 24, &Translate_ICCWTR},
    {128, 8, 27, 25, &Translate_SYS12_QKIOP_QKMBPR},
    {136, 4, 28, 26, &Translate_SYS12_QKIOP_IDPDR0},
    {140, 4, 29, 27, &Translate_SYS12_QKIOP_IDPDR1},
    {144, 4, 30, 28, &Translate_SYS12_QKIOP_IDPDR2},
    {148, 4, 31, 29, &Translate_SYS12_QKIOP_IDPDR3},
};

constexpr brannock::NodeLayout kLayout{TABLE_QKIOP_SUBPACKET, kSubpacketSize, IDS_QKIOP_HEADING, true, kFields};

}  // namespace

extern "C" int Translate_QKIOP_SUBPACKET(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength) {
        return brannock::RunNodeSelfTest(&Translate_QKIOP_SUBPACKET,
                                         "Translate_QKIOP_SUBPACKET",
                                         kSubpacketSize,
                                         32,
                                         0xFFFFFFFF,
                                         translatorMap,
                                         info,
                                         instance);
    }
    return brannock::TranslateNodeSubpacket(kLayout, data, length, info, instance);
}
