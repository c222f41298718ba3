// The decoded registers of the PCI configuration header and the PCI snapshot fields carried by every
// library that shows PCI configuration space.
#include "rules/kestral/shared/PciRegisters.h"

#include "rules/kestral/shared/DecodedField.h"
#include "rules/kestral/shared/DecodedLines.h"
#include "rules/kestral/shared/KestralTexts.h"
#include "rules/kestral/shared/PciNames.h"
#include "rules/kestral/shared/PciTexts.h"
#include "rules/kestral/shared/PlainField.h"
#include "rules/toolkit/Toolkit.h"
#include "rules/toolkit/kit/FieldDecoder.h"
#include "rules/toolkit/kit/RuleKit.h"

#include <array>
#include <cstring>
#include <vector>

namespace kestral {

namespace {

// Narrower registers widen to 64 bits without sign extension; bit must stay below 64 for the shift
// to be defined.
bool Bit(ULONGLONG value, unsigned bit)
{
    return ((value >> bit) & 1) != 0;
}

CString Text(UINT id)
{
    return LoadText(TextId(id));
}

int AddText(CEvtInfo& info, UINT id, WORD instance)
{
    return AddTextLine(info, TextId(id), instance);
}

// Adds text id when the bit has the state given; true when nothing was refused.
bool AddIf(CEvtInfo& info, bool when, UINT id, WORD instance)
{
    return !when || AddText(info, id, instance);
}

// After all ones and zero come nine values that each clear one of bits 0-9, then ten that each set
// one. 0x03DF is absent from the first group because a clear bit 5 has no text.
constexpr std::array<WORD, 21> kCommandPattern{0xFFFF, 0,      0x03FE, 0x03FD, 0x03FB, 0x03F7, 0x03EF,
                                               0x03BF, 0x037F, 0x02FF, 0x01FF, 0x0001, 0x0002, 0x0004,
                                               0x0008, 0x0010, 0x0020, 0x0040, 0x0080, 0x0100, 0x0200};

// Follows the order of DecodeStatus: bits 5, 6 and 7 clear in turn, bits 5-8 set in turn, the four
// timing codes (0x0000, 0x0200, 0x0400, 0x0600), then bits 11-15. A change to the decoded bits
// needs a matching change here.
constexpr std::array<WORD, 18> kStatusPattern{0xFFFF,
                                              0,
                                              0x01C0,
                                              0x01A0,
                                              0x0160,
                                              0x0020,
                                              0x0040,
                                              0x0080,
                                              0x0100,
                                              0x0000,
                                              0x0200,
                                              0x0400,
                                              0x0600,
                                              0x0800,
                                              0x1000,
                                              0x2000,
                                              0x4000,
                                              0x8000};

// 0xFFFE and 0xFFFD show the clear texts of bits 0 and 1; the single-bit values after them cover
// the bits that have a set text, so 0x0010 is left out.
constexpr std::array<WORD, 11> kBridgeControlPattern{
    0xFFFF, 0, 0xFFFE, 0xFFFD, 0x0001, 0x0002, 0x0004, 0x0008, 0x0020, 0x0040, 0x0080};

constexpr std::array<BYTE, 4> kHeaderTypePattern{0xFF, 0, 0x00, 0x80};

// All ones and zero, then each bus number that gets a line. The size is 2 + 32, so a wider range
// in TranslateBusNumber means changing the array size and the loop bound together.
constexpr std::array<BYTE, 34> kBusNumberPattern = [] {
    std::array<BYTE, 34> values{0xFF, 0};
    for (BYTE n = 0; n < 32; ++n)
        values[2 + n] = n;
    return values;
}();

// Status and secondary status: the texts from base on, in the order their ids were given.
bool DecodeStatus(UINT base, WORD value, CEvtInfo& info, WORD instance)
{
    // Offsets 0-2 from base are the clear texts of bits 5-7 and offsets 3-5 their set texts, so
    // each of these bits yields exactly one line. The clear lines all come first, which is why
    // there are two loops.
    for (unsigned bit = 5; bit <= 7; ++bit) {
        if (!AddIf(info, !Bit(value, bit), base + (bit - 5), instance))
            return false;
    }
    for (unsigned bit = 5; bit <= 7; ++bit) {
        if (!AddIf(info, Bit(value, bit), base + 3 + (bit - 5), instance))
            return false;
    }
    if (!AddIf(info, Bit(value, 8), base + 6, instance))
        return false;
    // Bits 10-9 select one of four texts at offsets 8-11, joined behind the prefix at offset 7.
    // For 0x0280 the lines are offsets 0 and 1 (bits 5 and 6 clear), 5 (bit 7 set), then 7 joined
    // with 9, as the timing code is 1.
    const UINT timing = base + 8 + ((value >> 9) & 3);
    if (!AddFreeText(info, JoinedText(Text(base + 7), Text(timing)), instance))
        return false;
    // Bits 11-15 map to offsets 12-16 and are silent when clear. Together with the entries above,
    // base must therefore start a run of 17 consecutive text ids.
    for (unsigned bit = 11; bit <= 15; ++bit) {
        if (!AddIf(info, Bit(value, bit), base + 12 + (bit - 11), instance))
            return false;
    }
    return true;
}

// Both status registers share one bit layout and one pattern, so only the label and the start of
// the text run differ between them.
int TranslateStatus(UINT label, UINT base, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateDecodedField<WORD>(
        {TextId(label)}, kStatusPattern, field, length, info, instance, fieldId, [&](WORD value) {
            return DecodeStatus(base, value, info, instance);
        });
}

// The bus line of a bridge's primary or secondary bus number: only for 0-31.
int TranslateBusNumber(UINT label, UINT text, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateDecodedField<BYTE>(
        {TextId(label)}, kBusNumberPattern, field, length, info, instance, fieldId, [&](BYTE value) {
            // A number above 31 is not an error: it goes without a bus line and the decode still
            // succeeds.
            if (value > 31)
                return true;
            CString line;
            line.Format("%s%d", Text(text), static_cast<int>(value));
            return AddFreeText(info, line, instance) != 0;
        });
}

// Built once on the first call and kept for the life of the program, so the returned reference
// stays valid.
const std::vector<DWORD>& DeviceAndVendorPattern()
{
    static const std::vector<DWORD> values = [] {
        std::vector<DWORD> v{0xFFFFFFFF, 0};
        for (const PciName& row : kPciDevices)
            v.push_back(row.key);
        v.push_back(0xFFFFFFFF);
        // Vendor keys go in as whole words with a device id of 0, which exercises the vendor
        // lookup for every table row whether or not a listed device uses that vendor.
        for (const PciName& row : kPciVendors)
            v.push_back(row.key);
        v.push_back(0x0000FFFF);
        return v;
    }();
    return values;
}

const std::vector<ULONGLONG>& ConfigAddressPattern()
{
    static const std::vector<ULONGLONG> values = [] {
        std::vector<ULONGLONG> v{~0ULL, 0};
        // The bus values leave the module bits at 0, so each of them also shows the
        // undefined-module text.
        for (ULONGLONG bus = 0; bus < 32; ++bus)
            v.push_back(bus << 21);
        // Slot 0 is left out because Translate_DEVICE_CONFIG_ADDR gives it no line.
        for (ULONGLONG slot = 1; slot < 32; ++slot)
            v.push_back(slot << 16);
        for (ULONGLONG module = 4; module < 8; ++module)
            v.push_back(module << 33);
        v.push_back(7ULL << 33);
        return v;
    }();
    return values;
}

// Interrupt names by routing code, in the order of their texts.
constexpr std::array<BYTE, 11> kIrqCodes{3, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15};
// After the listed codes, 127 shows the reserved text with routing enabled and 0x80 shows it with
// routing disabled.
constexpr std::array<BYTE, 16> kPirqPattern{0xFF, 0, 3, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15, 127, 0x80, 0};

// csr is added to the first label's id, so the four route labels must have consecutive ids. The
// callers below pass 0-3.
int TranslatePirqRoute(unsigned csr, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateDecodedField<BYTE>(
        {TextId(IDS_ESC_PIRQ_ROUTE_CSR_0 + csr)}, kPirqPattern, field, length, info, instance, fieldId, [&](BYTE v) {
            // Stays in force for any code not in kIrqCodes: 0-2, 8, 13 and everything from 16 to
            // 127.
            UINT irq = IDS_ESC_IRQ_RESERVED;
            for (std::size_t i = 0; i < kIrqCodes.size(); ++i) {
                // Bit 7 is masked off first, as it is the enable state and not part of the code.
                // The position in kIrqCodes, not the code itself, is the text offset: 0x8B holds
                // code 11, at index 7, so the text is IDS_ESC_IRQ_FIRST + 7. A new code must go in
                // at the place its text has.
                if (kIrqCodes[i] == (v & 0x7F))
                    irq = IDS_ESC_IRQ_FIRST + static_cast<UINT>(i);
            }
            // Bit 7 works in reverse: set means disabled. The state line is added only if the
            // interrupt line was accepted.
            return AddFreeText(info, JoinedText(Text(IDS_ESC_IRQ_ROUTING), Text(irq)), instance) &&
                   AddText(info, Bit(v, 7) ? IDS_ESC_ROUTING_DISABLED : IDS_ESC_ROUTING_ENABLED, instance);
        });
}

constexpr DWORD kClassCodeWidth = 3;

}  // namespace

int Translate_PCI_DEVICE_AND_VENDOR_ID(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateDecodedField<DWORD>(
        {TextId(IDS_PCI_DEVICE_AND_VENDOR_ID)},
        DeviceAndVendorPattern(),
        field,
        length,
        info,
        instance,
        fieldId,
        [&](DWORD word) {
            // The device is looked up by the whole word and the vendor by its low half, so an
            // unlisted device of a listed vendor still gets its vendor name. For 0x00091011 the
            // keys are 0x00091011 and 0x1011.
            const char* device = FindPciName(kPciDevices, word);
            const char* vendor = FindPciName(kPciVendors, word & 0xFFFF);
            // The two name lines carry their own fixed field ids rather than the caller's fieldId,
            // and an undefined text takes the place of a missing name. If the device line is
            // refused, the vendor line is not tried.
            if (!AddILV(info,
                        0,
                        kPciDeviceDescId,
                        instance,
                        device != nullptr ? CString(device) : Text(IDS_PCI_UNDEFINED_DEVICE),
                        CString(),
                        CField::TEXT) ||
                !AddILV(info,
                        0,
                        kPciVendorDescId,
                        instance,
                        vendor != nullptr ? CString(vendor) : Text(IDS_PCI_UNDEFINED_VENDOR),
                        CString(),
                        CField::TEXT))
                return false;
            // The device id line's result is not looked at.
            AddSubFieldLine(info, TextId(IDS_PCI_DEVICE_ID), word, 0xFFFF0000, instance);
            return true;
        });
}

int Translate_PCI_COMMAND_REGISTER(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateDecodedField<WORD>(
        {TextId(IDS_PCI_COMMAND_REGISTER)}, kCommandPattern, field, length, info, instance, fieldId, [&](WORD v) {
            // The clear states first, then the set states, each in bit order; bit 5 has no clear text.
            for (unsigned bit = 0; bit <= 9; ++bit) {
                // The clear ids are numbered by bit with position 5 skipped over, not closed up,
                // so bit 6 is still at offset 6. For 0x0007 the lines are clear 3, 4, 6, 7, 8 and
                // 9, then set 0, 1 and 2.
                if (bit != 5 && !AddIf(info, !Bit(v, bit), IDS_PCI_COMMAND_CLEAR_0 + bit, instance))
                    return false;
            }
            for (unsigned bit = 0; bit <= 9; ++bit) {
                // Bits 10-15 have no text in either loop.
                if (!AddIf(info, Bit(v, bit), IDS_PCI_COMMAND_SET_0 + bit, instance))
                    return false;
            }
            return true;
        });
}

int Translate_PCI_STATUS_REGISTER(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateStatus(IDS_PCI_STATUS_REGISTER, IDS_PCI_STATUS_FIRST, field, length, info, instance, fieldId);
}

int Translate_PCI_SECONDARY_BUS_STATUS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateStatus(
        IDS_PCI_SECONDARY_BUS_STATUS, IDS_PCI_SECONDARY_STATUS_FIRST, field, length, info, instance, fieldId);
}

int Translate_PCI_BRIDGE_CONTROL(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateDecodedField<WORD>(
        {TextId(IDS_PCI_BRIDGE_CONTROL)}, kBridgeControlPattern, field, length, info, instance, fieldId, [&](WORD v) {
            // The row order is the order of the lines, and each row's offset equals its position.
            // Bits 0 and 1 have a text for both states, bits 2, 3, 5, 6 and 7 only when set, and
            // bit 4 and bits 8-15 none. 0x0041 gives offsets 1, 2 and 7.
            const struct {
                bool when;
                UINT text;
            } kLines[] = {
                {!Bit(v, 0), IDS_PCI_BRIDGE_CONTROL_FIRST + 0},
                {!Bit(v, 1), IDS_PCI_BRIDGE_CONTROL_FIRST + 1},
                {Bit(v, 0), IDS_PCI_BRIDGE_CONTROL_FIRST + 2},
                {Bit(v, 1), IDS_PCI_BRIDGE_CONTROL_FIRST + 3},
                {Bit(v, 2), IDS_PCI_BRIDGE_CONTROL_FIRST + 4},
                {Bit(v, 3), IDS_PCI_BRIDGE_CONTROL_FIRST + 5},
                {Bit(v, 5), IDS_PCI_BRIDGE_CONTROL_FIRST + 6},
                {Bit(v, 6), IDS_PCI_BRIDGE_CONTROL_FIRST + 7},
                {Bit(v, 7), IDS_PCI_BRIDGE_CONTROL_FIRST + 8},
            };
            for (const auto& line : kLines) {
                if (!AddIf(info, line.when, line.text, instance))
                    return false;
            }
            return true;
        });
}

int Translate_PCI_HEADER_TYPE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateDecodedField<BYTE>(
        {TextId(IDS_PCI_HEADER_TYPE)}, kHeaderTypePattern, field, length, info, instance, fieldId, [&](BYTE v) {
            // Only bit 7 chooses a text; the header layout number in the low seven bits has no
            // line of its own here.
            return AddText(info, Bit(v, 7) ? IDS_PCI_MULTIFUNCTION : IDS_PCI_SINGLE_FUNCTION, instance) != 0;
        });
}

// Three bytes match no integer type, so this translator does its own pattern pass and length
// checks instead of using TranslateDecodedField.
int Translate_PCI_DEVICE_CLASS_CODE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    if (IsPatternPass(length)) {
        BYTE local[kClassCodeWidth] = {};
        // The test values are written into the caller's buffer only for exactly kPatternLength and
        // a non-null field; otherwise the local three bytes serve.
        BYTE* target = length == kPatternLength && field != nullptr ? static_cast<BYTE*>(field) : local;
        auto run = [&](DWORD code) {
            // Lowest byte first, the order in which the ordinary path reads the code back.
            const BYTE bytes[kClassCodeWidth] = {
                static_cast<BYTE>(code), static_cast<BYTE>(code >> 8), static_cast<BYTE>(code >> 16)};
            std::memcpy(target, bytes, kClassCodeWidth);
            // The width passed is 3, so the nested call takes the ordinary path and decodes one
            // value.
            return Translate_PCI_DEVICE_CLASS_CODE(target, kClassCodeWidth, info, instance, fieldId);
        };
        int result = run(0x616161);
        // Each class row is shown in turn, and the first failure ends the pass and becomes its
        // result.
        for (const PciName& row : kPciClasses) {
            if (!result)
                break;
            result = run(row.key);
        }
        return result;
    }
    if (length < kClassCodeWidth || field == nullptr)
        return 0;
    const BYTE* bytes = static_cast<const BYTE*>(field);
    // Bytes 00 01 06 give 0x060100. The shifts work in int, and 24 bits cannot reach its sign bit.
    const DWORD code = bytes[0] | bytes[1] << 8 | bytes[2] << 16;
    CString text;
    // Width 8 includes the 0x prefix and pads with blanks, not zeros: 0x060100 comes out as
    // 0x60100 behind one blank. A code of 0 has no prefix, as the # flag adds it only to nonzero
    // values.
    text.Format("%#*I64x", 8, static_cast<ULONGLONG>(code));
    if (!AddILV(info,
                TextId(IDS_PCI_DEVICE_CLASS_CODE),
                fieldId,
                instance,
                static_cast<ULONGLONG>(code),
                text,
                CField::TEXT))
        return 0;
    // A class missing from the table simply has no name line; only a refused line counts as
    // failure.
    if (const char* name = FindPciName(kPciClasses, code); name != nullptr && !AddFreeText(info, name, instance))
        return 0;
    // A longer field has had its lines added by now but still returns FALSE.
    return length == kClassCodeWidth;
}

int Translate_PCI_PRIMARY_BUS_NUMBER(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateBusNumber(
        IDS_PCI_PRIMARY_BUS_NUMBER, IDS_PCI_PRIMARY_SIDE_BUS, field, length, info, instance, fieldId);
}

int Translate_PCI_SECONDARY_BUS_NUMBER(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateBusNumber(
        IDS_PCI_SECONDARY_BUS_NUMBER, IDS_PCI_SECONDARY_SIDE_BUS, field, length, info, instance, fieldId);
}

int Translate_DEVICE_CONFIG_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateDecodedField<ULONGLONG>(
        {TextId(IDS_PCI_CONFIGURATION_ADDR)},
        ConfigAddressPattern(),
        field,
        length,
        info,
        instance,
        fieldId,
        [&](ULONGLONG address) {
            // Module is bits 35-33, bus bits 28-21 and slot bits 20-16. 0xA00430000 splits into
            // module 5, bus 2 and slot 3.
            const unsigned module = (address >> 33) & 7;
            // Codes 4-7 map to four consecutive texts, so module 5 uses IDS_PCI_MODULE_0 + 1;
            // codes 0-3 share the undefined text.
            if (!AddText(info, module >= 4 ? IDS_PCI_MODULE_0 + (module - 4) : IDS_PCI_MODULE_UNDEFINED, instance))
                return false;
            // Every bus number gets its line, 32-255 as well as 0-31.
            CString bus;
            bus.Format("%s%d", Text(IDS_PCI_BUS), static_cast<int>((address >> 21) & 0xFF));
            if (!AddFreeText(info, bus, instance))
                return false;
            const int slot = static_cast<int>((address >> 16) & 0x1F);
            // Slot 0 ends the decode successfully without a slot line.
            if (slot == 0)
                return true;
            CString line;
            line.Format("%s%d", Text(IDS_PCI_SLOT), slot);
            return AddFreeText(info, line, instance) != 0;
        });
}

int Translate_PCI_PHYSICAL_BUS_ID(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslatePlainField(
        {IDS_PCI_PHYSICAL_BUS_ID, ValueKind::Word, CField::HEX}, field, length, info, instance, fieldId);
}

// A field translator's signature has no room for a register number, so each route register has its
// own entry point that supplies it.
int Translate_ESC_PIRQ_ROUTE_CSR_0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslatePirqRoute(0, field, length, info, instance, fieldId);
}

int Translate_ESC_PIRQ_ROUTE_CSR_1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslatePirqRoute(1, field, length, info, instance, fieldId);
}

int Translate_ESC_PIRQ_ROUTE_CSR_2(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslatePirqRoute(2, field, length, info, instance, fieldId);
}

int Translate_ESC_PIRQ_ROUTE_CSR_3(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslatePirqRoute(3, field, length, info, instance, fieldId);
}

}  // namespace kestral
