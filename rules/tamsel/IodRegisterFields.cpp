// The IOD's interrupt request, MC-PCI command and device type and revision registers (the bridge's other
// registers are the shared ones of bridges/).
#include "rules/tamsel/DecoderForm.h"
#include "rules/tamsel/Decoders.h"
#include "rules/tamsel/DunmarrowStrings.h"

#include <array>

namespace dunmarrow {

namespace {

// Decodes three 32-bit IOD registers into labelled text lines. Each register has a constant form
// that ties together its label, its condition lines, its sub-fields and a list of trial values,
// and its exported function hands that form to TranslateForm. The trial lists go with the
// condition tables: a new row needs a trial that makes it appear. PCI_REV also has a hook,
// AddDeviceClass, for a text picked by range instead of by bit.
constexpr ConditionLine kIntReq[] = {BitSet(22, IDS_INT_REQ_CORRECTABLE), BitSet(23, IDS_INT_REQ_HARD)};
// The low 22 bits, below the two flags, are shown as one number: 0x00400005 gives the correctable
// line and an asserted value of 5.
constexpr SubField kAsserted[] = {{Bits(21, 0), IDS_INT_REQ_ASSERTED}};
constexpr auto kIntReqTrials = Trials<DWORD>(Bit(22), Bit(23));
constexpr DecoderForm<DWORD> kIntReqForm{IDS_INT_REQ, CField::HEX, kIntReq, kIntReqTrials, kAsserted};

// Every setting bit gives one line: first the clear texts of those that are clear, then the set texts.
constexpr unsigned kSettingBits[] = {0, 4, 5, 6, 7, 8, 9, 10, 11, 26};
// The row and trial arrays take their sizes from this count, so a bit added to the list also needs
// a new string in both the clear and the set run.
constexpr std::size_t kSettingCount = std::size(kSettingBits);
// The two-bit codes that follow the threshold, in line order.
constexpr unsigned kCodeFieldLow[] = {20, 22, 24, 30};
constexpr std::size_t kCodeCount = std::size(kCodeFieldLow) * 4;

// Rows 0-9 hold the clear texts, 10-19 the set texts and 20-35 the codes. Text ids are computed by
// offset, so each of the three string runs must stay consecutive and in the order of the bit
// lists.
constexpr auto kCapCtrl = [] {
    std::array<ConditionLine, 2 * kSettingCount + kCodeCount> rows{};
    for (std::size_t k = 0; k < kSettingCount; ++k) {
        // Bit 26 is entry 9, so its clear text is row 9 and its set text row 19.
        rows[k] = BitClear(kSettingBits[k], IDS_CAP_CTRL_CLEAR_0 + k);
        rows[kSettingCount + k] = BitSet(kSettingBits[k], IDS_CAP_CTRL_SET_0 + k);
    }
    for (std::size_t field = 0; field < std::size(kCodeFieldLow); ++field) {
        for (unsigned code = 0; code < 4; ++code) {
            const unsigned low = kCodeFieldLow[field];
            // Four rows per field, one for each code: code 2 of the field at bit 30 (field 3)
            // lands in row 20 + 12 + 2 = 34 and takes text 14 of the run.
            rows[2 * kSettingCount + 4 * field + code] =
                CodeIs(Bits(low + 1, low), code, IDS_CAP_CTRL_CODES_0 + 4 * field + code);
        }
    }
    return rows;
}();
// The last value, 20, is the index of the first code row, which places the number between the set
// texts and the codes.
constexpr SubField kPendNum[] = {{Bits(19, 16), IDS_CAP_CTRL_PEND_NUM, SubFieldBase::Decimal, 2 * kSettingCount}};

constexpr auto kCapCtrlTrials = [] {
    ULONGLONG settings = 0;
    for (unsigned bit : kSettingBits)
        settings |= Bit(bit);
    std::array<DWORD, 2 + 2 * kSettingCount + kCodeCount> trials{0xFFFFFFFF, 0};
    for (std::size_t k = 0; k < kSettingCount; ++k) {
        // All ten settings on but one, so a single clear text appears: for bit 0 the trial is
        // 0x04000FF0.
        trials[2 + k] = static_cast<DWORD>(settings & ~Bit(kSettingBits[k]));
        trials[2 + kSettingCount + k] = static_cast<DWORD>(Bit(kSettingBits[k]));
    }
    for (std::size_t field = 0; field < std::size(kCodeFieldLow); ++field) {
        // The code is unsigned, so code 3 at bit 30 gives 0xC0000000 without overflowing a signed
        // int.
        for (unsigned code = 0; code < 4; ++code)
            trials[2 + 2 * kSettingCount + 4 * field + code] = code << kCodeFieldLow[field];
    }
    return trials;
}();
constexpr DecoderForm<DWORD> kCapCtrlForm{IDS_CAP_CTRL, CField::HEX, kCapCtrl, kCapCtrlTrials, kPendNum};

constexpr ULONGLONG kModuleType = Bits(14, 12);
// Codes 2-7 share one text but have a row each, so all eight module types give a line. Bit 15
// likewise gives one line whether clear or set.
constexpr ConditionLine kPciRev[] = {
    CodeIs(kModuleType, 0, IDS_MODULE_TYPE_LEFT),
    CodeIs(kModuleType, 1, IDS_MODULE_TYPE_RIGHT),
    CodeIs(kModuleType, 2, IDS_MODULE_TYPE_RESERVED),
    CodeIs(kModuleType, 3, IDS_MODULE_TYPE_RESERVED),
    CodeIs(kModuleType, 4, IDS_MODULE_TYPE_RESERVED),
    CodeIs(kModuleType, 5, IDS_MODULE_TYPE_RESERVED),
    CodeIs(kModuleType, 6, IDS_MODULE_TYPE_RESERVED),
    CodeIs(kModuleType, 7, IDS_MODULE_TYPE_RESERVED),
    BitClear(15, IDS_CAP_ARBITER_ENABLED),
    BitSet(15, IDS_PCI_EISA_BRIDGE_PRESENT),
};
// The three revisions are the low hex digits, lowest first: a value ending in 0x321 shows 1, 2 and
// 3.
constexpr SubField kRevisions[] = {
    {Bits(3, 0), IDS_CAP_CHIP_REVISION, SubFieldBase::Hex, 0},
    {Bits(7, 4), IDS_R6820_MODULE_REVISION, SubFieldBase::Hex, 0},
    {Bits(11, 8), IDS_R6810_MODULE_REVISION, SubFieldBase::Hex, 0},
};

// The bridge classes of PCI base class 06 that have a name; 0x0680 is not one of them.
int AddDeviceClass(DWORD value, CEvtInfo& info, WORD instance)
{
    const DWORD deviceClass = value >> 16;
    // The lower bound is tested before the subtraction, which would wrap for smaller classes. The
    // nine texts must be consecutive: 0x06040000 has class 0x0604 and takes the fifth.
    const UINT text = deviceClass >= 0x0600 && deviceClass <= 0x0608 ? IDS_DEVICE_CLASS_0600 + (deviceClass - 0x0600)
                                                                     : IDS_DEVICE_CLASS_UNRECOGNIZED;
    return AddFreeText(info, LoadText(text), instance);
}

constexpr auto kPciRevTrials = [] {
    // Seven values are listed here: all ones, zero, module types 0, 1 and 7 (for the shared
    // reserved text), then bit 15 clear and set. The other ten slots are filled below with the
    // nine named classes and 0xFFFF, which has no name.
    std::array<DWORD, 2 + 3 + 2 + 10> trials{0xFFFFFFFF, 0, 0, 1 << 12, 7 << 12, 0, 1 << 15};
    for (DWORD k = 0; k <= 8; ++k)
        trials[7 + k] = (0x0600 + k) << 16;
    trials[16] = 0xFFFF0000;
    return trials;
}();
// The 0 before the hook means no fallback text; the module type and bit 15 rows match for any
// value.
constexpr DecoderForm<DWORD> kPciRevForm{
    IDS_PCI_REV, CField::HEX, kPciRev, kPciRevTrials, kRevisions, 0, &AddDeviceClass};

}  // namespace

int Translate_INT_REQ(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kIntReqForm, field, length, info, instance, fieldId);
}

int Translate_CAP_CTRL(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kCapCtrlForm, field, length, info, instance, fieldId);
}

int Translate_PCI_REV(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kPciRevForm, field, length, info, instance, fieldId);
}

}  // namespace dunmarrow
