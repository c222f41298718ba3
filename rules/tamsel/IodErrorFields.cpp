// The IOD's error registers: the two MC error information registers, the CAP error register, and the
// not-valid forms of the IOD register block that print each register with a note.
#include "rules/tamsel/DecoderForm.h"
#include "rules/tamsel/Decoders.h"
#include "rules/tamsel/DunmarrowStrings.h"

#include <array>

namespace dunmarrow {

namespace {

// The bus master's code: bit 14 lowest, bit 20 highest.
constexpr ULONGLONG kMasterBits = Bit(14) | Bit(15) | Bit(16) | Bit(20);
constexpr ULONGLONG kLowMasterBits = Bit(14) | Bit(15) | Bit(16);

// The six-bit values 0 to last in bits 13:8, but those skipped.
template <std::size_t N>
constexpr std::array<DWORD, N> CommandTrials(DWORD last, std::initializer_list<DWORD> skipped)
{
    std::array<DWORD, N> trials{};
    std::size_t n = 0;
    for (DWORD value = 0; value <= last; ++value) {
        bool skip = false;
        for (DWORD s : skipped)
            skip = skip || s == value;
        if (!skip)
            trials[n++] = value << 8;
    }
    return trials;
}

template <std::size_t A, std::size_t B>
constexpr std::array<DWORD, A + B> Joined(const std::array<DWORD, A>& a, const std::array<DWORD, B>& b)
{
    std::array<DWORD, A + B> joined{};
    for (std::size_t k = 0; k < A; ++k)
        joined[k] = a[k];
    for (std::size_t k = 0; k < B; ++k)
        joined[A + k] = b[k];
    return joined;
}

constexpr std::array<DWORD, 8> kMasterTrials = [] {
    std::array<DWORD, 8> trials{};
    for (unsigned code = 0; code < 8; ++code)
        trials[code] = static_cast<DWORD>(Spread(kLowMasterBits, code));
    return trials;
}();

// Values for the fields of the MC error registers (bit 31, the master codes, bit 20, the command codes),
// though MC_ERR0's one line (the whole register as the transaction address) reads none of them.
constexpr auto kMcErr0Trials = Joined(Joined(std::array<DWORD, 4>{0xFFFFFFFF, 0, 0, 0x80000000}, kMasterTrials),
                                      Joined(std::array<DWORD, 1>{static_cast<DWORD>(Bit(20))},
                                             CommandTrials<56>(0x3E, {0x0F, 0x1F, 0x2C, 0x2D, 0x2F, 0x3C, 0x3D})));
constexpr SubField kTransAddr[] = {{Bits(31, 0), IDS_MC_BUS_TRANS_ADDR}};
constexpr DecoderForm<DWORD> kMcErr0Form{IDS_MC_ERR0, CField::HEX, {}, kMcErr0Trials, kTransAddr};

constexpr auto kMcErr1 = [] {
    std::array<ConditionLine, 8 + 3> rows{};
    for (unsigned code = 0; code < 8; ++code)
        rows[code] = CodeIn(kMasterBits, code, IDS_MC_MASTER_0 + code);
    rows[8] = BitSet(20, IDS_MC_READ_DIRTY);
    rows[9] = BitSet(31, IDS_MC_INFO_VALID);
    rows[10] = BitClear(31, IDS_MC_INFO_NOT_VALID);
    return rows;
}();
constexpr SubField kMcErr1Fields[] = {
    {Bits(7, 0), IDS_MC_ADDR_39_32, SubFieldBase::Hex, 0},
    {Bits(19, 14), IDS_MC_DEVICE_ID, SubFieldBase::Hex, 8},
};

// The MC bus command, bits 13:7: its bits 4:0 choose the row, its bits 6:5 the column.
constexpr const char* kCommands[32][4] = {
    {"Illegal", "Illegal", "Illegal", "Illegal"},
    {"MemIdle", "MemIdle", "MemIdle", "MemIdle"},
    {"Illegal", "Illegal", "Illegal", "Illegal"},
    {"Invalidate", "Illegal", "Invalidate", "Illegal"},
    {"Illegal", "Illegal", "Illegal", "Illegal"},
    {"WritePendAck (NotShared)", "WritePendAck (Shared)", "WritePendAck (Invalidate)", "WritePendAck (Invalidate)"},
    {"Illegal", "Illegal", "Illegal", "Illegal"},
    {"MemRefresh", "MemRefresh", "MemRefresh", "MemRefresh"},
    {"Illegal", "Illegal", "Illegal", "Illegal"},
    {"Illegal", "Illegal", "Illegal", "Illegal"},
    {"SetDirty", "SetDirty", "SetDirty", "SetDirty"},
    {"Illegal", "Illegal", "Illegal", "Illegal"},
    {"WriteThru-Mem", "WriteBack-Mem", "WriteThru-Mem", "WriteBack-Mem"},
    {"WriteThru-IO", "WriteIntr-IO", "WriteThru-IO", "WriteIntr-IO"},
    {"WriteFull-Mem", "WriteMerge-Mem", "WritePart-Mem", "WriteMerge-Mem"},
    {"WriteMask-IO", "Illegal", "WriteMask-IO", "Illegal"},
    {"Read0-Mem", "Read0-Mem", "Read0-Mem", "Read0-Mem"},
    {"Read0-IO", "Read0-IO", "Read0-IO", "Read0-IO"},
    {"Read1-Mem", "Read1-Mem", "Read1-Mem", "Read1-Mem"},
    {"Read1-IO", "Read1-IO", "Read1-IO", "Read1-IO"},
    {"ReadMod0-Mem", "ReadMod0-Mem", "ReadMod0-Mem", "ReadMod0-Mem"},
    {"ReadPeer0-IO", "ReadPeer0-IO", "ReadPeer0-IO", "ReadPeer0-IO"},
    {"ReadMod1-Mem", "ReadMod1-Mem", "ReadMod1-Mem", "ReadMod1-Mem"},
    {"ReadPeer1-IO", "ReadPeer1-IO", "ReadPeer1-IO", "ReadPeer1-IO"},
    {"ReadFill0", "ReadFill0", "Illegal", "Illegal"},
    {"Fill0 (due to Read0-Mem)", "Fill0 (due to ReadMod0-Mem)", "Fill0 (due to Read0/Peer0 IO)", "Illegal"},
    {"ReadFill1", "ReadFill1", "Illegal", "Illegal"},
    {"Fill1 (due to Read1-Mem)", "Fill1 (due to ReadMod1-Mem)", "Fill1 (due to Read1/Peer1-IO)", "Illegal"},
    {"Read0-Mem", "Read0-Mem", "Read0-Mem", "Read0-Mem"},
    {"Illegal", "Illegal", "Illegal", "Illegal"},
    {"Read1-Mem", "Read1-Mem", "Read1-Mem", "Read1-Mem"},
    {"Illegal", "Illegal", "Illegal", "Illegal"},
};

int AddCommand(DWORD value, CEvtInfo& info, WORD instance)
{
    const DWORD command = (value >> 7) & 0x7F;
    return AddFreeText(info, LoadText(IDS_MC_COMMAND_IS) + kCommands[command & 0x1F][command >> 5], instance);
}

constexpr auto kMcErr1Trials =
    Joined(Joined(std::array<DWORD, 2>{0xFFFFFFFF, 0}, kMasterTrials),
           Joined(std::array<DWORD, 2>{static_cast<DWORD>(Bit(20)), static_cast<DWORD>(Bit(31))},
                  CommandTrials<63>(0x3F, {0x36})));
constexpr DecoderForm<DWORD> kMcErr1Form{
    IDS_MC_ERR1, CField::HEX, kMcErr1, kMcErr1Trials, kMcErr1Fields, 0, &AddCommand};

constexpr unsigned kCapErrBits[] = {0, 1, 2, 3, 4, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr auto kCapErr = [] {
    std::array<ConditionLine, std::size(kCapErrBits)> rows{};
    for (std::size_t k = 0; k < rows.size(); ++k)
        rows[k] = BitSet(kCapErrBits[k], IDS_CAP_ERR_BIT_FIRST + k);
    return rows;
}();
constexpr auto kCapErrTrials = [] {
    std::array<DWORD, 2 + std::size(kCapErrBits)> trials{0xFFFFFFFF, 0};
    for (std::size_t k = 0; k < std::size(kCapErrBits); ++k)
        trials[2 + k] = static_cast<DWORD>(Bit(kCapErrBits[k]));
    return trials;
}();
constexpr DecoderForm<DWORD> kCapErrForm{IDS_CAP_ERR, CField::HEX, kCapErr, kCapErrTrials};

// Registers not captured for this error: the value and, always, the note.
constexpr ConditionLine kNotValid[] = {{0, 0, IDS_NOT_VALID_FOR_THIS_ERROR}};
template <std::unsigned_integral T>
constexpr auto kNotValidTrials = Trials<T>(0);
template <std::unsigned_integral T>
constexpr DecoderForm<T> NotValid(UINT label)
{
    return {label, CField::HEX, kNotValid, kNotValidTrials<T>};
}
constexpr auto kInvalidBaseAddrForm = NotValid<ULONGLONG>(IDS_BASE_ADDR_OF_BRIDGE);
constexpr auto kInvalidDevTypeForm = NotValid<DWORD>(IDS_PCI_REV);
constexpr auto kInvalidMcErr0Form = NotValid<DWORD>(IDS_MC_ERR0);
constexpr auto kInvalidMcErr1Form = NotValid<DWORD>(IDS_MC_ERR1);
constexpr auto kInvalidCapErrForm = NotValid<DWORD>(IDS_CAP_ERR);

}  // namespace

int Translate_MC_ERR0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kMcErr0Form, field, length, info, instance, fieldId);
}

int Translate_MC_ERR1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kMcErr1Form, field, length, info, instance, fieldId);
}

int Translate_CAP_ERR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kCapErrForm, field, length, info, instance, fieldId);
}

int Translate_INV_BASE_ADDR_REG(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kInvalidBaseAddrForm, field, length, info, instance, fieldId);
}

int Translate_INV_DEV_TYPE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kInvalidDevTypeForm, field, length, info, instance, fieldId);
}

int Translate_INV_MC_ERR_0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kInvalidMcErr0Form, field, length, info, instance, fieldId);
}

int Translate_INV_MC_ERR_1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kInvalidMcErr1Form, field, length, info, instance, fieldId);
}

int Translate_INV_CAP_ERROR_REG(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kInvalidCapErrForm, field, length, info, instance, fieldId);
}

}  // namespace dunmarrow
