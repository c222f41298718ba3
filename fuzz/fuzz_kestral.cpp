// Brannock's exported translators, and the shared node register decoders that no export reaches yet,
// called directly on any bytes (fuzz/support/RuleTranslators.h; a third group takes a mode argument).
#include "fuzz/support/RuleTranslators.h"
#include "rules/kestral/Brannock.h"
#include "rules/kestral/shared/CpuRegisters.h"
#include "rules/kestral/shared/KestralTexts.h"
#include "rules/kestral/shared/NodeRegisters.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

// This program carries its own copy of the shared decoders.
namespace kestral {
extern const UINT kTextBase = 0;
}

namespace {

kestral::SharedTexts g_sharedTexts;

// The instance picks the decode flag and which of the four syndrome registers a bus error selects.
int TranslateQkesr(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Translate_SYS12_COMMON_QKESR(field, length, info, instance, fieldId, 0, instance & 1);
}

int TranslateQkesrGroup(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return kestral::Translate_SYS12_COMMON_QKESR_0_3(
        field, length, info, instance, fieldId, 1, 0x00010000u | (static_cast<DWORD>(instance) << 20));
}

StructureTranslator* const kStructures[] = {
    &Translate_SW_ERR_FLAGS,
    &Translate_COMMON_QKEP_HEADER,
    &Translate_SERIAL_NUM,
    &Translate_MOD_SERIAL_NUM,
    &Translate_CA_SYS12_PALTEMPS,
    &Translate_PCI_BUS_SNAP,
    &Translate_PCI_NODE_REGISTERS,
    &Translate_PCI_COMMON_HEADER,
    &Translate_u_type0,
    &Translate_u_type1,
    &Translate_ESC_SUBPACKET,
    &Translate_FNC_AND_DEV,
    &Translate_IODB_QKIOP_INFO,
    &Translate_IODB_PCIA_INFO,
    &Translate_HPCWMASK_A,
    &Translate_HPCWMASK_B,
    &Translate_HPCWMASK_C,
    &Translate_HPCWIN_BASE_A0,
    &Translate_HPCWIN_BASE_B0,
    &Translate_HPCWIN_BASE_C0,
    &Translate_HPCTRANS_BASE_A0,
    &Translate_HPCTRANS_BASE_B0,
    &Translate_HPCTRANS_BASE_C0,
    &Translate_CPU_REGS,
    &Translate_CORRECTABLE_ERROR_ENTRY,
    &Translate_UNCORRECTABLE_ERROR_ENTRY,
    &Translate_CORR_LOGOUT_FRAME,
    &Translate_UNCORR_LOGOUT_FRAME,
    &Translate_QKSB_SUBPACKET,
    &Translate_QKMEM_SUBPACKET,
    &Translate_QKEP_SUBPACKET,
    &Translate_QKIOP_SUBPACKET,
};

// The translators that take a further argument after the key: byte 2 gives the key and that argument.
int HpcStatus(void* data, DWORD length, CEvtInfo& info, WORD instance, BYTE mode, DWORD selection)
{
    return Translate_HPC_STATUS(data, nullptr, length, info, instance, mode & 1, selection);
}

int CommonHeaderPart(void* data, DWORD length, CEvtInfo& info, WORD instance, BYTE mode, DWORD)
{
    return Translate_PCI_COMMON_HEADER_u(data, nullptr, length, info, instance, 0, mode);
}

// Every key, form and group kind; length 0 stands for the whole form, so it comes only with its bytes.
int PciaSubpacket(void* data, DWORD length, CEvtInfo& info, WORD instance, BYTE mode, DWORD rest)
{
    const DWORD key = mode & 3;
    const DWORD header = (mode >> 2) & 1;
    const DWORD form = key == 0 || header != 0 ? 440 : 432;
    if (length == 0 && rest < form)
        return 0;
    return Translate_PCIA_SUBPACKET(data, nullptr, length, info, instance, key, header, mode >> 3);
}

// The I/O entries come last, so that the seeds' picks of the translators before them stay theirs.
template <StructureTranslator* Translator>
int Entry(void* data, DWORD length, CEvtInfo& info, WORD instance, BYTE, DWORD)
{
    return Translator(data, nullptr, length, info, instance, 0);
}

using ModeTranslator = int(void*, DWORD, CEvtInfo&, WORD, BYTE, DWORD);
ModeTranslator* const kModes[] = {&HpcStatus,
                                  &CommonHeaderPart,
                                  &PciaSubpacket,
                                  &Entry<&Translate_PCIA_ERROR_ENTRY>,
                                  &Entry<&Translate_CHANNEL_SUBPACKET_HEADER>,
                                  &Entry<&Translate_QKIOP_ERROR_ENTRY>};
constexpr std::size_t kPciaSubpacketMode = 2;

FieldTranslator* const kFields[] = {
    &Translate_CA_ZQP_SYS12_SW_GEN_FLGS,
    &Translate_SYS12_ACT_CPUS,
    &Translate_SYS12_HW_REV,
    &Translate_SYS12_QKEP_SYS_REV,
    &Translate_SYS12_SYS_SN,
    &Translate_SYS12_MOD_SN,
    &Translate_SYS12_QKSB_NODES,
    &Translate_SYS12_COMMON_LDEV,
    &Translate_SYS12_COMMON_QKCNR,
    &Translate_SYS12_COMMON_QKVID,
    &TranslateQkesr,
    &kestral::Translate_SYS12_COMMON_MODCONFIG,
    &kestral::Translate_SYS12_COMMON_QKBER,
    &TranslateQkesrGroup,
    &kestral::Translate_SYS12_COMM_INTRMASK,
    &kestral::Translate_SYS12_COMM_INTRSUM,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    const std::size_t pick = data[0] % (std::size(kStructures) + std::size(kFields) + std::size(kModes));
    const WORD instance = data[1] & 0xF;
    const bool selfTest = (data[1] & 0x80) != 0;
    const std::size_t rest = size - 4;
    const DWORD length = selfTest ? 0xFFFFFFFF : static_cast<DWORD>((data[2] | data[3] << 8) % (rest + 1));
    auto copy = std::make_unique<std::uint8_t[]>(rest);
    std::memcpy(copy.get(), data + 4, rest);
    CEvtInfo info;
    if (pick < std::size(kStructures)) {
        kStructures[pick](copy.get(), nullptr, length, info, instance, 0);
    } else if (pick < std::size(kStructures) + std::size(kFields)) {
        const DWORD fieldId = static_cast<DWORD>(data[2]) << 20;
        kFields[pick - std::size(kStructures)](copy.get(), length, info, instance, fieldId);
    } else {
        const std::size_t mode = pick - std::size(kStructures) - std::size(kFields);
        // The HPC status block's selection word; the bytes there for the PCI-adapter subpacket.
        const DWORD extra =
            mode == kPciaSubpacketMode ? static_cast<DWORD>(rest) : static_cast<DWORD>(data[3]) * 0x01010101u;
        kModes[mode](copy.get(), length, info, instance, data[2], extra);
    }
    fuzzcheck::TouchFields(info);
    return 0;
}
