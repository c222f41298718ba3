// Layout of a map's fields over its buffer, pseudo fields, and the builds of top-level and child maps.
#include <cstdint>
#include <cstring>

#include "layvex/framework/Layvex.h"

namespace {

// Gives 0 for other ids. SpecialField sets the result on the new field, and InvalidateFields uses
// such flags to tell which fields to remove.
DWORD PseudoFlag(WORD id)
{
    switch (id) {
    case ALIGN_FIELD_ID:
        return DF_ALIGN;
    case PAD_FIELD_ID:
        return DF_PAD;
    case UNRECOGNIZED_FIELD_ID:
        return DF_UNRECOGNIZED;
    default:
        return 0;
    }
}

// Saturates instead of wrapping: a control value of 0x100000005 cut to 32 bits would become 5 and
// pass for a small, plausible length.
DWORD ClampToDword(ULONGLONG v)
{
    return v > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<DWORD>(v);
}

// A control counts only once it has been laid out. Layout runs in list order, so on a first pass a
// control that stands after the field it controls is not yet readable and is ignored.
bool IsReadableControl(const DataField* control)
{
    return control && control->IsValid() && control->GetType() == DataFieldType::uint;
}

}  // namespace

// The subtraction is done on integers because p may point into a field's own storage, and
// subtracting pointers to different allocations is undefined.
LONGLONG Layvex::OffsetOf(const BYTE* p) const
{
    return static_cast<LONGLONG>(reinterpret_cast<std::uintptr_t>(p) - reinterpret_cast<std::uintptr_t>(m_pData));
}

DataField* Layvex::AppendField(WORD id, const char* name, DataFieldType type, DWORD length, WORD align)
{
    DataField* field = new (std::nothrow) DataField(id, name, type, this, length, align);
    DataList* node = field ? new (std::nothrow) DataList(field) : nullptr;
    if (!node) {
        delete field;
        return nullptr;
    }
    // A new tail follows every node whose size sum is kept, so none is forgotten.
    node->prev = m_pTail;
    if (m_pTail)
        m_pTail->next = node;
    else
        m_pFields = node;
    m_pTail = node;
    // The link back from field to node lets Contains, SizeChanging and the layout code find a
    // field's place without walking the list.
    field->m_pNode = node;
    if (m_bIdIndexBuilt)
        IndexLinked(node);
    return field;
}

void Layvex::LinkBefore(DataList* node, DataList* before)
{
    // Has to run before the links change: afterwards before->prev would be the new node, and
    // m_pSizedTo would end on a node that has no sum.
    ForgetSizesFrom(before);
    node->next = before;
    node->prev = before->prev;
    if (before->prev)
        before->prev->next = node;
    else
        m_pFields = node;
    before->prev = node;
    IndexLinked(node);
}

void Layvex::LinkAfter(DataList* node, DataList* after)
{
    // When `after` is the tail this passes null and forgets nothing, since a node added at the end
    // changes no earlier sum.
    ForgetSizesFrom(after->next);
    node->prev = after;
    node->next = after->next;
    if (after->next)
        after->next->prev = node;
    else
        m_pTail = node;
    after->next = node;
    IndexLinked(node);
}

void Layvex::Unlink(DataList* node)
{
    // Sums and index are updated while the node is still linked. This also moves m_pSizedTo off
    // the node if it stood there.
    ForgetSizesFrom(node);
    IndexUnlinking(node);
    if (node->prev)
        node->prev->next = node->next;
    else
        m_pFields = node->next;
    if (node->next)
        node->next->prev = node->prev;
    else
        m_pTail = node->prev;
    // Cursors and the layout hint never keep a node that is gone.
    if (m_pFieldCursor == node)
        m_pFieldCursor = node->prev;
    if (m_pChildCursor == node)
        m_pChildCursor = node->prev;
    if (m_pLayoutFrom == node)
        m_pLayoutFrom = node->prev;
    node->next = node->prev = nullptr;
    // From here on Contains rejects the field. The node itself is not freed; that is left to the
    // caller.
    node->field->m_pNode = nullptr;
}

bool Layvex::Contains(const DataField* field) const
{
    return field && field->m_pParent == this && field->m_pNode && field->m_pNode->field == field;
}

void Layvex::SizeChanging(DataField* field)
{
    Layvex* owner = field ? field->m_pParent : nullptr;
    if (owner && owner->Contains(field))
        owner->ForgetSizesFrom(field->m_pNode);
}

void Layvex::ForgetSizesFrom(DataList* node)
{
    // A node without a current sum lies behind m_pSizedTo, so there is nothing to clear, and the
    // backward walk below would never meet it.
    if (!node || !node->sized || !m_pSizedTo)
        return;
    // With nodes A, B, C, D and m_pSizedTo at C, forgetting from B clears C here, then B, and
    // leaves m_pSizedTo at A.
    for (DataList* n = m_pSizedTo; n != node; n = n->prev)
        n->sized = false;
    node->sized = false;
    m_pSizedTo = node->prev;
}

void Layvex::IndexLinked(DataList* node)
{
    const WORD id = node->field->m_wID;
    if (!m_bIdIndexBuilt || IsPseudoFieldId(id))
        return;
    // A node appended at the tail is the first of its id only when the id is new.
    if (node->next) {
        DropIdIndex();
        return;
    }
    try {
        IndexFirst(id, node);
    } catch (const std::bad_alloc&) {
        // An index that lacks one id would answer that the field does not exist, so it is given up
        // as a whole.
        DropIdIndex();
    }
}

void Layvex::IndexUnlinking(DataList* node)
{
    const WORD id = node->field->m_wID;
    if (!m_bIdIndexBuilt || IsPseudoFieldId(id))
        return;
    // A later field with the same id is not in the index, so its removal leaves the index right.
    if (IndexedFirst(id) == node)
        DropIdIndex();
}

void Layvex::IndexFirst(WORD id, DataList* node)
{
    if (id < SMALL_IDS) {
        // The first node entered stays, as it does with emplace below. Ids 3, 70, 3 entered in
        // list order therefore leave 3 pointing at the first field.
        if (!m_FirstBySmallId[id])
            m_FirstBySmallId[id] = node;
    } else {
        m_FirstById.emplace(id, node);
    }
}

void Layvex::DropIdIndex()
{
    if (!m_bIdIndexBuilt)
        return;
    // The array for small ids keeps its old pointers, possibly to deleted nodes, until
    // BuildIdIndex clears it. It must not be read while m_bIdIndexBuilt is false.
    m_FirstById.clear();
    m_bIdIndexBuilt = false;
}

bool Layvex::BuildIdIndex()
{
    DropIdIndex();
    m_FirstBySmallId.fill(nullptr);
    try {
        for (DataList* node = m_pFields; node; node = node->next)
            if (!IsPseudoFieldId(node->field->m_wID))
                IndexFirst(node->field->m_wID, node);
    } catch (const std::bad_alloc&) {
        m_FirstById.clear();
        return false;
    }
    m_bIdIndexBuilt = true;
    return true;
}

// Sums from the head in 64 bits, so many large fields cannot wrap it. A null node gives the sum of
// the whole list.
ULONGLONG Layvex::SizeBefore(const DataList* node)
{
    ULONGLONG sum = 0;
    for (DataList* n = m_pFields; n && n != node; n = n->next)
        sum += n->field->GetSize();
    return sum;
}

bool Layvex::GiveStorage(DataField* field, DWORD size)
{
    // The new storage is obtained before the old is released, so a failure leaves the field as it
    // was. It starts zeroed; the old contents are not carried over.
    BYTE* storage = new (std::nothrow) BYTE[size]();
    if (!storage)
        return false;
    SizeChanging(field);
    // Bytes that the field does not own lie in a buffer freed elsewhere and must not be deleted
    // here.
    if (field->m_dwFlags & DF_OWNS_DATA)
        delete[] field->m_pValue;
    field->m_pValue = storage;
    field->m_dwOwnedSize = size;
    field->m_dwFlags |= DF_OWNS_DATA | DF_VALID;
    return true;
}

// Links the pseudo field first and then takes its position from the neighbour before it: after a
// field at offset 4 with 2 bytes it starts at offset 6. `base` matters only when it becomes the
// head. True means that it was linked, not that it is valid.
bool Layvex::SpecialField(BYTE* base, DataField* at, const char* name, INT where, DWORD size, WORD id)
{
    if (!Contains(at))
        return false;
    DataField* pseudo = new (std::nothrow) DataField(id, name, DataFieldType::bytes, this, size, 0);
    DataList* node = pseudo ? new (std::nothrow) DataList(pseudo) : nullptr;
    if (!node) {
        delete pseudo;
        return false;
    }
    pseudo->m_dwFlags |= PseudoFlag(id);
    pseudo->m_pNode = node;
    if (where < 0)
        LinkBefore(node, at->m_pNode);
    else
        LinkAfter(node, at->m_pNode);

    DataField* before = node->prev ? node->prev->field : nullptr;
    if (!before) {
        pseudo->m_pValue = base;
    } else if (before->m_pValue) {
        const DWORD beforeSize = before->GetSize();
        pseudo->m_pValue = before->m_pValue + beforeSize;
        pseudo->m_dwFieldOffset = before->m_dwFieldOffset + beforeSize;
    }
    // The pseudo field may end exactly at the end of the buffer. In a map without a buffer it
    // stays not valid until GiveStorage gives it bytes.
    if (pseudo->m_pValue && m_pData && OffsetOf(pseudo->m_pValue) >= 0 &&
        OffsetOf(pseudo->m_pValue) + static_cast<LONGLONG>(size) <= static_cast<LONGLONG>(m_dwLength))
        pseudo->m_dwFlags |= DF_VALID;
    return true;
}

bool Layvex::InvalidateFields(DataField* field)
{
    if (m_dwFlags & LVX_BUILD_MODE)
        return true;
    if (!m_pFields || !Contains(field))
        return false;
    DataList* start = field->m_pNode;
    // Gaps right before the field were computed for its old position; left in place, the next
    // layout would add new ones beside them.
    while (start->prev && (start->prev->field->m_dwFlags & DF_PSEUDO))
        start = start->prev;

    // Every field from `start` on loses its valid flag: the hint may stay only when it lies before.
    for (DataList* n = start; n; n = n->next)
        if (n == m_pLayoutFrom) {
            // May become null, in which case ComputeFields starts again at the head.
            m_pLayoutFrom = start->prev;
            break;
        }

    for (DataList* node = start; node;) {
        // Read now, because the node may be deleted below.
        DataList* next = node->next;
        DataField* current = node->field;
        if (current->m_dwFlags & DF_PSEUDO) {
            // The next field takes over the gap's start, unless it is placed explicitly or the
            // gap's bytes are the pseudo field's own (freed with it).
            if (next && !(next->field->m_dwFlags & (DF_DATA_SET | DF_OWNS_DATA)) &&
                !(current->m_dwFlags & DF_OWNS_DATA))
                next->field->m_pValue = current->m_pValue;
            Unlink(node);
            delete node;
        } else {
            current->m_dwFlags &= ~DF_VALID;
        }
        node = next;
    }
    return true;
}

// Aligns the offset within the map, not the memory address. With alignment 4 and a provisional
// offset of 6, a gap of 2 bytes is linked before the field, which moves to 8. The field's pointer
// must already be set, since the offset is measured from it.
void Layvex::AlignField(DataField* field, BYTE* base)
{
    const WORD align = field->m_wAlign;
    if (!align)
        return;
    const LONGLONG offset = OffsetOf(field->m_pValue);
    const LONGLONG rest = offset % align;
    if (offset < 0 || rest == 0)
        return;
    const DWORD skip = static_cast<DWORD>(align - rest);
    SpecialField(base, field, ALIGN_FIELD_NAME, -1, skip, ALIGN_FIELD_ID);
    field->m_pValue += skip;
    field->m_dwFieldOffset += skip;
}

// Template fields have separate storage, so there is no common buffer to measure positions in:
// alignment comes from the sum of the sizes before. A field that already owns storage keeps it.
void Layvex::LayOutTemplate(DataField* field)
{
    if (field->m_dwFlags & DF_OWNS_DATA)
        return;
    if (field->m_wAlign) {
        const ULONGLONG sum = SizeBefore(field->m_pNode);
        const DWORD rest = static_cast<DWORD>(sum % field->m_wAlign);
        if (rest && SpecialField(m_pData, field, ALIGN_FIELD_NAME, -1, field->m_wAlign - rest, ALIGN_FIELD_ID)) {
            DataField* gap = field->m_pNode->prev->field;
            // The gap is part of the record to be written, so the map's length has to grow with
            // it; BuildLayvex rejects a map whose fields add up to more than its length.
            if (GiveStorage(gap, gap->m_dwLength))
                m_dwLength += gap->m_dwLength;
        }
    }
    // Multiplied in 64 bits: 70000 elements of 70000 bytes would wrap to 605032704 in 32 bits and
    // pass the limit below, which is what an INT can hold.
    const ULONGLONG bytes = static_cast<ULONGLONG>(field->m_dwElements) * field->m_dwLength;
    // Spreading the new storage as a size change also grows the buffer length by it.
    if (bytes != 0 && bytes <= 0x7FFFFFFFull)
        ModifyField(field, nullptr, static_cast<INT>(bytes));
    field->m_dwFlags |= DF_VALID;
}

void Layvex::LayOutAfter(DataField* field, BYTE* base, DataField* prev)
{
    if (!prev) {
        field->m_pValue = base;
        field->m_dwFieldOffset = 0;
    } else if (!prev->IsValid()) {
        // The valid flag stays clear, which makes ComputeFields stop here: without a valid
        // predecessor the position is unknown.
        return;
    } else {
        const DWORD prevSize = prev->GetSize();
        field->m_pValue = prev->m_pValue ? prev->m_pValue + prevSize : nullptr;
        field->m_dwFieldOffset = prev->m_dwFieldOffset + prevSize;
    }
    if (field->m_wAlign)
        AlignField(field, base);
    // Done after alignment, which may have moved the pointer to the string's first byte. The valid
    // flag set next does not mean that the field fits; ComputeFields checks that afterwards.
    if (field->m_Type == DataFieldType::string)
        field->m_dwLength = field->GetSize();
    field->m_dwFlags |= DF_VALID;
}

void Layvex::LayOutField(DataField* field, BYTE* base, DataField* prev)
{
    // A field in the list is always this map's own.
    ForgetSizesFrom(field->m_pNode);
    // An align field right before a field being laid out is the one its own last layout gave it,
    // which failed (invalidating a field removes the pseudo fields before it): laid out again, the
    // field would get another. Align fields with storage of their own are bytes of the record.
    if (prev && (prev->m_dwFlags & DF_ALIGN) && !(prev->m_dwFlags & DF_OWNS_DATA)) {
        DataList* gap = field->m_pNode->prev;
        Unlink(gap);
        delete gap;
        // The node before has changed, and the position must now be counted from the field that
        // preceded the gap.
        prev = field->m_pNode->prev ? field->m_pNode->prev->field : nullptr;
    }
    // Most fields have no controls and bytes of the record's: they follow the field before them.
    constexpr DWORD placed = DF_OWNS_DATA | DF_DATA_SET | DF_TEMPLATE;
    if (!(field->m_dwFlags & placed) && !field->m_pSizeCtrl && !field->m_pElementCtrl && !field->m_pOffsetCtrl)
        LayOutAfter(field, base, prev);
    else
        LayOutPlaced(field, base, prev);
}

// The first case that applies decides: a template, storage of its own, bytes placed by
// SetFieldData, a readable offset control. Without any of them the field follows its predecessor,
// even if it has size or element controls.
void Layvex::LayOutPlaced(DataField* field, BYTE* base, DataField* prev)
{
    const bool ownsData = (field->m_dwFlags & DF_OWNS_DATA) != 0;
    // Controls do not resize storage a field owns: its bytes would no longer cover its size.
    if (!ownsData) {
        // Controls are read again on each layout, so a changed control value takes effect once the
        // field is invalidated and laid out again.
        if (IsReadableControl(field->m_pSizeCtrl))
            field->m_dwLength = ClampToDword(field->m_pSizeCtrl->GetStoredInt());
        if (IsReadableControl(field->m_pElementCtrl))
            field->m_dwElements = ClampToDword(field->m_pElementCtrl->GetStoredInt());
    }

    if (field->m_dwFlags & DF_TEMPLATE) {
        LayOutTemplate(field);
        return;
    }
    if (!ownsData && !(field->m_dwFlags & DF_DATA_SET) && !IsReadableControl(field->m_pOffsetCtrl)) {
        LayOutAfter(field, base, prev);
        return;
    }

    // The end of the predecessor is taken before a pad or align field can be linked in between.
    const bool prevValid = prev && prev->IsValid();
    BYTE* prevEnd = nullptr;
    DWORD prevEndOffset = 0;
    if (prevValid) {
        const DWORD prevSize = prev->GetSize();
        prevEnd = prev->m_pValue ? prev->m_pValue + prevSize : nullptr;
        prevEndOffset = prev->m_dwFieldOffset + prevSize;
    }

    if (ownsData) {
        // Replaced contents live in the field's own storage: the field keeps it and only takes
        // its place in the record's numbering.
        if (prev && !prevValid)
            return;
        field->m_dwFieldOffset = prevEndOffset;
        field->m_dwFlags |= DF_VALID;
        return;
    }
    if (field->m_dwFlags & DF_DATA_SET) {
        // If the predecessor ends at offset 6 and the bytes were set at offset 10, a pad of 4
        // covers the gap. Bytes at or before that end get no pad and stay where they were set.
        if (prevEnd) {
            const LONGLONG gap = static_cast<LONGLONG>(reinterpret_cast<std::uintptr_t>(field->m_pValue) -
                                                       reinterpret_cast<std::uintptr_t>(prevEnd));
            if (gap > 0)
                SpecialField(base, field, PAD_FIELD_NAME, -1, static_cast<DWORD>(gap), PAD_FIELD_ID);
        }
        // The field's offset is where its bytes are, however often it is laid out again.
        const LONGLONG offset = OffsetOf(field->m_pValue);
        // Bytes outside the map's buffer have no offset in it, so the field keeps the one it had.
        if (offset >= 0 && offset <= static_cast<LONGLONG>(m_dwLength))
            field->m_dwFieldOffset = static_cast<DWORD>(offset);
    } else {
        // A nonzero base is an offset into the map's buffer from which the control counts.
        const ULONGLONG offset = field->m_dwOffsetStart + field->m_pOffsetCtrl->GetStoredInt();
        field->m_dwFieldOffset = ClampToDword(offset);
        field->m_pValue = base + offset;
        // A base of 4 and a control value of 6 give offset 10. If the predecessor ends at 8, a pad
        // of 2 fills the gap; if it ends at 12, the field moves to 12, so a control can skip bytes
        // but not overlap the field before. With no predecessor end to compare, the computed
        // offset stands.
        if (prevEnd) {
            const LONGLONG gap = static_cast<LONGLONG>(offset) - static_cast<LONGLONG>(OffsetOf(prevEnd));
            if (gap > 0) {
                SpecialField(base, field, PAD_FIELD_NAME, -1, ClampToDword(static_cast<ULONGLONG>(gap)), PAD_FIELD_ID);
            } else {
                field->m_pValue = prevEnd;
                field->m_dwFieldOffset = prevEndOffset;
            }
        }
        if (field->m_wAlign && field->m_dwLength)
            AlignField(field, base);
    }

    if (field->m_Type == DataFieldType::string)
        field->m_dwLength = field->GetSize();
    field->m_dwFlags |= DF_VALID;
}

// Lays out fields in list order and stops at the first that fails, as each later one depends on
// its predecessor. False means an empty map; a field that did not fit still gives true, so callers
// have to look at the valid flags.
bool Layvex::ComputeFields()
{
    if (!m_pFields)
        return false;
    DataList* node = m_pLayoutFrom ? m_pLayoutFrom : m_pFields;
    while (node && node->field->IsValid())
        node = node->next;
    for (; node; node = node->next) {
        DataField* field = node->field;
        if (field->IsValid())
            continue;
        // This may link or remove pseudo fields before the node, but the node itself stays, so the
        // walk can go on from it.
        LayOutField(field, m_pData, node->prev ? node->prev->field : nullptr);
        // In a buffer of 20 bytes, a field at 18 with 4 bytes ends at 22 and fails; one that ends
        // at 20 fits. Fields with separate storage are exempt, as their pointers say nothing about
        // this buffer.
        const bool beyond =
            !(field->m_dwFlags & (DF_TEMPLATE | DF_OWNS_DATA)) &&
            OffsetOf(field->m_pValue) + static_cast<LONGLONG>(field->GetSize()) > static_cast<LONGLONG>(m_dwLength);
        if (beyond)
            field->m_dwFlags &= ~DF_VALID;
        if (!field->IsValid()) {
            // The next call resumes at the failed field, so it is tried again once its length or
            // control has changed.
            m_pLayoutFrom = node;
            return true;
        }
    }
    // Fields appended later are reached from the tail without passing over the valid ones again.
    m_pLayoutFrom = m_pTail;
    return true;
}

bool BuildLayvex(Layvex* map)
{
    if (!map)
        return false;
    map->m_dwFlags |= LVX_DEFINING;
    map->DefineFields();
    map->m_dwFlags &= ~LVX_DEFINING;

    map->ComputeFields();

    // A map being built can fill in its size fields only now, when the other fields have storage.
    // Over an existing buffer these fields are left as they were read.
    if (map->m_dwFlags & LVX_BUILD_MODE) {
        for (DataList* node = map->m_pFields; node; node = node->next) {
            if (node->field->m_dwFlags & DF_MAP_SIZE)
                node->field->ModifyIntValue(map->GetMapLevelSize());
            if (node->field->m_dwFlags & DF_GLOBAL_SIZE)
                node->field->ModifyIntValue(map->GetSize());
        }
    }

    for (DataList* node = map->m_pFields; node; node = node->next) {
        DataField* field = node->field;
        // Leaving early keeps LVX_BUILT clear, so IsValid reports the failure even to a caller
        // that ignores the result.
        if (!field->IsValid())
            return false;
        // A map field of length 0 takes what the others leave: with 100 bytes in the map and 24
        // counted, it gets 76.
        if (field->m_Type == DataFieldType::map && field->m_dwLength == 0) {
            const DWORD used = map->GetFieldSizes();
            if (map->m_dwLength > used) {
                // A field without a child is not counted in the sums: its length leaves them current.
                if (field->m_pMap)
                    Layvex::SizeChanging(field);
                field->m_dwLength = map->m_dwLength - used;
            }
        }
    }

    // Every field is valid here, so its size is settled: the sum is taken once, and again only
    // after a pad joins the fields.
    const DWORD computed = map->GetComputedSize();
    const DWORD size = map->m_dwAbsSize ? map->m_dwAbsSize : computed;
    if (size > map->m_dwLength || computed > map->m_dwLength)
        return false;

    DWORD laidOut = computed;
    // An absolute size of 64 over fields that sum to 50 gets a pad of 14. Fields that sum to more
    // raise the absolute size instead, which also sets it when none was given.
    if (map->m_dwAbsSize && map->m_pTail && computed < map->m_dwAbsSize) {
        if (map->SpecialField(
                map->m_pData, map->m_pTail->field, PAD_FIELD_NAME, 1, map->m_dwAbsSize - computed, PAD_FIELD_ID))
            laidOut = map->GetComputedSize();
    } else if (computed > map->m_dwAbsSize) {
        map->m_dwAbsSize = computed;
    }

    // Only a top-level map claims its leftover bytes; those after a child may belong to later
    // fields of its parent.
    if (!map->m_pParent && map->m_pTail && laidOut < map->m_dwLength)
        map->SpecialField(map->m_pData,
                          map->m_pTail->field,
                          UNRECOGNIZED_FIELD_NAME,
                          1,
                          map->m_dwLength - laidOut,
                          UNRECOGNIZED_FIELD_ID);

    map->m_dwFlags |= LVX_BUILT;
    return true;
}

bool BuildChildMap(Layvex* map)
{
    return BuildChildMap(map, nullptr);
}

// Attaches the child, builds it and lays the parent out again around its size. True means that the
// child was attached, even if its own build failed, so callers need IsValid to learn whether its
// fields fit.
bool BuildChildMap(Layvex* map, ChildBytes bytes)
{
    if (!map || !map->m_pParent || !map->m_pParentField)
        return false;
    Layvex* parent = map->m_pParent;
    DataField* field = map->m_pParentField;
    // A child already on the field is destroyed even if the call fails below, so pointers to it
    // must not be used afterwards.
    if (field->m_pMap) {
        Layvex* old = field->m_pMap;
        delete old;
    }
    const bool buildMode = (map->m_dwFlags & LVX_BUILD_MODE) != 0;
    if (!buildMode) {
        map->m_pData = field->m_pValue;
        if (!map->m_pData)
            return false;
    }

    // With a parent of 100 bytes and 40 counted, 60 seem left; if the field starts at offset 50,
    // the room check below lowers that to 50.
    const DWORD used = parent->GetFieldSizes();
    DWORD length = parent->m_dwLength > used ? parent->m_dwLength - used : 0;
    // Map-typed fields without a child are not counted above, yet occupy bytes: never let the
    // child's buffer run past the end of its parent's.
    if (!buildMode && parent->m_pData) {
        const LONGLONG offset = parent->OffsetOf(map->m_pData);
        // Bytes outside the parent's buffer, such as replaced contents in the field's own storage,
        // skip both the room check and the `bytes` callback.
        if (offset >= 0 && offset <= static_cast<LONGLONG>(parent->m_dwLength)) {
            const DWORD room = parent->m_dwLength - static_cast<DWORD>(offset);
            if (length > room)
                length = room;
            if (bytes)
                map->m_pData = bytes(map, map->m_pData, length);
        }
    }
    map->m_dwLength = length;

    Layvex::SizeChanging(field);
    field->m_pMap = map;
    BuildLayvex(map);

    // If the control says 40 and the child comes to 32, a pad of 8 makes up the rest. A smaller
    // control value does not shrink the child. A pad that would run past the child's buffer is
    // linked but not marked valid.
    if (IsReadableControl(field->m_pSizeCtrl) && map->m_pTail) {
        const ULONGLONG wanted = field->m_pSizeCtrl->GetStoredInt();
        const DWORD size = map->GetSize();
        if (wanted > size)
            map->SpecialField(
                map->m_pData, map->m_pTail->field, PAD_FIELD_NAME, 1, ClampToDword(wanted - size), PAD_FIELD_ID);
    }

    // Needed a second time, because the build may have summed sizes again while the field still
    // had its old length.
    Layvex::SizeChanging(field);
    field->m_dwLength = map->GetSize();
    // The new length moves everything behind the field, so the parent is laid out again from here.
    // In build mode this call changes nothing, as the fields there have storage of their own.
    parent->InvalidateFields(field);
    parent->ComputeFields();
    return true;
}
