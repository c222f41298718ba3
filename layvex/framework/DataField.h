// One typed field of a map, laid over the map's buffer (or over storage of its own).
#pragma once

#include "layvex/framework/DataFieldType.h"
#include "port/afx/SmallBlocks.h"
#include "port/win32/WinTypes.h"

class DataField;
class DataList;
class Layvex;

// The bytes a child map lays out, given the bytes and the length its parent's field gives it: those
// bytes themselves, or a copy of them at least `length` long that the child keeps.
using ChildBytes = BYTE* (*)(Layvex* map, BYTE* data, DWORD length);

// Field flags.
constexpr DWORD DF_VALID = 0x0001;         // laid out and ending inside its map's buffer
constexpr DWORD DF_DATA_SET = 0x0002;      // value pointer set by SetFieldData; the layout keeps it
constexpr DWORD DF_TIME = 0x0004;          // the value is a time
constexpr DWORD DF_ALIGN = 0x0008;         // pseudo field "  * align *"
constexpr DWORD DF_PAD = 0x0010;           // pseudo field "  * pad *"
constexpr DWORD DF_UNRECOGNIZED = 0x0020;  // pseudo field "  * unrecognized *"
constexpr DWORD DF_MAP_SIZE = 0x0040;      // holds the size of its map without map-typed fields
constexpr DWORD DF_GLOBAL_SIZE = 0x0080;   // holds the whole size of its map
constexpr DWORD DF_OWNS_DATA = 0x0100;     // the field owns its value storage
constexpr DWORD DF_OFFSET_CTRL = 0x0200;
constexpr DWORD DF_SIZE_CTRL = 0x0400;
constexpr DWORD DF_ELEMENT_CTRL = 0x0800;
constexpr DWORD DF_TEMPLATE = 0x1000;    // created while its map was in build mode
constexpr DWORD DF_HOOK_ASKED = 0x2000;  // the integer hook has supplied this field's value
constexpr DWORD DF_PSEUDO = DF_ALIGN | DF_PAD | DF_UNRECOGNIZED;

// Ids and names of the pseudo fields the layout inserts for uncovered bytes.
constexpr WORD ALIGN_FIELD_ID = 10000;
constexpr WORD PAD_FIELD_ID = 10001;
constexpr WORD UNRECOGNIZED_FIELD_ID = 10002;
constexpr bool IsPseudoFieldId(WORD id)
{
    return id >= ALIGN_FIELD_ID && id <= UNRECOGNIZED_FIELD_ID;
}
extern const char* const ALIGN_FIELD_NAME;         // "  * align *"
extern const char* const PAD_FIELD_NAME;           // "  * pad *"
extern const char* const UNRECOGNIZED_FIELD_NAME;  // "  * unrecognized *"

// The process-wide hook that supplies template integers while a map builds from templates.
using GetIntCallBack = ULONGLONG (*)(DataField* field);

class DataField final : public smallblocks::Pooled {
public:
    // A free-standing field.
    DataField(WORD id, const char* name, DataFieldType type, DWORD length, WORD align);
    // A field owned by a map; a template field when the map is in build mode.
    DataField(WORD id, const char* name, DataFieldType type, Layvex* parent, DWORD length, WORD align);
    // A bit field of `width` bits at bit `position`, cut from `source`; its value is read at once.
    DataField(WORD id, const char* name, DataFieldType type, DataField* source, DWORD width, WORD position);
    // Inline for the common field that holds nothing of its own: maps free fields by the hundred.
    ~DataField()
    {
        if ((m_dwFlags & DF_OWNS_DATA) || m_pMap || m_pBitFields)
            Release();
    }
    DataField(const DataField&) = delete;
    DataField& operator=(const DataField&) = delete;

    BYTE* GetData() const { return m_pValue; }
    const char* GetName() const { return m_pszName; }
    void SetName(const char* name) { m_pszName = name; }
    WORD GetID() const { return m_wID; }
    // Only map-typed fields may change their id.
    bool SetID(WORD id);
    DWORD GetLength() const { return m_dwLength; }
    DWORD GetElements() const { return m_dwElements; }
    WORD GetAlign() const { return m_wAlign; }
    DataFieldType GetType() const { return m_Type; }
    DWORD GetFlags() const { return m_dwFlags; }
    bool IsValid() const { return (m_dwFlags & DF_VALID) != 0; }
    bool IsTime() const { return (m_dwFlags & DF_TIME) != 0; }
    DataField* GetOffsetCtrl() const { return m_pOffsetCtrl; }
    DataField* GetSizeCtrl() const { return m_pSizeCtrl; }
    DataField* GetElementCtrl() const { return m_pElementCtrl; }
    Layvex* GetMap() const { return m_pMap; }
    // The map that owns the field; null for a free-standing field or a bit field.
    Layvex* GetParent() const { return m_pParent; }
    DWORD GetOffsetStart() const { return m_dwOffsetStart; }
    DWORD GetUserData() const { return m_dwUserData; }
    void SetUserData(DWORD data) { m_dwUserData = data; }
    DWORD GetFieldOffset() const { return m_dwFieldOffset; }
    void SetStructOffset(DWORD offset) { m_dwFieldOffset = offset; }
    DWORD GetEventOffset() const { return m_dwEventOffset; }
    void SetEventOffset(DWORD offset) { m_dwEventOffset = offset; }
    DataList* GetBitFields() const { return m_pBitFields; }

    // The integer value; while the owning map defines its fields, the hook supplies template integers once.
    ULONGLONG GetInt();
    // The little-endian value of the field's bytes (1, 2, 4 or 8) when valid, uint and with bytes; else 0.
    ULONGLONG GetStoredInt() const;
    // Writes the low `length` bytes of v into a uint field of 1, 2, 4 or 8 bytes.
    void ModifyIntValue(ULONGLONG v);
    // Size in bytes; a string that runs to the end of its map's buffer invalidates the field.
    // Inline: layout and the size sums ask for it several times per field.
    DWORD GetSize()
    {
        if (!m_pValue)
            return ((m_dwFlags & DF_TEMPLATE) && m_Type == DataFieldType::map && m_pMap) ? m_dwLength : 0;
        switch (m_Type) {
        case DataFieldType::string:
            return GetStringSize();
        case DataFieldType::map:
        case DataFieldType::filler:
            return m_dwLength;
        default: {
            // Saturate: a product that wraps would make an oversized field look small enough to fit.
            const ULONGLONG size = static_cast<ULONGLONG>(m_dwLength) * m_dwElements;
            return size > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<DWORD>(size);
        }
        }
    }
    // Element i, or null when not valid, out of range or without bytes.
    BYTE* operator[](INT i);

    bool DefineBitField(WORD id, const char* name, DWORD width, DWORD position);
    // Asks the owning map to replace the contents (its result codes; 5 without an owning map).
    INT SetContents(const BYTE* data, INT len);
    // Makes `map` this field's child in place of the current one and reports the size change.
    bool ReplaceMap(Layvex* map);

    static void SetGetIntCallBack(GetIntCallBack hook);

private:
    friend class Layvex;
    friend bool BuildLayvex(Layvex* map);
    friend bool BuildChildMap(Layvex* map);
    friend bool BuildChildMap(Layvex* map, ChildBytes bytes);

    // Frees what the field holds: its own storage, its child map and its bit fields.
    void Release();
    void ReadBitValue(DataField* source);
    // The bytes from the field's start to the end of its map's buffer (its own size when it has none).
    ULONGLONG BitReadableBytes();
    DWORD GetStringSize();
    const BYTE* StringEnd() const;

    BYTE* m_pValue = nullptr;
    const char* m_pszName = nullptr;
    WORD m_wID = 0;
    WORD m_wAlign = 0;
    DWORD m_dwLength = 0;
    DWORD m_dwElements = 1;
    DataFieldType m_Type;
    DWORD m_dwFlags = 0;
    DataField* m_pOffsetCtrl = nullptr;
    DataField* m_pSizeCtrl = nullptr;
    DataField* m_pElementCtrl = nullptr;
    Layvex* m_pMap = nullptr;
    Layvex* m_pParent = nullptr;
    DataField* m_pSource = nullptr;  // a bit field's field
    DWORD m_dwOffsetStart = 0;
    DWORD m_dwUserData = 0;
    DWORD m_dwFieldOffset = 0;
    DWORD m_dwEventOffset = 0;
    DataList* m_pBitFields = nullptr;

    DataList* m_pNode = nullptr;  // this field's node in its map's list, kept by the map
    DWORD m_dwOwnedSize = 0;      // bytes of the storage the field owns (DF_OWNS_DATA)
    DWORD m_dwBitValue = 0;       // a bit field's value storage
};
