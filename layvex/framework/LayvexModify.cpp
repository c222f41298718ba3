// Changing a laid-out map: contents replacement, spreading size changes up the tree, writing the
// tree out as one buffer.
#include <algorithm>
#include <cstring>

#include "layvex/framework/Layvex.h"

INT Layvex::SetFieldContents(WORD id, const BYTE* data, INT len)
{
    DataField* field = GetField(id);
    if (!field)
        return 1;
    return SetFieldContents(field, data, len);
}

INT Layvex::SetFieldContents(DataField* field, const BYTE* data, INT len)
{
    if (!field)
        return 1;
    if (IsProtected(field))
        return 2;
    if (len == -1)
        len = static_cast<INT>(field->GetSize());
    return ModifyField(field, data, len);
}

INT Layvex::ModifyField(DataField* field, const BYTE* data, INT len)
{
    if (!field || len < 0)
        return 4;
    const DWORD old = field->GetSize();
    if (static_cast<DWORD>(len) == old && field->m_pValue) {
        if (data)
            std::memmove(field->m_pValue, data, old);
        else
            std::memset(field->m_pValue, 0, old);
        return 0;
    }

    SizeChanging(field);
    if (field->m_dwFlags & DF_OWNS_DATA)
        delete[] field->m_pValue;
    field->m_pValue = nullptr;
    field->m_dwOwnedSize = 0;
    field->m_dwFlags &= ~(DF_OWNS_DATA | DF_VALID);
    if (len != 0) {
        BYTE* storage = new (std::nothrow) BYTE[static_cast<size_t>(len)];
        if (!storage) {
            // The field is left without bytes and not valid: the next layout must look from the head.
            m_pLayoutFrom = nullptr;
            return 4;
        }
        if (data)
            std::memcpy(storage, data, static_cast<size_t>(len));
        else
            std::memset(storage, 0, static_cast<size_t>(len));
        field->m_pValue = storage;
        field->m_dwOwnedSize = static_cast<DWORD>(len);
        field->m_dwFlags |= DF_OWNS_DATA;
    }
    field->m_dwFlags |= DF_VALID;

    switch (field->m_Type) {
    case DataFieldType::bytes:
    case DataFieldType::map:
        field->m_dwLength = static_cast<DWORD>(len);
        break;
    case DataFieldType::string: {
        DWORD strings = 0;
        if (len != 0) {
            field->m_pValue[len - 1] = 0;
            for (INT k = 0; k < len; ++k)
                strings += field->m_pValue[k] == 0;
        }
        field->m_dwLength = static_cast<DWORD>(len);
        field->m_dwElements = strings;
        break;
    }
    case DataFieldType::uint:
        if (field->m_dwLength)
            field->m_dwElements = static_cast<DWORD>(len) / field->m_dwLength;
        break;
    default:
        break;
    }

    m_nSizeChgDepth = 0;
    UpdateFieldsPostChg(field, static_cast<LONGLONG>(len) - static_cast<LONGLONG>(old));
    return 0;
}

bool Layvex::PreSizeChg(DataField*, LONGLONG)
{
    return true;
}

bool Layvex::PostSizeChg(DataField*, LONGLONG)
{
    return true;
}

void Layvex::UpdateFieldsPostChg(DataField* field, LONGLONG delta)
{
    if (!field || !PreSizeChg(field, delta))
        return;
    ++m_nSizeChgDepth;
    const bool firstPass = m_nSizeChgDepth == 1;

    if (field->m_pElementCtrl)
        field->m_pElementCtrl->ModifyIntValue(field->m_dwElements);
    if (field->m_pSizeCtrl)
        field->m_pSizeCtrl->ModifyIntValue(field->GetSize());

    if (Contains(field)) {
        ULONGLONG end = 0;
        for (DataList* n = m_pFields; n; n = n->next) {
            end += n->field->GetSize();
            if (n == field->m_pNode)
                break;
        }
        for (DataList* node = field->m_pNode->next; node;) {
            DataList* next = node->next;
            DataField* current = node->field;
            if ((current->m_dwFlags & (DF_ALIGN | DF_PAD)) && next) {
                // The gap absorbs the change.
                delta -= current->GetSize();
                Unlink(node);
                delete node;
                node = next;
                continue;
            }
            if (current->m_wAlign && end % current->m_wAlign) {
                const DWORD gap = current->m_wAlign - static_cast<DWORD>(end % current->m_wAlign);
                if (SpecialField(m_pData, current, ALIGN_FIELD_NAME, -1, gap, ALIGN_FIELD_ID)) {
                    DataField* align = current->m_pNode->prev->field;
                    GiveStorage(align, gap);
                    delta += gap;
                    end += gap;
                }
            }
            DataField* offsetCtrl = current->m_pOffsetCtrl;
            if (offsetCtrl && offsetCtrl->IsValid() && offsetCtrl->GetType() == DataFieldType::uint)
                offsetCtrl->ModifyIntValue(offsetCtrl->GetStoredInt() + static_cast<ULONGLONG>(delta));
            end += current->GetSize();
            node = next;
        }
    }

    for (DataList* node = m_pFields; node; node = node->next) {
        DataField* current = node->field;
        if (current->m_dwFlags & DF_GLOBAL_SIZE)
            current->ModifyIntValue(current->GetStoredInt() + static_cast<ULONGLONG>(delta));
        if ((current->m_dwFlags & DF_MAP_SIZE) && firstPass)
            current->ModifyIntValue(current->GetStoredInt() + static_cast<ULONGLONG>(delta));
    }

    if (m_dwFlags & LVX_BUILD_MODE) {
        // A record being built counts its buffer by the storage its fields hold, children included.
        const LONGLONG grown = static_cast<LONGLONG>(m_dwLength) + delta;
        m_dwLength = grown > 0 ? static_cast<DWORD>(grown) : 0;
    }

    if (m_dwAbsSize) {
        m_dwAbsSize = GetComputedSize();
        // Only a record being built counts its buffer by its fields; a map over a caller's buffer
        // keeps that buffer's real length, so nothing is ever read past it.
        if ((m_dwFlags & LVX_BUILD_MODE) && m_dwAbsSize > m_dwLength)
            m_dwLength = m_dwAbsSize;
    }

    if (PostSizeChg(field, delta) && m_pParentField && m_pParent && m_pParentField->m_pMap == this) {
        SizeChanging(m_pParentField);
        m_pParentField->m_dwLength = GetSize();
        Layvex* parent = m_pParent;
        // The parent's map-typed field changed, not its own level: this is not its first pass.
        parent->m_nSizeChgDepth = m_nSizeChgDepth;
        parent->UpdateFieldsPostChg(m_pParentField, delta);
    }
}

bool Layvex::CopyTo(BYTE* buffer, DWORD length, DWORD& used)
{
    for (DataList* node = m_pFields; node; node = node->next) {
        DataField* field = node->field;
        if (field->m_Type == DataFieldType::map && field->m_pMap) {
            if (!field->m_pMap->CopyTo(buffer, length, used))
                return false;
            continue;
        }
        const DWORD size = field->GetSize();
        if (!field->m_pValue || size == 0)
            continue;
        if (size > length - used)
            return false;
        // A field laid out in the map's buffer may run past its end (it is then not valid): only the bytes
        // inside the buffer are the record's, and the rest of the field is written as zeros.
        DWORD inside = size;
        if (!(field->m_dwFlags & (DF_OWNS_DATA | DF_DATA_SET))) {
            const LONGLONG offset = m_pData ? OffsetOf(field->m_pValue) : -1;
            inside = offset < 0 || offset >= static_cast<LONGLONG>(m_dwLength)
                         ? 0
                         : std::min<DWORD>(size, m_dwLength - static_cast<DWORD>(offset));
        }
        std::memcpy(buffer + used, field->m_pValue, inside);
        std::memset(buffer + used + inside, 0, size - inside);
        used += size;
    }
    return true;
}

bool Layvex::MapToBuffer(BYTE** buffer, DWORD* length)
{
    if (!buffer || !length)
        return false;
    *length = GetSize();
    BYTE* out = new (std::nothrow) BYTE[*length ? *length : 1]();
    if (!out)
        return false;
    *buffer = out;
    DWORD used = 0;
    return CopyTo(out, *length, used);
}
