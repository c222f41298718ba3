// The register records of the ZV6 frames: the ZV6 CPU registers and the QK6 system registers, each in
// its 620/630 (correctable) and 660/670 (uncorrectable) form.
#include "rules/zv6/BrannockCalls.h"
#include "rules/zv6/Pellmont.h"
#include "rules/zv6/PellmontNames.h"
#include "rules/zv6/PellmontStrings.h"
#include "rules/zv6/Record.h"
#include "rules/zv6/decoders/FrameHeader.h"
#include "rules/zv6/decoders/Qk6Registers.h"
#include "rules/zv6/decoders/Zv6Registers.h"

#include <algorithm>

namespace pellmont {
namespace {

using namespace zv6;

// The 660/670 registers begin with the 620/630 ones.
constexpr Part kCpu620630Parts[] = {
    Field(0, 8, 1, &Translate_ZV6_CPU_I_STAT),
    Field(8, 8, 2, &Translate_ZV6_CPU_DC_STAT),
    Field(16, 8, 3, &Translate_ZV6_CPU_C_ADDR),
    Field(24, 8, 4, &Translate_ZV6_CPU_DC1_SYNDROME),
    Field(32, 8, 5, &Translate_ZV6_CPU_DC0_SYNDROME),
    Field(40, 8, 6, &Translate_ZV6_CPU_C_STAT),
    Field(48, 8, 7, &Translate_ZV6_CPU_C_STS),
    Field(56, 8, 8, &Translate_ZV6_CPU_MM_STAT),
};

// The words at 88, 120 and 128 are reserved.
constexpr Part kCpu660670More[] = {
    Field(64, 8, 9, &Translate_ZV6_CPU_EXC_ADDR),
    Field(72, 8, 10, &Translate_ZV6_CPU_IER_CM),
    Field(80, 8, 11, &Translate_ZV6_CPU_I_SUM),
    Field(96, 8, 13, &Translate_ZV6_CPU_PAL_BASE),
    Field(104, 8, 14, &Translate_ZV6_CPU_I_CTL),
    Field(112, 8, 15, &Translate_ZV6_CPU_PCTX),
};
// Joined copies the parts as they are and shifts no offset, so the second list counts its offsets
// from the start of the record: its first part stands at 64, right where the eight shared parts of
// 8 bytes end. Entry numbers run on in the same way, with 12 left out for the word at 88. A change
// to a shared part changes both CPU records.
constexpr auto kCpu660670Parts = Joined(kCpu620630Parts, kCpu660670More);

// The 24 bytes from 32 are reserved.
constexpr Part kSys620630Parts[] = {
    Field(0, 2, 1, &Translate_SYS12_ZV6_WHAMI),
    Field(2, 2, 2, &Translate_SYS12_ZV6_MISCR),
    Field(4, 4, 3, &Translate_SYS12_QK6_DOF_CNT),
    Field(8, 4, 4, &CallDeviceType),
    Field(12, 4, 5, &Translate_ZQP_SYS12_QK6_QKBER),
    Field(16, 4, 6, &Translate_ZQP_SYS12_QK6_QKESR0),
    Field(20, 4, 7, &Translate_ZQP_SYS12_QK6_QKESR1),
    Field(24, 4, 8, &Translate_ZQP_SYS12_QK6_QKESR2),
    Field(28, 4, 9, &Translate_ZQP_SYS12_QK6_QKESR3),
};

// The longword at 4 and the 36 bytes from 92 are reserved.
constexpr Part kSys660670Parts[] = {
    Field(0, 2, 1, &Translate_SYS12_ZV6_WHAMI),
    Field(2, 2, 2, &Translate_SYS12_ZV6_MISCR),
    Field(8, 4, 4, &CallDeviceType),
    Field(12, 4, 5, &Translate_ZQP_SYS12_QK6_QKBER),
    Field(16, 4, 6, &CallConfiguration),
    Field(20, 4, 7, &CallVirtualIds),
    Field(24, 4, 8, &Translate_ZQP_SYS12_QK6_QKESR0),
    Field(28, 4, 9, &Translate_ZQP_SYS12_QK6_QKESR1),
    Field(32, 4, 10, &Translate_ZQP_SYS12_QK6_QKESR2),
    Field(36, 4, 11, &Translate_ZQP_SYS12_QK6_QKESR3),
    Field(40, 4, 12, &Translate_ZQP_SYS12_QK6_QKMODCONFIG0),
    Field(44, 4, 13, &Translate_ZQP_SYS12_QK6_QKMODCONFIG1),
    Field(48, 4, 14, &Translate_ZQP_SYS12_QK6_TCCERR),
    Field(52, 4, 15, &Translate_ZQP_SYS12_QK6_TDIERR),
    Field(56, 4, 16, &Translate_ZQP_SYS12_QK6_QKINTRMASK0),
    Field(60, 4, 17, &Translate_ZQP_SYS12_QK6_QKINTRMASK1),
    Field(64, 4, 18, &Translate_ZQP_SYS12_QK6_QKINTRSUM0),
    Field(68, 4, 19, &Translate_ZQP_SYS12_QK6_QKINTRSUM1),
    Field(72, 4, 20, &Translate_ZQP_SYS12_QK6_QKEP_VMG),
    Field(76, 4, 21, &Translate_ZQP_SYS12_QK6_QKEPWERR0),
    Field(80, 4, 22, &Translate_ZQP_SYS12_QK6_QKEPWERR1),
    Field(84, 4, 23, &Translate_ZQP_SYS12_QK6_QKEPWERR2),
    Field(88, 4, 24, &Translate_ZQP_SYS12_QK6_QKEPWERR3),
};

// The exact-size run of the self-test sees the four error syndrome registers all ones.
void SyndromesAllOnes(std::span<BYTE> buffer)
{
    // This has to come first: it is handed the whole buffer, so running it after the fill would
    // undo the ones.
    ZeroAll(buffer);
    // Bytes 16 to 31 are the longwords at 16, 20, 24 and 28, QKESR0 to QKESR3, so each reads as
    // 0xFFFFFFFF. The range fits the 620/630 layout only; in the 660/670 record the same registers
    // stand at 24 to 39. The buffer must hold at least 32 bytes, which the record's 56 do.
    std::fill(buffer.begin() + 16, buffer.begin() + 32, BYTE{0xFF});
}

// Eight parts of 8 bytes fill the 64 bytes without a gap.
constexpr RecordForm kCpu620630{
    .name = "Translate_SYS12_ZV6_620_630_CPU_REGS",
    .size = 64,
    .table = TABLE_ZV6_620_630_CPU_REGS,
    .heading = IDS_CPU_REGISTERS_HEADING,
    .parts = kCpu620630Parts,
};

// The last part ends at 120; the two reserved words behind it bring the size to 136. The
// uncorrectable frame gives this record the same 136 bytes at offset 112, so the two numbers must
// change together.
constexpr RecordForm kCpu660670{
    .name = "Translate_SYS12_ZV6_660_670_CPU_REGS",
    .size = 136,
    .table = TABLE_ZV6_660_670_CPU_REGS,
    .heading = 0,
    .parts = kCpu660670Parts,
};

// The parts end at 32, and the 24 reserved bytes make up the 56.
constexpr RecordForm kSys620630{
    .name = "Translate_SYS12_QK6_620_630_SYS_REGS",
    .size = 56,
    .table = TABLE_QK6_620_630_SYS_REGS,
    .heading = IDS_SYSTEM_REGISTERS_HEADING,
    .parts = kSys620630Parts,
    .prepare = &SyndromesAllOnes,
};

// The parts end at 92, and 36 reserved bytes lead to 128. In the uncorrectable frame the record
// starts at 248 and so ends at 376, where the PAL code field begins.
constexpr RecordForm kSys660670{
    .name = "Translate_SYS12_QK6_660_670_SYS_REGS",
    .size = 128,
    .table = TABLE_QK6_660_670_SYS_REGS,
    .heading = IDS_SYSTEM_REGISTERS_HEADING,
    .parts = kSys660670Parts,
};

}  // namespace
}  // namespace pellmont

// The key plays no part in the result.
extern "C" int Translate_SYS12_ZV6_620_630_CPU_REGS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    // The function passes its own address along with the form, so that the self-test can call back
    // into this same translator. A length of 60 fails before any line is added, while 72 gets the
    // lines of the parts and still returns FALSE, because only 64 matches the size.
    return pellmont::TranslateRecord(
        pellmont::kCpu620630, &Translate_SYS12_ZV6_620_630_CPU_REGS, data, translatorMap, length, info, instance);
}

// Also a fixed part of the uncorrectable frame, where a FALSE from here stops the parts that
// follow.
extern "C" int Translate_SYS12_ZV6_660_670_CPU_REGS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    return pellmont::TranslateRecord(
        pellmont::kCpu660670, &Translate_SYS12_ZV6_660_670_CPU_REGS, data, translatorMap, length, info, instance);
}

extern "C" int Translate_SYS12_QK6_620_630_SYS_REGS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    // The form and the function address must belong to the same record, or the self-test would run
    // another translator against this form's size.
    return pellmont::TranslateRecord(
        pellmont::kSys620630, &Translate_SYS12_QK6_620_630_SYS_REGS, data, translatorMap, length, info, instance);
}

// Runs as the fixed part after the CPU registers in the uncorrectable frame, just before the PAL
// code field.
extern "C" int Translate_SYS12_QK6_660_670_SYS_REGS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    return pellmont::TranslateRecord(
        pellmont::kSys660670, &Translate_SYS12_QK6_660_670_SYS_REGS, data, translatorMap, length, info, instance);
}
