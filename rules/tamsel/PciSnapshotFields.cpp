// The field translators of the PCI snapshot header, the PCI bridge node and the IOD frame's PCI error
// address.
#include "rules/tamsel/DecoderForm.h"
#include "rules/tamsel/Decoders.h"
#include "rules/tamsel/DunmarrowStrings.h"

#include <array>
#include <cstring>

namespace dunmarrow {

namespace {

// Decodes the fields that the snapshot header and bridge node tables point to, and one error
// address. Most are a bare number with a label, so their forms have no condition lines and share
// one trial list per integer width. The configuration address adds a slot line, with a fallback
// text for slots that have no row. The class code is three bytes wide, fits none of the integer
// forms and is decoded by hand, including its own pattern pass.
constexpr auto kDwordTrials = Trials<DWORD>();
constexpr auto kWordTrials = Trials<WORD>();
constexpr auto kByteTrials = Trials<BYTE>();

constexpr DecoderForm<DWORD> kSnapSizeForm{IDS_SNAPSHOT_SIZE, CField::HEX, {}, kDwordTrials};
constexpr DecoderForm<DWORD> kPciErr1Form{IDS_PCI_BUS_TRANS_ERROR_ADR, CField::HEX, {}, kDwordTrials};
// The size word's label is an empty text.
constexpr DecoderForm<DWORD> kBridgeSizeForm{0, CField::DECIMAL, {}, kDwordTrials};
// This form and the next two show their words in decimal, so a vendor id of 0x1000 reads 4096.
constexpr DecoderForm<WORD> kVendorIdForm{IDS_BRIDGE_VENDOR_ID, CField::DECIMAL, {}, kWordTrials};
constexpr DecoderForm<WORD> kDeviceIdForm{IDS_BRIDGE_DEVICE_ID, CField::DECIMAL, {}, kWordTrials};
constexpr DecoderForm<WORD> kCommandForm{IDS_BRIDGE_COMMAND, CField::DECIMAL, {}, kWordTrials};
constexpr DecoderForm<BYTE> kMinGntForm{IDS_MIN_GNT, CField::HEX, {}, kByteTrials};
constexpr DecoderForm<BYTE> kMaxLatForm{IDS_MAX_LAT, CField::HEX, {}, kByteTrials};

// Bits 15:11 of the configuration address hold the slot or device number.
constexpr ULONGLONG kSlot = Bits(15, 11);
// Six rows cover slots 0-5 and need six consecutive strings; codes 6-31 of the five-bit field
// match no row.
constexpr auto kSlots = [] {
    std::array<ConditionLine, 6> rows{};
    for (unsigned slot = 0; slot < rows.size(); ++slot)
        rows[slot] = CodeIs(kSlot, slot, IDS_SLOT_NUMBER_0 + slot);
    return rows;
}();
// One trial for each known slot, then kSlot itself, which sets all five bits. That is slot 31, so
// the fallback text is exercised too.
constexpr auto kConfigAddressTrials =
    Trials<ULONGLONG>(0ULL << 11, 1ULL << 11, 2ULL << 11, 3ULL << 11, 4ULL << 11, 5ULL << 11, kSlot);
// The last value is the text used when no slot row matches: 0x2000 is slot 4 and has a row, while
// 0x3000 is slot 6 and gets the fallback.
constexpr DecoderForm<ULONGLONG> kConfigAddressForm{
    IDS_CONFIG_ADDRESS, CField::HEX, kSlots, kConfigAddressTrials, {}, IDS_SLOT_NOT_RECOGNIZED};

constexpr DWORD kClassCodeWidth = 3;

}  // namespace

int Translate_SYS12_PCI_SNAP_SIZE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kSnapSizeForm, field, length, info, instance, fieldId);
}

int Translate_SYS22_PCI_PDI(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kConfigAddressForm, field, length, info, instance, fieldId);
}

int Translate_PCI_BRIDGE_SIZE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kBridgeSizeForm, field, length, info, instance, fieldId);
}

int Translate_PCI_BRIDGE_VEND_ID(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kVendorIdForm, field, length, info, instance, fieldId);
}

int Translate_PCI_BRIDGE_DEV_ID(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kDeviceIdForm, field, length, info, instance, fieldId);
}

int Translate_PCI_BRIDGE_COMMAND(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kCommandForm, field, length, info, instance, fieldId);
}

// Three bytes shown as a decimal number right-aligned in twelve places.
int Translate_PCI_BRIDGE_CLASS_CODE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    // A pattern pass carries no real data, so the function fills three bytes itself and calls
    // itself with the true width. The recursion relies on 3 not being a pattern length.
    if (IsPatternPass(length)) {
        BYTE local[kClassCodeWidth] = {};
        // With kPatternLength and a buffer, the patterns overwrite the caller's bytes, so that
        // buffer must hold at least three. In the other cases, a null field included, the local
        // array is used.
        BYTE* target = length == kPatternLength && field != nullptr ? static_cast<BYTE*>(field) : local;
        int result = 1;
        // The two passes show 16777215 and then 0, and the first failure ends the loop and is
        // returned.
        for (const BYTE fill : {BYTE{0xFF}, BYTE{0}}) {
            std::memset(target, fill, kClassCodeWidth);
            result = Translate_PCI_BRIDGE_CLASS_CODE(target, kClassCodeWidth, info, instance, fieldId);
            if (!result)
                break;
        }
        return result;
    }
    // Must come before the bytes are read; a short or null field returns 0 and adds no line.
    if (length < kClassCodeWidth || field == nullptr)
        return 0;
    const BYTE* bytes = static_cast<const BYTE*>(field);
    // Lowest byte first: 00 04 06 becomes 0x060400, or 394240. Reading single bytes also avoids
    // any alignment need at the odd offset 21.
    const ULONGLONG value = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16);
    CString text;
    // At most 24 bits are set, so the cast to int cannot go negative. 394240 is printed after six
    // spaces.
    text.Format("%12d", static_cast<int>(value));
    // The line is added before the length is compared, so a field longer than three bytes is still
    // shown but returns 0.
    return AddILV(info, IDS_BRIDGE_CLASS_CODE, fieldId, instance, value, text, CField::TEXT) &&
           length == kClassCodeWidth;
}

int Translate_SYS22_PCI_MIN_GNT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kMinGntForm, field, length, info, instance, fieldId);
}

int Translate_SYS22_MAX_LAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kMaxLatForm, field, length, info, instance, fieldId);
}

int Translate_PCI_ERR1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kPciErr1Form, field, length, info, instance, fieldId);
}

}  // namespace dunmarrow
