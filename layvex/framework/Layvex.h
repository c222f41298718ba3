// Layvex: the base of every record layout (map). A map lays an ordered list of typed fields over a
// byte buffer; map-typed fields may carry child maps, so that a record becomes a tree of maps.
// A concrete map overrides DefineFields and builds itself in its constructors.
#pragma once

#include <new>
#include <utility>

#include "layvex/framework/DataField.h"
#include "layvex/framework/DataFieldType.h"
#include "layvex/framework/DataList.h"
#include "layvex/framework/IDList.h"
#include "layvex/framework/MapNames.h"
#include "port/win32/WinTypes.h"

// Map flags.
constexpr DWORD LVX_BUILT = 1;                 // BuildLayvex completed
constexpr DWORD LVX_NO_HDR_XLAT = 2;           // no map header line in translations
constexpr DWORD LVX_NO_LAST_MARK = 4;          // the last line of the map is not marked
constexpr DWORD LVX_BUILD_MODE = 8;            // fields are templates with storage of their own
constexpr DWORD LVX_DEFINING = 16;             // inside DefineFields
constexpr DWORD LVX_FIX_SIZE_ON_DELETE = 32;   // destroying the map shrinks its parent
constexpr DWORD LVX_OWNS_BUFFER = 64;          // the map frees its buffer on destruction

class Layvex {
public:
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
    virtual DataField* GetField(const char* name);
    virtual DataField* GetField(WORD id);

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
    virtual void TimeField(WORD id);
    virtual void TimeField(DataField* field);
    virtual void MapSizeField(WORD id);
    virtual void MapSizeField(DataField* field);
    virtual void GlobalSizeField(WORD id);
    virtual void GlobalSizeField(DataField* field);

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
    friend bool BuildChildMap(Layvex* map);

protected:
    virtual bool DefineFields() = 0;
    virtual void Protect(WORD id1, WORD id2 = 0, WORD id3 = 0, WORD id4 = 0, WORD id5 = 0, WORD id6 = 0,
                         WORD id7 = 0, WORD id8 = 0);

    // Clears the valid flag from the field (and the pseudo fields right before it) to the end and
    // removes the pseudo fields there; a no-op in build mode.
    bool InvalidateFields(DataField* field);
    // Inserts a pseudo field of `size` bytes before (where -1) or after (where 1) the field.
    bool SpecialField(BYTE* base, DataField* at, const char* name, INT where, DWORD size, WORD id);

private:
    friend class DataField;

    bool LinkAtTail(DataField* field);
    void LinkBefore(DataList* node, DataList* before);
    void LinkAfter(DataList* node, DataList* after);
    void Unlink(DataList* node);
    bool Contains(const DataField* field) const;
    void LayOutField(DataField* field, BYTE* base, DataField* prev);
    void AlignField(DataField* field, BYTE* base);
    void LayOutTemplate(DataField* field);
    bool GiveStorage(DataField* field, DWORD size);
    ULONGLONG SizeBefore(const DataList* node);
    LONGLONG OffsetOf(const BYTE* p) const;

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
    DWORD m_dwFlags = 0;
    IDList m_ProtectedIDs;

    // Appending and relayout stay O(1) per field: the tail, and a node before which every field is valid.
    DataList* m_pTail = nullptr;
    DataList* m_pLayoutFrom = nullptr;
};

// Builds a top-level map: DefineFields, layout, size fields, padding up to the absolute size and
// over the unrecognised rest of the buffer. False when a field does not fit.
bool BuildLayvex(Layvex* map);
// Builds a child map over its parent field and fits the parent field to the child's size.
bool BuildChildMap(Layvex* map);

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
