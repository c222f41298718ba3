// Translation of a map tree into text lines: display lines, analysis tags and bit-to-hex lines.
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "layvex/framework/HexText.h"
#include "layvex/framework/Layvex.h"
#include "util/Bytes.h"

namespace {

// Zero-length elements carry no bytes; a control may still claim billions of them.
constexpr DWORD MAX_EMPTY_ELEMENTS = 65536;
// The two digits of every byte, written a byte at a time.
constexpr std::array<char, 512> kHexPairs = [] {
    std::array<char, 512> pairs{};
    for (int b = 0; b < 256; ++b) {
        pairs[2 * b] = HEX_DIGITS[b >> 4];
        pairs[2 * b + 1] = HEX_DIGITS[b & 0xF];
    }
    return pairs;
}();

void PutHexPair(char* at, unsigned byte)
{
    at[0] = kHexPairs[2 * byte];
    at[1] = kHexPairs[2 * byte + 1];
}

DWORD IntegerWidth(DWORD length)
{
    if (length > 8)
        return 8;
    if (length == 3)
        return 2;
    if (length >= 5 && length <= 7)
        return 4;
    return length;
}

// The longest rendering: 63 bytes in hex, 127 characters or 15 bytes in bits.
constexpr std::size_t MAX_RENDERED = 128;

// Renders one element into `text` (MAX_RENDERED bytes); returns the length.
std::size_t RenderInteger(INT type, const BYTE* element, DWORD width, char* text)
{
    const ULONGLONG value = element ? bytes::LeN({element, width}, 0, width).value_or(0) : 0;
    switch (type) {
    case Layvex::dtHex:
        text[0] = 'x';
        for (DWORD k = 0; k < width; ++k)
            PutHexPair(text + 1 + 2 * k, (value >> (8 * (width - 1 - k))) & 0xFF);
        return 1 + width * 2;
    case Layvex::dtBinary: {
        std::size_t at = 0;
        text[at++] = 'b';
        for (DWORD k = width * 8; k-- > 0;)
            text[at++] = (value >> k) & 1 ? '1' : '0';
        return at;
    }
    case Layvex::dtChars: {
        std::size_t at = 0;
        for (DWORD k = 0; element && k < width && element[k]; ++k)
            text[at++] = static_cast<char>(element[k]);
        return at;
    }
    default: {
        char* const end = text + MAX_RENDERED;
        return (width == 8 ? std::to_chars(text, end, static_cast<int64_t>(value))
                           : std::to_chars(text, end, static_cast<int32_t>(static_cast<uint32_t>(value))))
                   .ptr -
               text;
    }
    }
}

std::size_t RenderBytes(INT type, const BYTE* element, DWORD length, char* text)
{
    std::size_t at = 0;
    if (!element)
        return at;
    switch (type) {
    case Layvex::dtBinary:
        for (DWORD k = 0; k < length && k < 15; ++k)
            for (int bit = 7; bit >= 0; --bit)
                text[at++] = (element[k] >> bit) & 1 ? '1' : '0';
        return at;
    case Layvex::dtChars:
        for (DWORD k = 0; k < length && k < 127 && element[k]; ++k)
            text[at++] = static_cast<char>(element[k]);
        return at;
    default:
        for (DWORD k = 0; k < length && k < 63; ++k, at += 2)
            PutHexPair(text + at, element[k]);
        return at;
    }
}

std::string BitTable(DataField* field)
{
    std::string table = "                bit/s    len  value     field";
    bool any = false;
    char line[512];
    for (DataList* node = field->GetBitFields(); node; node = node->next) {
        DataField* bit = node->field;
        DWORD value = 0;
        std::memcpy(&value, bit->GetData(), sizeof value);
        if (value == 0)
            continue;
        any = true;
        const DWORD low = bit->GetOffsetStart();
        const DWORD width = bit->GetLength();
        const char* name = bit->GetName() ? bit->GetName() : "";
        if (width == 1)
            std::snprintf(line, sizeof line, "\r\n                %03u      %03u  %08x  %s", low, width, value, name);
        else
            std::snprintf(line,
                          sizeof line,
                          "\r\n                %03u-%03u  %03u  %08x  %s",
                          low,
                          low + width - 1,
                          width,
                          value,
                          name);
        table += line;
    }
    return any ? table + "\r\n" : std::string();
}

}  // namespace

bool Layvex::Register(XlateList*& list,
                      XlateList*& tail,
                      WORD id,
                      DecodeType type,
                      XlateCallback callback,
                      const char* label,
                      const char* value)
{
    XlateList* node = new (std::nothrow) XlateList;
    if (!node)
        return false;
    node->id = id;
    node->type = type;
    node->callback = callback;
    node->label = label;
    node->value = value;
    if (tail)
        tail->next = node;
    else
        list = node;
    tail = node;
    return true;
}

bool Layvex::xlat(const char* label, const char* value)
{
    return Register(m_pXlat, m_pXlatTail, 0, dtDefault, nullptr, label, value);
}

bool Layvex::xlat(WORD id, DecodeType type, XlateCallback callback, const char* label)
{
    return Register(m_pXlat, m_pXlatTail, id, type, callback, label, nullptr);
}

bool Layvex::atag(const char* tag, const char* value)
{
    return Register(m_pAtag, m_pAtagTail, 0, dtDefault, nullptr, tag, value);
}

bool Layvex::atag(WORD id, DecodeType type, XlateCallback callback, const char* tag)
{
    return Register(m_pAtag, m_pAtagTail, id, type, callback, tag, nullptr);
}

Xlate* Layvex::Translate(DataField* field)
{
    return TranslateFields(xmTranslate, field);
}

Xlate* Layvex::TranslateBitToHex(DataField* field)
{
    return TranslateFields(xmBitToHex, field);
}

Xlate* Layvex::BuildAnalysisTags()
{
    const DWORD saved = m_dwFlags;
    m_dwFlags &= ~LVX_NO_HDR_XLAT;
    Xlate* tags = TranslateFields(xmAnalysis, nullptr);
    m_dwFlags = saved;
    return tags;
}

inline Xlate* Layvex::TranslateOne(XlateMode mode, XlateList* node, DataField* field, const char* name)
{
    Xlate* line = new (std::nothrow) Xlate;
    if (!line)
        return nullptr;
    line->name = name;
    if (mode == xmBitToHex)
        TranslateFieldValueInHex(node, line, field);
    else
        TranslateFieldValue(node, line, field);
    return line;
}

Xlate* Layvex::TranslateFields(XlateMode mode, DataField* field)
{
    XlateList* list = mode == xmAnalysis ? m_pAtag : m_pXlat;
    if (field) {
        XlateList* node = list;
        while (node && node->id != field->GetID())
            node = node->next;
        if (!node)
            return nullptr;
        Xlate* line = TranslateOne(mode, node, field, field->GetName());
        if (line && !(m_dwFlags & LVX_NO_LAST_MARK))
            line->flags |= XLATE_LAST_OF_MAP;
        return line;
    }

    Xlate* head = nullptr;
    Xlate* tail = nullptr;
    auto append = [&](Xlate* lines) {
        if (!lines)
            return;
        if (tail)
            tail->next = lines;
        else
            head = lines;
        tail = lines;
        while (tail->next)
            tail = tail->next;
    };

    if (!(m_dwFlags & LVX_NO_HDR_XLAT)) {
        Xlate* header = new (std::nothrow) Xlate;
        if (!header)
            return nullptr;
        header->name = m_pszName;
        header->flags = XLATE_MAP_HEADER;
        append(header);
    }
    for (XlateList* node = list; node; node = node->next) {
        if (node->id == 0) {
            Xlate* line = new (std::nothrow) Xlate;
            if (!line)
                return head;
            line->name = node->label;
            if (node->value && line->AllocValueArray(1))
                line->values[0] = node->value;
            append(line);
            continue;
        }
        DataField* target = GetField(node->id);
        if (!target)
            continue;
        if (Layvex* child = target->GetMap()) {
            append(child->TranslateFields(mode, nullptr));
            continue;
        }
        Xlate* line = TranslateOne(mode, node, target, node->label ? node->label : target->GetName());
        if (!line)
            return head;
        append(line);
    }
    if (!(m_dwFlags & LVX_NO_LAST_MARK) && tail)
        tail->flags |= XLATE_LAST_OF_MAP;
    return head;
}

bool Layvex::TranslateFieldValue(XlateList* node, Xlate* line, DataField* field)
{
    if (!node || !line)
        return false;
    if (node->type == dtCallback) {
        if (node->callback)
            node->callback(line, field);
        return true;
    }
    const bool decoded = DecodeField(node->type, line, field);
    if (node->callback)
        node->callback(line, field);
    return decoded;
}

bool Layvex::TranslateFieldValueInHex(XlateList*, Xlate* line, DataField* field)
{
    if (!line || !field)
        return false;
    const bool decoded = DecodeField(dtHex, line, field);
    const bool bits = field->GetBitFields() != nullptr;
    if (!line->AllocBTTArray(bits ? 4 : 3))
        return decoded;
    line->flags |= XLATE_OWNS_BIT_TEXTS;
    char text[32];
    std::snprintf(text, sizeof text, "%08x", field->GetEventOffset());
    line->bitTexts[0] = Xlate::NewText(text);
    std::snprintf(text, sizeof text, " %08x", field->GetFieldOffset());
    line->bitTexts[1] = Xlate::NewText(text);
    std::snprintf(text, sizeof text, " %03d", static_cast<INT>(field->GetLength()));
    line->bitTexts[2] = Xlate::NewText(text);
    if (bits)
        line->bitTexts[3] = Xlate::NewText(BitTable(field).c_str());
    return decoded;
}

bool Layvex::DecodeField(INT type, Xlate* line, DataField* field)
{
    if (!line || !field)
        return false;
    if (field->GetElements() == 0)
        return true;
    if (!field->IsValid())
        return false;
    const DataFieldType kind = field->GetType();
    DWORD count = field->GetElements();
    if (kind != DataFieldType::string && field->GetLength() == 0 && count > MAX_EMPTY_ELEMENTS)
        count = MAX_EMPTY_ELEMENTS;
    if (count > 0x7FFFFFFFu || !line->AllocValueArray(static_cast<INT>(count)))
        return false;
    line->flags |= XLATE_OWNS_VALUES;

    if (kind == DataFieldType::string) {
        // Walked once, string by string, never past the field's bytes.
        const BYTE* p = field->GetData();
        const BYTE* end = p ? p + field->GetSize() : nullptr;
        for (DWORD i = 0; i < count && p && p < end; ++i) {
            const BYTE* start = p;
            while (p < end && *p)
                ++p;
            line->values[i] = line->KeepText(reinterpret_cast<const char*>(start), static_cast<std::size_t>(p - start));
            if (p < end)
                ++p;
        }
        return true;
    }

    // Elements lie back to back: the field is valid and holds at least `count` of them.
    const BYTE* data = field->GetData();
    const DWORD length = field->GetLength();
    const DWORD width = IntegerWidth(length);
    char text[MAX_RENDERED];
    for (DWORD i = 0; i < count; ++i) {
        const BYTE* element = data ? data + static_cast<ULONGLONG>(i) * length : nullptr;
        const std::size_t size = kind == DataFieldType::uint ? RenderInteger(type, element, width, text)
                                                             : RenderBytes(type, element, length, text);
        line->values[i] = line->KeepText(text, size);
    }
    return true;
}

bool Layvex::ComputeMapOffset(DWORD start)
{
    if (!m_pFields)
        return false;
    for (DataList* node = m_pFields; node; node = node->next) {
        DataField* field = node->field;
        field->SetEventOffset(field->GetFieldOffset() + start);
        if (field->GetType() == DataFieldType::map && field->GetMap())
            field->GetMap()->ComputeMapOffset(field->GetEventOffset());
    }
    return true;
}
