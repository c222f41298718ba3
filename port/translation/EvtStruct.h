// CEvtStruct: one NT event-log record with 8-bit names, as a copy of its own or borrowed from the caller,
// with its short translation. The record is checked once when it is taken: a record shorter than its
// fixed part, or longer than the buffer it came in, reads as all zeros and empty texts; names, strings,
// the user SID and the data are read only inside the record.
#pragma once

#include "port/afx/Archive.h"
#include "port/afx/CString.h"
#include "port/afx/Object.h"
#include "port/translation/TranslationApi.h"
#include "port/win32/EventLogRecord.h"
#include "port/win32/WinTypes.h"

class TRANSLATION_API CEvtStruct : public CObject {
    DECLARE_SERIAL(CEvtStruct)

public:
    CEvtStruct();
    // Copies length bytes of the record.
    CEvtStruct(const EVENTLOGRECORD* record, DWORD length);
    // Borrows the record, as long as its own length word says; it must stay valid until this object is gone.
    explicit CEvtStruct(const EVENTLOGRECORD* record);
    // Deep copies, a borrowed record included.
    CEvtStruct(const CEvtStruct& other);
    CEvtStruct& operator=(const CEvtStruct& other);
    ~CEvtStruct() override;

    // The record and its own length, the translation when one was set or made.
    void Serialize(CArchive& ar) override;

    DWORD GetRecordNumber() const;
    DWORD GetTimeGenerated() const;
    DWORD GetTimeWritten() const;
    // All 32 bits; displays show the low 16.
    DWORD GetEventId() const;
    WORD GetEventType() const;
    WORD GetEventCategory() const;
    const CString& GetSourceName() const { return *m_pSource; }
    const CString& GetComputerNameA() const { return *m_pComputer; }
    // The account of the record's user SID ("DOMAIN\name"), its text form when it has no account here,
    // "N/A" without a SID.
    const CString& GetUserString() const;
    // The short description: the one set, else the message of the source's message module for the event id
    // with the record's strings inserted, else those strings separated by blanks; never null.
    LPCTSTR GetTranslation() const;
    void SetTranslation(LPCTSTR translation);

    // The event's binary data inside the record (null and 0 when it has none or lies outside the record).
    BYTE* GetData() const;
    DWORD GetDataLength() const;
    // The whole record and its length (0 for an empty or malformed record).
    EVENTLOGRECORD* GetEvent() const;
    DWORD GetEventLength() const;

private:
    void Take(const EVENTLOGRECORD* record, DWORD length, bool copy);
    void TakeRecord(const EVENTLOGRECORD* record, DWORD length, bool copy);
    const EVENTLOGRECORD* Fixed() const;

    // A document holds a million of these: the names are shared with every event that carries them, and
    // the record is one block of its own length.
    const BYTE* m_pRecord = nullptr;  // the record, owned or borrowed; null for none or a malformed one
    DWORD m_dwLength = 0;             // its length, as checked
    bool m_bOwnsRecord = false;       // the record is a block of this object's, freed with it
    mutable bool m_bUserKnown = false;
    mutable bool m_bTranslationKnown = false;
    const CString* m_pSource;
    const CString* m_pComputer;
    mutable CString m_strUser;
    mutable CString m_strTranslation;
};

// Releases what the library keeps for the whole process (the message modules loaded and the account
// names looked up). Called once at the end; the library still works afterwards.
TRANSLATION_API void CEvtStruct_ShutDown();
