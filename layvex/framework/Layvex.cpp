// Construction, fields and their settings, sizes and navigation of a map.
#include "layvex/framework/Layvex.h"

#include <ctime>

Layvex::Layvex(WORD id, BYTE* data, DWORD length)
    : m_pData(data), m_pszName(GetMapName(id)), m_dwLength(length), m_wID(id)
{
    if (!data)
        m_dwFlags |= LVX_BUILD_MODE;
}

Layvex::Layvex(WORD id, DataField* parentField, Layvex* parent)
    : m_pszName(GetMapName(id)), m_pParent(parent), m_pParentField(parentField), m_wID(id)
{
    if (parent && (parent->m_dwFlags & LVX_BUILD_MODE))
        m_dwFlags |= LVX_BUILD_MODE;
}

Layvex::~Layvex()
{
    // Detach only from a field that really carries this map: a child that never attached leaves
    // its field alone.
    if (m_pParentField && m_pParentField->m_pMap == this) {
        SizeChanging(m_pParentField);
        m_pParentField->m_pMap = nullptr;
        m_pParentField->m_dwLength = 0;
        if ((m_dwFlags & LVX_FIX_SIZE_ON_DELETE) && m_pParent) {
            // The parent's map-typed field shrank, not its own level.
            m_pParent->m_nSizeChgDepth = 1;
            m_pParent->UpdateFieldsPostChg(m_pParentField, -static_cast<LONGLONG>(GetSize()));
        }
    }
    // The children destroyed with the fields detach from a list that is already gone.
    DataList* fields = m_pFields;
    m_pFields = m_pTail = m_pLayoutFrom = m_pSizedTo = m_pFieldCursor = m_pChildCursor = nullptr;
    DropIdIndex();
    delete fields;
    for (XlateList* list : {m_pXlat, m_pAtag})
        while (list) {
            XlateList* next = list->next;
            delete list;
            list = next;
        }
    if (m_dwFlags & LVX_OWNS_BUFFER)
        delete[] m_pData;
}

bool Layvex::AddField(WORD id, const char* name, DataFieldType type, DataField** out)
{
    return AddField(id, name, type, 0, 0, out);
}

bool Layvex::AddField(WORD id, const char* name, DataFieldType type, DWORD length, DataField** out)
{
    return AddField(id, name, type, length, 0, out);
}

bool Layvex::AddField(WORD id, const char* name, DataFieldType type, DWORD length, WORD align, DataField** out)
{
    DataField* field = AppendField(id, name, type, length, align);
    if (field)
        ComputeFields();
    if (out)
        *out = field;
    return field != nullptr;
}

bool Layvex::OffsetControl(WORD id, WORD controlId, DWORD base)
{
    DataField* field = GetField(id);
    DataField* control = GetField(controlId);
    if (!field || !control)
        return false;
    field->m_pOffsetCtrl = control;
    field->m_dwOffsetStart = base;
    field->m_dwFlags |= DF_OFFSET_CTRL;
    if (m_dwFlags & LVX_BUILD_MODE) {
        control->ModifyIntValue(SizeBefore(field->m_pNode));
        return true;
    }
    const bool result = InvalidateFields(field);
    ComputeFields();
    return result;
}

void Layvex::SetControls(DataField* field, DataField* offset, DWORD offsetBase, DataField* size, DataField* elements)
{
    if (offset) {
        field->m_pOffsetCtrl = offset;
        field->m_dwOffsetStart = offsetBase;
        field->m_dwFlags |= DF_OFFSET_CTRL;
    }
    if (size) {
        field->m_pSizeCtrl = size;
        field->m_dwFlags |= DF_SIZE_CTRL;
    }
    if (elements) {
        field->m_pElementCtrl = elements;
        field->m_dwFlags |= DF_ELEMENT_CTRL;
    }
}

bool Layvex::SizeControl(WORD id, WORD controlId)
{
    DataField* field = GetField(id);
    DataField* control = GetField(controlId);
    if (!field || !control)
        return false;
    field->m_pSizeCtrl = control;
    field->m_dwFlags |= DF_SIZE_CTRL;
    const bool result = InvalidateFields(field);
    ComputeFields();
    return result;
}

bool Layvex::ElementControl(WORD id, WORD controlId)
{
    DataField* field = GetField(id);
    DataField* control = GetField(controlId);
    if (!field || !control)
        return false;
    field->m_pElementCtrl = control;
    field->m_dwFlags |= DF_ELEMENT_CTRL;
    const bool result = InvalidateFields(field);
    ComputeFields();
    return result;
}

void Layvex::SetFieldData(DataField* field, BYTE* data)
{
    if (!field || (field->m_dwFlags & DF_OWNS_DATA))
        return;
    SizeChanging(field);
    field->m_pValue = data;
    field->m_dwFlags |= DF_DATA_SET;
    InvalidateFields(field);
    ComputeFields();
}

void Layvex::SetFieldData(WORD id, BYTE* data)
{
    SetFieldData(GetField(id), data);
}

void Layvex::SetFieldLength(DataField* field, DWORD length)
{
    if (!field || (field->m_dwFlags & DF_OWNS_DATA))
        return;
    SizeChanging(field);
    field->m_dwLength = length;
    InvalidateFields(field);
    ComputeFields();
}

void Layvex::SetFieldLength(WORD id, DWORD length)
{
    SetFieldLength(GetField(id), length);
}

void Layvex::SetFieldElements(DataField* field, DWORD n)
{
    if (!field || (field->m_dwFlags & DF_OWNS_DATA))
        return;
    SizeChanging(field);
    field->m_dwElements = n;
    InvalidateFields(field);
    ComputeFields();
}

void Layvex::SetFieldElements(WORD id, DWORD n)
{
    SetFieldElements(GetField(id), n);
}

void Layvex::SetAbsSize(DWORD size)
{
    if (!(m_dwFlags & LVX_BUILD_MODE))
        m_dwAbsSize = size;
}

void Layvex::TimeField(WORD id)
{
    TimeField(GetField(id));
}

void Layvex::TimeField(DataField* field)
{
    if (!field)
        return;
    field->m_dwFlags |= DF_TIME;
    if (field->m_dwFlags & DF_TEMPLATE)
        field->ModifyIntValue(static_cast<ULONGLONG>(static_cast<LONGLONG>(time(nullptr))));
}

void Layvex::MapSizeField(WORD id)
{
    MapSizeField(GetField(id));
}

void Layvex::MapSizeField(DataField* field)
{
    if (field)
        field->m_dwFlags |= DF_MAP_SIZE;
}

void Layvex::GlobalSizeField(WORD id)
{
    GlobalSizeField(GetField(id));
}

void Layvex::GlobalSizeField(DataField* field)
{
    if (field)
        field->m_dwFlags |= DF_GLOBAL_SIZE;
}

void Layvex::Protect(WORD id1, WORD id2, WORD id3, WORD id4, WORD id5, WORD id6, WORD id7, WORD id8)
{
    for (WORD id : {id1, id2, id3, id4, id5, id6, id7, id8})
        if (id != 0)
            m_ProtectedIDs.Add(id);
}

DWORD Layvex::GetComputedSize()
{
    ULONGLONG sum = 0;
    for (DataList* node = m_pFields; node; node = node->next)
        sum += node->field->GetSize();
    return sum > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<DWORD>(sum);
}

DWORD Layvex::GetSize()
{
    return m_dwAbsSize ? m_dwAbsSize : GetComputedSize();
}

namespace {

bool CountsInFieldSizes(const DataField* field)
{
    return field->GetType() != DataFieldType::map || field->GetMap();
}

}  // namespace

DWORD Layvex::GetFieldSizes()
{
    // The sums run on from the last current node. A string's size depends on the bytes under it
    // (and measuring it may relay the map), so from the first string on the sizes are summed anew.
    DataList* node = m_pSizedTo ? m_pSizedTo->next : m_pFields;
    ULONGLONG sum = m_pSizedTo ? m_pSizedTo->sizesThrough : 0;
    for (; node && node->field->m_Type != DataFieldType::string; node = node->next) {
        if (CountsInFieldSizes(node->field))
            sum += node->field->GetSize();
        node->sizesThrough = sum;
        node->sized = true;
        m_pSizedTo = node;
    }
    for (; node; node = node->next)
        if (CountsInFieldSizes(node->field))
            sum += node->field->GetSize();
    return sum > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<DWORD>(sum);
}

DWORD Layvex::GetMapLevelSize()
{
    ULONGLONG sum = 0;
    for (DataList* node = m_pFields; node; node = node->next)
        if (node->field->m_Type != DataFieldType::map)
            sum += node->field->GetSize();
    return sum > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<DWORD>(sum);
}

DWORD Layvex::GetMapSize()
{
    return m_dwLength;
}

bool Layvex::IsInBounds()
{
    return GetSize() <= m_dwLength;
}

namespace {

// Lists no longer than this are walked: an index would cost more than it saves.
constexpr int WALK_BEFORE_INDEX = 8;

}  // namespace

DataField* Layvex::GetField(WORD id)
{
    if (!m_bIdIndexBuilt || IsPseudoFieldId(id)) {
        // Pseudo fields come and go with every relayout and are never indexed; short lists are walked.
        int steps = 0;
        DataList* node = m_pFields;
        for (; node && (steps < WALK_BEFORE_INDEX || IsPseudoFieldId(id)); node = node->next, ++steps)
            if (node->field->m_wID == id)
                return node->field;
        if (!node)
            return nullptr;
        if (!BuildIdIndex()) {
            DataList* found = node->Find(id);
            return found ? found->field : nullptr;
        }
    }
    DataList* first = IndexedFirst(id);
    return first ? first->field : nullptr;
}

DataField* Layvex::GetField(const char* name)
{
    DataList* node = m_pFields ? m_pFields->Find(name) : nullptr;
    return node ? node->field : nullptr;
}

DataField* Layvex::FirstField(WORD id)
{
    m_pFieldCursor = m_pFields;
    if (!m_pFieldCursor)
        return nullptr;
    while (id != 0 && m_pFieldCursor->field->m_wID != id && m_pFieldCursor->next)
        m_pFieldCursor = m_pFieldCursor->next;
    return id == 0 || m_pFieldCursor->field->m_wID == id ? m_pFieldCursor->field : nullptr;
}

DataField* Layvex::NextField(WORD id)
{
    if (!m_pFieldCursor || !m_pFieldCursor->next)
        return nullptr;
    m_pFieldCursor = m_pFieldCursor->next;
    while (id != 0 && m_pFieldCursor->field->m_wID != id && m_pFieldCursor->next)
        m_pFieldCursor = m_pFieldCursor->next;
    return id == 0 || m_pFieldCursor->field->m_wID == id ? m_pFieldCursor->field : nullptr;
}

DataField* Layvex::PrevField(WORD id)
{
    if (!m_pFieldCursor || !m_pFieldCursor->prev)
        return nullptr;
    m_pFieldCursor = m_pFieldCursor->prev;
    while (id != 0 && m_pFieldCursor->field->m_wID != id && m_pFieldCursor->prev)
        m_pFieldCursor = m_pFieldCursor->prev;
    return id == 0 || m_pFieldCursor->field->m_wID == id ? m_pFieldCursor->field : nullptr;
}

namespace {

bool ChildMatches(const DataList* node, WORD id)
{
    const Layvex* child = node->field->GetMap();
    return child && (id == 0 || child->GetID() == id);
}

}  // namespace

Layvex* Layvex::FirstChild(WORD id)
{
    m_pChildCursor = m_pFields;
    if (!m_pChildCursor)
        return nullptr;
    while (!ChildMatches(m_pChildCursor, id) && m_pChildCursor->next)
        m_pChildCursor = m_pChildCursor->next;
    return ChildMatches(m_pChildCursor, id) ? m_pChildCursor->field->m_pMap : nullptr;
}

Layvex* Layvex::NextChild(WORD id)
{
    if (!m_pChildCursor || !m_pChildCursor->next)
        return nullptr;
    m_pChildCursor = m_pChildCursor->next;
    while (!ChildMatches(m_pChildCursor, id) && m_pChildCursor->next)
        m_pChildCursor = m_pChildCursor->next;
    return ChildMatches(m_pChildCursor, id) ? m_pChildCursor->field->m_pMap : nullptr;
}

Layvex* Layvex::PrevChild(WORD id)
{
    if (!m_pChildCursor || !m_pChildCursor->prev)
        return nullptr;
    m_pChildCursor = m_pChildCursor->prev;
    while (!ChildMatches(m_pChildCursor, id) && m_pChildCursor->prev)
        m_pChildCursor = m_pChildCursor->prev;
    return ChildMatches(m_pChildCursor, id) ? m_pChildCursor->field->m_pMap : nullptr;
}
