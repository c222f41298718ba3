// Layvex: the base of every record layout (map). A map lays an ordered list of typed fields over a
// byte buffer; map-typed fields may carry child maps, so that a record becomes a tree of maps.
// A concrete map overrides DefineFields and builds itself in its constructors.
#pragma once

#include <array>
#include <new>
#include <span>
#include <unordered_map>
#include <utility>

#include "layvex/framework/DataField.h"
#include "layvex/framework/DataFieldType.h"
#include "layvex/framework/DataList.h"
#include "layvex/framework/IDList.h"
#include "layvex/framework/MapNames.h"
#include "layvex/framework/Xlate.h"
#include "port/win32/WinTypes.h"

// Map flags.
constexpr DWORD LVX_BUILT = 1;                // BuildLayvex completed
constexpr DWORD LVX_NO_HDR_XLAT = 2;          // no map header line in translations
constexpr DWORD LVX_NO_LAST_MARK = 4;         // the last line of the map is not marked
constexpr DWORD LVX_BUILD_MODE = 8;           // fields are templates with storage of their own
constexpr DWORD LVX_DEFINING = 16;            // inside DefineFields
constexpr DWORD LVX_FIX_SIZE_ON_DELETE = 32;  // destroying the map shrinks its parent
constexpr DWORD LVX_OWNS_BUFFER = 64;         // the map frees its buffer on destruction

struct FieldRow;
struct RowControls;
struct XlateList;

class Layvex {
public:
    // How a registered field's value is rendered into its line.
    enum DecodeType : INT {
        dtDefault = 0,  // decimal integers, hexadecimal bytes
        dtHex = 1,
        dtBinary = 2,
        dtChars = 3,     // the bytes as characters
        dtCallback = 4,  // nothing rendered: the decoder alone fills the line
    };
    // Which registrations a translation uses and how it renders them.
    enum XlateMode : INT {
        xmTranslate = 0,  // display lines
        xmAnalysis = 1,   // analysis tags
        xmBitToHex = 2,   // display lines as offsets, length, hex and bit table
    };

    // A top-level map over `length` bytes at `data`; build mode when data is null.
    Layvex(WORD id, BYTE* data, DWORD length);
    // A child map over a field of its parent; build mode when the parent is in build mode.
    Layvex(WORD id, DataField* parentField, Layvex* parent);
    virtual ~Layvex();
    Layvex(const Layvex&) = delete;
    Layvex& operator=(const Layvex&) = delete;

    virtual Layvex* FirstChild(WORD id);
    virtual Layvex* NextChild(WORD id);
    virtual Layvex* PrevChild(WORD id);
    virtual DWORD GetSize();
    virtual DWORD GetComputedSize();
    virtual DWORD GetFieldSizes();
    virtual DWORD GetMapLevelSize();
    virtual DWORD GetMapSize();
    virtual Layvex* GetParent() { return m_pParent; }
    virtual DataField* GetParentField() { return m_pParentField; }
    virtual bool IsInBounds();
    virtual DataField* FirstField(WORD id);
    virtual DataField* NextField(WORD id);
    virtual DataField* PrevField(WORD id);
    virtual void Dump(const char* fileName, const char* suffix);
    virtual DataField* GetField(const char* name);
    virtual DataField* GetField(WORD id);
    // Replaces a field's contents: 0 done, 1 no field with the id, 2 protected, 4 out of memory.
    virtual INT SetFieldContents(DataField* field, const BYTE* data, INT len);
    virtual INT SetFieldContents(WORD id, const BYTE* data, INT len);

    virtual bool AddField(WORD id, const char* name, DataFieldType type, DataField** out);
    virtual bool AddField(WORD id, const char* name, DataFieldType type, DWORD length, DataField** out);
    virtual bool AddField(WORD id, const char* name, DataFieldType type, DWORD length, WORD align, DataField** out);
    virtual bool OffsetControl(WORD id, WORD controlId, DWORD base);
    virtual bool SizeControl(WORD id, WORD controlId);
    virtual bool ElementControl(WORD id, WORD controlId);
    virtual void SetFieldData(DataField* field, BYTE* data);
    virtual void SetFieldData(WORD id, BYTE* data);
    virtual void SetFieldLength(DataField* field, DWORD length);
    virtual void SetFieldLength(WORD id, DWORD length);
    virtual void SetAbsSize(DWORD size);
    virtual void SetFieldElements(DataField* field, DWORD n);
    virtual void SetFieldElements(WORD id, DWORD n);
    virtual bool ComputeFields();
    // Display lines (xlat) and analysis tags (atag), registered in DefineFields. A label of null
    // means the field's own name; id 0 registrations are text-only lines.
    virtual bool xlat(const char* label, const char* value);
    virtual bool xlat(WORD id, DecodeType type, XlateCallback callback, const char* label);
    virtual bool atag(const char* tag, const char* value);
    virtual bool atag(WORD id, DecodeType type, XlateCallback callback, const char* tag);
    virtual void TimeField(WORD id);
    virtual void TimeField(DataField* field);
    virtual void MapSizeField(WORD id);
    virtual void MapSizeField(DataField* field);
    virtual void GlobalSizeField(WORD id);
    virtual void GlobalSizeField(DataField* field);
    virtual Xlate* TranslateFields(XlateMode mode, DataField* field);

    // Translations: a null field means the whole map and its registered children.
    Xlate* Translate(DataField* field);
    Xlate* TranslateBitToHex(DataField* field);
    Xlate* BuildAnalysisTags();
    bool TranslateFieldValue(XlateList* node, Xlate* line, DataField* field);
    bool TranslateFieldValueInHex(XlateList* node, Xlate* line, DataField* field);
    // Renders the field's elements into the line's values (owned by the line).
    bool DecodeField(INT type, Xlate* line, DataField* field);
    // Sets the event offsets of the map tree, counted from `start`.
    bool ComputeMapOffset(DWORD start);

    // Writes the map tree out as one new buffer (delete[] by the caller).
    bool MapToBuffer(BYTE** buffer, DWORD* length);
    // A new top-level map of this map's id over a copy of its bytes, which the copy owns; null for an
    // id that NewMap does not serve, or when the tree could not be written out.
    Layvex* Clone();
    // Destroying this map as a child shrinks its parent by its size.
    void FixSizeOnDelete() { m_dwFlags |= LVX_FIX_SIZE_ON_DELETE; }

    BYTE* GetData() const { return m_pData; }
    const char* GetName() const { return m_pszName; }
    void SetName(const char* name) { m_pszName = name; }
    void SetParent(Layvex* parent) { m_pParent = parent; }
    WORD GetID() const { return m_wID; }
    void SetID(WORD id) { m_wID = id; }
    DWORD GetUserData() const { return m_dwUserData; }
    void SetUserData(DWORD data) { m_dwUserData = data; }
    DWORD GetFlags() const { return m_dwFlags; }
    bool IsValid() const { return (m_dwFlags & LVX_BUILT) != 0; }
    DWORD GetAbsSize() const { return m_dwAbsSize; }
    void SetBuildMode() { m_dwFlags |= LVX_BUILD_MODE; }
    void SuppressHdrXlat() { m_dwFlags |= LVX_NO_HDR_XLAT; }
    void SuppressLastFld() { m_dwFlags |= LVX_NO_LAST_MARK; }

    bool IsProtected(WORD id) const { return m_ProtectedIDs.IsMember(id); }
    bool IsProtected(const DataField* field) const { return field && IsProtected(field->GetID()); }

    // The head of the field list, pseudo fields included.
    DataList* GetFieldList() const { return m_pFields; }

    friend bool BuildLayvex(Layvex* map);
    friend bool AddFields(Layvex& map, std::span<const FieldRow> rows);
    friend bool AddControlledField(Layvex& map, const FieldRow& row, const RowControls& controls);
    friend bool BuildChildMap(Layvex* map);
    friend bool BuildChildMap(Layvex* map, ChildBytes bytes);

protected:
    virtual bool DefineFields() = 0;
    virtual void Protect(
        WORD id1, WORD id2 = 0, WORD id3 = 0, WORD id4 = 0, WORD id5 = 0, WORD id6 = 0, WORD id7 = 0, WORD id8 = 0);

    virtual bool PreSizeChg(DataField* field, LONGLONG delta);
    virtual bool PostSizeChg(DataField* field, LONGLONG delta);
    virtual INT ModifyField(DataField* field, const BYTE* data, INT len);
    virtual void UpdateFieldsPostChg(DataField* field, LONGLONG delta);

    // Clears the valid flag from the field (and the pseudo fields right before it) to the end and
    // removes the pseudo fields there; a no-op in build mode.
    bool InvalidateFields(DataField* field);
    // Inserts a pseudo field of `size` bytes before (where -1) or after (where 1) the field.
    bool SpecialField(BYTE* base, DataField* at, const char* name, INT where, DWORD size, WORD id);

private:
    friend class DataField;

    // Gives a field the controls that are not null without laying it out.
    void SetControls(DataField* field, DataField* offset, DWORD offsetBase, DataField* size, DataField* elements);
    // A new field at the tail, not laid out yet; null when out of memory.
    DataField* AppendField(WORD id, const char* name, DataFieldType type, DWORD length, WORD align);
    void LinkBefore(DataList* node, DataList* before);
    void LinkAfter(DataList* node, DataList* after);
    void Unlink(DataList* node);
    bool Contains(const DataField* field) const;
    // The sizes or the counting of `field` are about to change: the size sums from its node on
    // are no longer current.
    static void SizeChanging(DataField* field);
    void ForgetSizesFrom(DataList* node);
    // Keeps the id index right as nodes come and go; anything it cannot follow cheaply drops it.
    void IndexLinked(DataList* node);
    void IndexUnlinking(DataList* node);
    void DropIdIndex();
    bool BuildIdIndex();
    // The indexed first node of the id, or null; the node becomes the first of its id unless one is.
    DataList* IndexedFirst(WORD id) const
    {
        if (id < SMALL_IDS)
            return m_FirstBySmallId[id];
        const auto first = m_FirstById.find(id);
        return first != m_FirstById.end() ? first->second : nullptr;
    }
    void IndexFirst(WORD id, DataList* node);
    void LayOutField(DataField* field, BYTE* base, DataField* prev);
    // Places the field where the one before it ends (at the start without one, nowhere after one
    // that is not valid), aligned.
    void LayOutAfter(DataField* field, BYTE* base, DataField* prev);
    // Lays out a field with controls, bytes placed apart or of its own, or a template.
    void LayOutPlaced(DataField* field, BYTE* base, DataField* prev);
    void AlignField(DataField* field, BYTE* base);
    void LayOutTemplate(DataField* field);
    bool GiveStorage(DataField* field, DWORD size);
    ULONGLONG SizeBefore(const DataList* node);
    LONGLONG OffsetOf(const BYTE* p) const;
    bool Register(XlateList*& list,
                  XlateList*& tail,
                  WORD id,
                  DecodeType type,
                  XlateCallback callback,
                  const char* label,
                  const char* value);
    Xlate* TranslateOne(XlateMode mode, XlateList* node, DataField* field, const char* name);
    bool CopyTo(BYTE* buffer, DWORD length, DWORD& used);

    BYTE* m_pData = nullptr;
    DataList* m_pFields = nullptr;
    DataList* m_pFieldCursor = nullptr;
    DataList* m_pChildCursor = nullptr;
    const char* m_pszName = nullptr;
    Layvex* m_pParent = nullptr;
    DataField* m_pParentField = nullptr;
    DWORD m_dwLength = 0;
    DWORD m_dwAbsSize = 0;
    WORD m_wID = 0;
    DWORD m_dwUserData = 0;
    XlateList* m_pXlat = nullptr;
    XlateList* m_pAtag = nullptr;
    DWORD m_dwFlags = 0;
    IDList m_ProtectedIDs;
    INT m_nSizeChgDepth = 0;

    // Appending and relayout stay O(1) per field: the tail, and a node before which every field is valid.
    DataList* m_pTail = nullptr;
    DataList* m_pLayoutFrom = nullptr;
    // Sizing a child stays O(1) per child: the last node whose size sum (DataList::sizesThrough) is
    // current; every node before it is current too.
    DataList* m_pSizedTo = nullptr;
    // Registering and translating stay O(1) per line: the tails of the registration lists, and the
    // first node of each field id of a list longer than a few fields (pseudo field ids are not in it:
    // those are walked). Maps number their fields from 1, so most ids are found in place.
    XlateList* m_pXlatTail = nullptr;
    XlateList* m_pAtagTail = nullptr;
    static constexpr WORD SMALL_IDS = 64;
    // Read only while the index is built, and cleared when it is built.
    std::array<DataList*, SMALL_IDS> m_FirstBySmallId;
    std::unordered_map<WORD, DataList*> m_FirstById;
    bool m_bIdIndexBuilt = false;
};

// One registration of a display line or an analysis tag.
struct XlateList final : smallblocks::Pooled {
    WORD id = 0;  // 0: a text-only line
    Layvex::DecodeType type = Layvex::dtDefault;
    XlateCallback callback = nullptr;
    const char* label = nullptr;
    const char* value = nullptr;
    XlateList* next = nullptr;
};

// Builds a top-level map: DefineFields, layout, size fields, padding up to the absolute size and
// over the unrecognised rest of the buffer. False when a field does not fit.
bool BuildLayvex(Layvex* map);
// Builds a child map over its parent field and fits the parent field to the child's size.
bool BuildChildMap(Layvex* map);
// The same over the bytes that `bytes` gives for the field's (asked only when the field lies inside
// its parent's buffer); the parent's field keeps pointing at its own bytes.
bool BuildChildMap(Layvex* map, ChildBytes bytes);

// Allocates a child map of class MapClass over `field` of `parent` (its constructor builds and
// attaches it) and returns it, owned by the field from then on. A child that could not be
// allocated or did not attach is deleted and null is returned.
template <class MapClass, class... Args>
MapClass* NewChildMap(DataField* field, Layvex* parent, Args&&... args)
{
    if (!field || !parent)
        return nullptr;
    MapClass* child = new (std::nothrow) MapClass(field, parent, std::forward<Args>(args)...);
    if (!child)
        return nullptr;
    if (field->GetMap() != child) {
        delete child;
        return nullptr;
    }
    return child;
}
