/*
 * Gives typed access to the bytes a field describes: integers, strings, bit ranges and nested
 * maps. A plain field points into the buffer of its parent map or owns its bytes, as DF_OWNS_DATA
 * tells, while a bit field keeps a copied value of its own. Reads are bounded by the end of the
 * parent's buffer or of the owned data. Changes of content or size go through the parent, which
 * has to keep its other fields in step.
 */
#include "layvex/framework/DataField.h"

#include <cstring>
#include <ctime>
#include <new>

#include "layvex/framework/DataList.h"
#include "layvex/framework/Layvex.h"
#include "util/Bytes.h"

const char* const ALIGN_FIELD_NAME = "  * align *";
const char* const PAD_FIELD_NAME = "  * pad *";
const char* const UNRECOGNIZED_FIELD_NAME = "  * unrecognized *";

namespace {

// One hook shared by all fields; while it is null, GetInt returns the stored value.
GetIntCallBack g_getIntHook = nullptr;

bool IsReadableIntLength(DWORD length)
{
    return length == 1 || length == 2 || length == 4 || length == 8;
}

}  // namespace

DataField::DataField(WORD id, const char* name, DataFieldType type, DWORD length, WORD align)
    : m_pszName(name), m_wID(id), m_wAlign(align), m_dwLength(length), m_Type(type)
{
}

// A field created while its parent is in build mode is marked as a template, and GetInt asks the
// hook only for such fields.
DataField::DataField(WORD id, const char* name, DataFieldType type, Layvex* parent, DWORD length, WORD align)
    : m_pszName(name), m_wID(id), m_wAlign(align), m_dwLength(length), m_Type(type), m_pParent(parent)
{
    if (parent && (parent->GetFlags() & LVX_BUILD_MODE))
        m_dwFlags |= DF_TEMPLATE;
}

// For a bit field the length is a width in bits and the start offset a bit position in the source.
// The value is copied here, so later changes to the source do not show until ReadBitValue runs
// again.
DataField::DataField(WORD id, const char* name, DataFieldType type, DataField* source, DWORD width, WORD position)
    : m_pszName(name), m_wID(id), m_dwLength(width), m_Type(type), m_pSource(source), m_dwOffsetStart(position)
{
    ReadBitValue(source);
}

// Without DF_OWNS_DATA the value points into memory held elsewhere, or at the field's own
// m_dwBitValue, and must not be deleted.
void DataField::Release()
{
    if (m_dwFlags & DF_OWNS_DATA)
        delete[] m_pValue;
    if (m_pMap) {
        // Destroying a whole tree must not shrink the maps being destroyed.
        Layvex* child = m_pMap;
        child->m_dwFlags &= ~LVX_FIX_SIZE_ON_DELETE;
        delete child;
        m_pMap = nullptr;
    }
    delete m_pBitFields;
}

// Bits count from the lowest bit of the first byte: position 4 and width 8 over bytes 34 12 (hex)
// give 0x23. With no valid source the value pointer is still set, but DF_VALID is not. Bits past
// the readable bytes stay 0, and widths above 32 are cut to 32.
void DataField::ReadBitValue(DataField* source)
{
    m_pValue = reinterpret_cast<BYTE*>(&m_dwBitValue);
    if (!source || !source->GetData() || !source->IsValid())
        return;
    const BYTE* bytes = source->GetData();
    const ULONGLONG available = source->BitReadableBytes() * 8;
    const DWORD width = m_dwLength > 32 ? 32 : m_dwLength;
    DWORD value = 0;
    for (DWORD k = 0; k < width; ++k) {
        const ULONGLONG bit = static_cast<ULONGLONG>(m_dwOffsetStart) + k;
        if (bit >= available)
            break;
        if (bytes[bit / 8] & (1u << (bit % 8)))
            value |= 1u << k;
    }
    m_dwBitValue = value;
    m_dwFlags |= DF_VALID;
}

ULONGLONG DataField::BitReadableBytes()
{
    // A register layout may name bits of the fields after its owner: they are read as far as the
    // buffer of the owning map reaches, and read 0 beyond it.
    const BYTE* start = m_pParent && !(m_dwFlags & DF_OWNS_DATA) ? m_pParent->GetData() : nullptr;
    // Without a parent buffer to measure against, only the field's own size may be read. Otherwise
    // a 2-byte field at offset 12 of a 16-byte map yields 4 bytes.
    if (!start || m_pValue < start)
        return GetSize();
    const ULONGLONG offset = static_cast<ULONGLONG>(m_pValue - start);
    const ULONGLONG end = m_pParent->GetMapSize();
    return offset < end ? end - offset : 0;
}

bool DataField::SetID(WORD id)
{
    if (m_Type != DataFieldType::map)
        return false;
    m_wID = id;
    // The owning map finds fields by id.
    if (m_pParent)
        m_pParent->DropIdIndex();
    return true;
}

// Never asks the hook. Fields that are invalid, not integers or of a length other than 1, 2, 4 or
// 8 give 0, which callers cannot tell from a stored 0.
ULONGLONG DataField::GetStoredInt() const
{
    if (!IsValid() || m_Type != DataFieldType::uint || !m_pValue || !IsReadableIntLength(m_dwLength))
        return 0;
    return bytes::LeN({m_pValue, m_dwLength}, 0, m_dwLength).value_or(0);
}

ULONGLONG DataField::GetInt()
{
    if (g_getIntHook && (m_dwFlags & DF_TEMPLATE) && !(m_dwFlags & DF_HOOK_ASKED) && m_pParent &&
        (m_pParent->GetFlags() & LVX_DEFINING)) {
        if (!IsValid() || m_Type != DataFieldType::uint || !m_pValue)
            return 0;
        // Set before the call, so that a hook which calls GetInt on this same field gets the
        // stored value instead of recursing. It also limits the hook to one question per field.
        m_dwFlags |= DF_HOOK_ASKED;
        const ULONGLONG value = g_getIntHook(this);
        ModifyIntValue(value);
        return value;
    }
    return GetStoredInt();
}

// Writes the lowest byte first, the order GetStoredInt reads, and drops what does not fit: 0x1234
// in a 1-byte field stores 0x34.
void DataField::ModifyIntValue(ULONGLONG v)
{
    if (m_Type != DataFieldType::uint || !m_pValue || !IsReadableIntLength(m_dwLength))
        return;
    for (DWORD k = 0; k < m_dwLength; ++k) {
        m_pValue[k] = static_cast<BYTE>(v & 0xFF);
        v >>= 8;
    }
}

// The limit for string scans is the end of the whole parent buffer, not of this field. With no
// usable buffer it is m_pValue itself, which makes the range empty.
const BYTE* DataField::StringEnd() const
{
    if (m_dwFlags & DF_OWNS_DATA)
        return m_pValue + m_dwOwnedSize;
    const BYTE* start = m_pParent ? m_pParent->GetData() : nullptr;
    if (!start || m_pValue < start)
        return m_pValue;
    return start + m_pParent->GetMapSize();
}

// Counts the bytes of all elements with their terminators: "ab" and "c" take 5. If a terminator is
// missing, the count stops at the limit, and the parent is told to invalidate fields unless the
// data is owned.
DWORD DataField::GetStringSize()
{
    if (!m_pParent || m_dwElements < 1)
        return 0;
    const BYTE* end = StringEnd();
    const BYTE* p = m_pValue;
    for (DWORD i = 0; i < m_dwElements; ++i) {
        const void* nul = p < end ? std::memchr(p, 0, static_cast<std::size_t>(end - p)) : nullptr;
        if (!nul) {
            const BYTE* stop = p < end ? end : p;
            const DWORD counted = stop > m_pValue ? static_cast<DWORD>(stop - m_pValue) : 0;
            if (!(m_dwFlags & DF_OWNS_DATA))
                m_pParent->InvalidateFields(this);
            return counted;
        }
        p = static_cast<const BYTE*>(nul) + 1;
    }
    return static_cast<DWORD>(p - m_pValue);
}

// Fixed-size elements are found by multiplication, strings by walking over i terminators: after
// "ab", element 1 starts at offset 3. A later string that would start at the limit gives null.
BYTE* DataField::operator[](INT i)
{
    if (!IsValid() || i < 0 || static_cast<DWORD>(i) >= m_dwElements || !m_pValue)
        return nullptr;
    if (m_Type != DataFieldType::string)
        return m_pValue + static_cast<ULONGLONG>(i) * m_dwLength;
    const BYTE* end = StringEnd();
    BYTE* p = m_pValue;
    for (INT k = 0; k < i; ++k) {
        while (p < end && *p)
            ++p;
        if (p >= end)
            return nullptr;
        ++p;
    }
    return i == 0 || p < end ? p : nullptr;
}

// The first bit field creates the list and later ones are appended. On failure the new field is
// deleted here, since no list holds it.
bool DataField::DefineBitField(WORD id, const char* name, DWORD width, DWORD position)
{
    DataField* bit =
        new (std::nothrow) DataField(id, name, DataFieldType::bit, this, width, static_cast<WORD>(position));
    if (!bit)
        return false;
    if (!m_pBitFields) {
        m_pBitFields = new (std::nothrow) DataList(bit);
        if (!m_pBitFields) {
            delete bit;
            return false;
        }
        return true;
    }
    if (!m_pBitFields->Append(bit)) {
        delete bit;
        return false;
    }
    return true;
}

INT DataField::SetContents(const BYTE* data, INT len)
{
    return m_pParent ? m_pParent->SetFieldContents(this, data, len) : 5;
}

// Takes ownership of the new map, which Release later deletes; null is refused before anything
// changes. SizeChanging has to run while m_dwLength still holds the old size, and the parent is
// updated only once the new one is in place.
bool DataField::ReplaceMap(Layvex* map)
{
    if (!map)
        return false;
    if (m_pMap) {
        Layvex* old = m_pMap;
        delete old;
    }
    Layvex::SizeChanging(this);
    m_pMap = map;
    m_dwLength = map->GetSize();
    map->m_pParentField = this;
    if (m_pParent) {
        // A map-typed field changed: the owning map's own level did not.
        m_pParent->m_nSizeChgDepth = 1;
        m_pParent->UpdateFieldsPostChg(this, m_dwLength);
    }
    return true;
}

// Passing null turns the hook off again.
void DataField::SetGetIntCallBack(GetIntCallBack hook)
{
    g_getIntHook = hook;
}
