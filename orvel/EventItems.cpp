/*
 * Converts translated event fields into the typed values the rule engine stores. Group markers are
 * recognised by id; other fields go through ItemOf, which picks an item class and value, while
 * GroupValueOf gives the value for a group's own slot. The two treat numbers differently: an item
 * gets a string of bits or a hexadecimal symbol, a group gets an integer. The source module text
 * is built separately from the registry, and no state is kept between calls.
 */
#include "orvel/EventItems.h"

#include <charconv>

#include "port/translation/Field.h"
#include "port/win32/Registry.h"
#include "port/win32/WinError.h"

namespace orvel {
namespace {

std::string textOf(const CString& s)
{
    return static_cast<LPCTSTR>(s);
}

// One character per bit of the value's width, lowest bit first.
std::string bitsOf(const CField& field)
{
    int width = field.GetValueWidth();
    // A width outside 1 to 8 counts as 8, which keeps the shift below 64. A one-byte value of 5
    // gives "10100000".
    if (width < 1 || width > 8)
        width = 8;
    ULONGLONG value = field.GetValue();
    std::string bits;
    for (int i = 0; i < width * 8; ++i)
        bits += ((value >> i) & 1) ? '1' : '0';
    return bits;
}

bool readVersionPart(HKEY key, const char* name, DWORD& value)
{
    DWORD type = 0;
    DWORD size = sizeof value;
    // Success alone is not enough: a shorter value or one of another type could also be read,
    // filling only part of the number.
    return RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) == ERROR_SUCCESS &&
           type == REG_DWORD && size == sizeof value;
}

}  // namespace

// Ids 0xF0 to 0xFF start a group, and 0x100 to 0x10F end one.
bool IsGroupStart(const CField& field)
{
    return (field.GetId() & ~DWORD{0xF}) == kGroupStartId;
}
bool IsGroupEnd(const CField& field)
{
    return (field.GetId() & ~DWORD{0xF}) == kGroupEndId;
}

ItemValue ItemOf(const CField& field)
{
    // The hexadecimal output flag is tested before the kind and overrides it; 255 becomes the
    // symbol xFF.
    if (field.TestOutput(8)) {
        CString hex;
        hex.Format("x%I64X", field.GetValue());
        // Every width a field carries is at most 8 bytes: the generic class takes them all.
        return {"clsITM_Generic", engine::Value::Symbol(textOf(hex))};
    }
    switch (field.GetValueKind()) {
    case CField::KIND_STRING:
        return {"clsITM_String", engine::Value::String(textOf(field.GetStringValue()))};
    case CField::KIND_TIME:
        // The final 00 is literal text, so 14:07:09 on 5 March 2024 becomes "2024030514070900".
        return {"clsITM_Date", engine::Value::String(textOf(field.GetTimeValue().Format("%Y%m%d%H%M%S00")))};
    case CField::KIND_UNSIGNED:
    case CField::KIND_SIGNED:
        return {"clsITM_Register", engine::Value::String(bitsOf(field))};
    }
    return {"clsITM_Generic", engine::Value::String("Unknown Type")};
}

engine::Value GroupValueOf(const CField& field)
{
    switch (field.GetValueKind()) {
    case CField::KIND_STRING:
        return engine::Value::String(textOf(field.GetStringValue()));
    case CField::KIND_TIME: {
        std::string digits = textOf(field.GetTimeValue().Format("%Y%m%d%H%M%S00"));
        std::int64_t n = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // The sixteen digits fit in 64 bits. Text that is not a number from end to end is passed
        // on as a string.
        if (ec == std::errc() && end == digits.data() + digits.size())
            return engine::Value::Integer(n);
        return engine::Value::String(digits);
    }
    case CField::KIND_UNSIGNED:
    case CField::KIND_SIGNED:
        // Keeps the low 32 bits and reads them as signed: 0xFFFFFFFF becomes -1.
        return engine::Value::Integer(static_cast<std::int32_t>(static_cast<std::uint32_t>(field.GetValue())));
    }
    return engine::Value::String("Unknown Type");
}

std::string SourceModuleText()
{
    std::string version = "(unknown)";
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orsival\\Sorvik NT\\CurrentVersion", 0, KEY_READ, &key) ==
        ERROR_SUCCESS) {
        DWORD major = 0, minor = 0;
        // Both parts must be read, or the text stays "(unknown)"; 5 and 1 give "SorvikNT v5.1".
        if (readVersionPart(key, "VersionMajor", major) && readVersionPart(key, "VersionMinor", minor))
            version = std::to_string(major) + "." + std::to_string(minor);
        RegCloseKey(key);
    }
    return "SorvikNT v" + version;
}

}  // namespace orvel
