// The ZV6 and QK6 register decoders called directly on any bytes, and the structure translators that
// Tessaly, a carrier of the same decoders, exports. Byte 0 picks the decoder or translator, byte 1 the
// instance and the length form (bit 7 the pattern pass on the decoder's own word or a translator's
// self-test, bit 6 the pattern pass over the field), byte 2 the length (at most the bytes that follow);
// the field is a copy of exactly the rest, so a read past it is caught. The pass over the field writes
// the register's width, so it is run only on a decoder's field that holds one.
#include "fuzz/support/TouchInfo.h"
#include "port/translation/EvtInfo.h"
#include "rules/zv6/decoders/FrameHeader.h"
#include "rules/zv6/decoders/Qk6Registers.h"
#include "rules/zv6/decoders/SnapshotFields.h"
#include "rules/zv6/decoders/Zv6Registers.h"
#include "tests/halt/TessalyExportList.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

namespace {

struct Decoder {
    FieldTranslator* translate;
    std::size_t width;
};

const Decoder kDecoders[] = {
    {&zv6::Translate_ZQP_SYS12_QK6_QKBER, 4},
    {&zv6::Translate_ZQP_SYS12_QK6_QKESR0, 4},
    {&zv6::Translate_ZQP_SYS12_QK6_QKESR1, 4},
    {&zv6::Translate_ZQP_SYS12_QK6_QKESR2, 4},
    {&zv6::Translate_ZQP_SYS12_QK6_QKESR3, 4},
    {&zv6::Translate_ZQP_SYS12_QK6_TCCERR, 4},
    {&zv6::Translate_ZQP_SYS12_QK6_TDIERR, 4},
    {&zv6::Translate_ZQP_SYS12_QK6_QKEP_VMG, 4},
    {&zv6::Translate_ZQP_SYS12_QK6_QKEPWERR0, 4},
    {&zv6::Translate_ZQP_SYS12_QK6_QKEPWERR1, 4},
    {&zv6::Translate_ZQP_SYS12_QK6_QKEPWERR2, 4},
    {&zv6::Translate_ZQP_SYS12_QK6_QKEPWERR3, 4},
    {&zv6::Translate_ZQP_SYS12_QK6_QKINTRMASK0, 4},
    {&zv6::Translate_ZQP_SYS12_QK6_QKINTRMASK1, 4},
    {&zv6::Translate_ZQP_SYS12_QK6_QKINTRSUM0, 4},
    {&zv6::Translate_ZQP_SYS12_QK6_QKINTRSUM1, 4},
    {&zv6::Translate_ZQP_SYS12_QK6_QKMODCONFIG0, 4},
    {&zv6::Translate_ZQP_SYS12_QK6_QKMODCONFIG1, 4},
    {&zv6::Translate_ZV6_CPU_C_ADDR, 8},
    {&zv6::Translate_ZV6_CPU_C_STAT, 8},
    {&zv6::Translate_ZV6_CPU_C_STS, 8},
    {&zv6::Translate_ZV6_CPU_DC_STAT, 8},
    {&zv6::Translate_ZV6_CPU_DC0_SYNDROME, 8},
    {&zv6::Translate_ZV6_CPU_DC1_SYNDROME, 8},
    {&zv6::Translate_ZV6_CPU_I_CTL, 8},
    {&zv6::Translate_ZV6_CPU_I_STAT, 8},
    {&zv6::Translate_ZV6_CPU_EXC_ADDR, 8},
    {&zv6::Translate_ZV6_CPU_PAL_BASE, 8},
    {&zv6::Translate_ZV6_CPU_I_SUM, 8},
    {&zv6::Translate_ZV6_CPU_IER_CM, 8},
    {&zv6::Translate_ZV6_CPU_PCTX, 8},
    {&zv6::Translate_ZV6_CPU_MM_STAT, 8},
    {&zv6::Translate_CA_W_DLIST_DISABLE_MASK, 2},
    {&zv6::Translate_SYS12_ZV6_MISCR, 2},
    {&zv6::Translate_SYS12_ZV6_WHAMI, 2},
    {&zv6::Translate_SYS12_CPU_AREA_0FF, 4},
    {&zv6::Translate_SYS12_SYS_AREA_0FF, 4},
    {&zv6::Translate_SYS12_MCHK_REASON, 4},
    {&zv6::Translate_SYS12_MCHK_FRAME_REV, 4},
    {&zv6::Translate_SYS12_QK6_DOF_CNT, 4},
    {&zv6::Translate_SYS12_QKSB_BASE_ADDR, 8},
    {&zv6::Translate_SYS12_QK6_QKEP_QKEPWERR0, 4},
    {&zv6::Translate_SYS12_QK6_QKEP_QKEPWERR1, 4},
    {&zv6::Translate_SYS12_QK6_QKEP_QKEPWERR2, 4},
    {&zv6::Translate_SYS12_QK6_QKEP_QKEPWERR3, 4},
    {&zv6::Translate_CA_L_ZVR_MORAV_DLIST_SIZE, 4},
    {&zv6::Translate_CA_B_DLIST_ID, 1},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::size_t pick = data[0] % (std::size(kDecoders) + std::size(tessalytest::kTessalyExports));
    const WORD instance = data[1] & 0xF;
    const std::size_t rest = size - 3;
    DWORD length = static_cast<DWORD>(data[2] % (rest + 1));
    auto copy = std::make_unique<std::uint8_t[]>(rest);
    std::memcpy(copy.get(), data + 3, rest);
    CEvtInfo info;
    if (pick < std::size(kDecoders)) {
        const Decoder& decoder = kDecoders[pick];
        if ((data[1] & 0x40) != 0 && rest >= decoder.width)
            length = 0xFFFFFFFE;
        if ((data[1] & 0x80) != 0)
            length = 0xFFFFFFFF;
        decoder.translate(copy.get(), length, info, instance, static_cast<DWORD>(data[0]) << 20);
    } else {
        if ((data[1] & 0x80) != 0)
            length = 0xFFFFFFFF;
        tessalytest::kTessalyExports[pick - std::size(kDecoders)](copy.get(), nullptr, length, info, instance, 0);
    }
    fuzzcheck::TouchFields(info);
    return 0;
}
