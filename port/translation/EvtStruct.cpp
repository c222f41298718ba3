/*
 * Holds one event-log record as a raw block and reads its parts on demand by the offsets in its
 * header. Constructors, assignment and loading all pass through Take, which clears the old state
 * and lets TakeRecord check the new record and fetch its two names. User account and description
 * are looked up at the first request and then cached until the next Take. An object without a
 * valid record has a null block, which the getters answer with zeros, null or default texts.
 */
#include "port/translation/EvtStruct.h"

#include "port/afx/Exceptions.h"
#include "port/translation/EventTexts.h"
#include "port/translation/SharedNames.h"
#include "util/Bytes.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

IMPLEMENT_SERIAL(CEvtStruct, CObject, 1)

namespace {

constexpr DWORD kFixedPart = sizeof(EVENTLOGRECORD);
// No record of a log comes near this; an archive that claims more is damaged.
constexpr DWORD kLargestArchivedRecord = 16u * 1024 * 1024;

// Whether [offset, offset + length) lies inside a record of recordLength bytes, without wrap.
bool Inside(DWORD offset, DWORD length, DWORD recordLength)
{
    // Offset 0xFFFFFFF0 with length 0x20 would wrap to 0x10 in 32 bits and pass; the 64-bit sum is
    // 4294967312 and fails.
    return static_cast<ULONGLONG>(offset) + length <= recordLength;
}

// The NUL-terminated text at offset; end receives the offset after its NUL. A text that runs to the end
// of the record is malformed and reads as empty, with end at the record's end.
std::string_view TextAt(const BYTE* record, DWORD offset, DWORD recordLength, DWORD& end)
{
    end = recordLength;
    if (offset >= recordLength)
        return {};
    const void* nul = std::memchr(record + offset, 0, recordLength - offset);
    if (nul == nullptr)
        return {};
    DWORD stop = static_cast<DWORD>(static_cast<const BYTE*>(nul) - record);
    end = stop + 1;
    return {reinterpret_cast<const char*>(record + offset), stop - offset};
}

}  // namespace

CEvtStruct::CEvtStruct() : m_pSource(sharednames::Empty()), m_pComputer(sharednames::Empty()) {}

// Delegating first gives both name pointers a valid value, which Take needs because it releases
// the old ones.
CEvtStruct::CEvtStruct(const EVENTLOGRECORD* record, DWORD length) : CEvtStruct()
{
    Take(record, length, true);
}

CEvtStruct::CEvtStruct(const EVENTLOGRECORD* record) : CEvtStruct()
{
    // The record's own length word is the only bound here, so the caller must vouch that this many
    // bytes are readable.
    Take(record, record != nullptr ? record->Length : 0, false);
}

CEvtStruct::CEvtStruct(const CEvtStruct& other)
    : CObject(other), m_pSource(sharednames::Empty()), m_pComputer(sharednames::Empty())
{
    *this = other;
}

CEvtStruct& CEvtStruct::operator=(const CEvtStruct& other)
{
    if (this == &other)
        return *this;
    // Only the checked length is passed on; a source object without a record gives an empty one.
    // Take clears the cached texts, so they are copied after it.
    Take(reinterpret_cast<const EVENTLOGRECORD*>(other.m_pRecord), other.m_dwLength, true);
    m_strTranslation = other.m_strTranslation;
    m_bTranslationKnown = other.m_bTranslationKnown;
    m_strUser = other.m_strUser;
    m_bUserKnown = other.m_bUserKnown;
    return *this;
}

CEvtStruct::~CEvtStruct()
{
    if (m_bOwnsRecord)
        delete[] m_pRecord;
    sharednames::Release(m_pSource);
    sharednames::Release(m_pComputer);
}

void CEvtStruct::Take(const EVENTLOGRECORD* record, DWORD length, bool copy)
{
    // The record being taken may be this object's own.
    const std::unique_ptr<const BYTE[]> previous(m_bOwnsRecord ? m_pRecord : nullptr);
    // From here until TakeRecord stores a new block the object is empty and owns nothing. If an
    // allocation fails there, the old block is freed once, by previous, and not again by the
    // destructor.
    m_bOwnsRecord = false;
    const CString* previousSource = std::exchange(m_pSource, sharednames::Empty());
    const CString* previousComputer = std::exchange(m_pComputer, sharednames::Empty());
    m_pRecord = nullptr;
    m_dwLength = 0;
    m_strUser.Empty();
    m_bUserKnown = false;
    m_strTranslation.Empty();
    m_bTranslationKnown = false;
    TakeRecord(record, length, copy);
    // The old names are released last, so a name that both records carry is acquired again before
    // it is let go.
    sharednames::Release(previousSource);
    sharednames::Release(previousComputer);
}

void CEvtStruct::TakeRecord(const EVENTLOGRECORD* record, DWORD length, bool copy)
{
    if (record == nullptr || length < kFixedPart)
        return;
    const DWORD recordLength =
        bytes::Le32({reinterpret_cast<const BYTE*>(record), length}, offsetof(EVENTLOGRECORD, Length)).value_or(0);
    // The record must hold its fixed part and lie inside what was given.
    if (recordLength < kFixedPart || recordLength > length)
        return;
    const BYTE* bytes = reinterpret_cast<const BYTE*>(record);
    if (copy) {
        // Only the record's own length is copied. Given 200 bytes with a length word of 120, 120
        // bytes are kept; with a length word of 240 the check above has already left the object
        // empty.
        auto* owned = new BYTE[recordLength];
        std::memcpy(owned, bytes, recordLength);
        m_pRecord = owned;
        m_bOwnsRecord = true;
    } else {
        m_pRecord = bytes;
    }
    m_dwLength = recordLength;
    DWORD end = 0;
    // The two names follow the fixed part one after the other. With a fixed part of 56 bytes and
    // the source "Disk", the text takes 56 to 59, its NUL is at 60 and the computer name starts at
    // 61. A source name without a NUL sets end to the record's length, so the computer name is
    // empty too.
    m_pSource = sharednames::Acquire(TextAt(m_pRecord, kFixedPart, m_dwLength, end));
    m_pComputer = sharednames::Acquire(TextAt(m_pRecord, end, m_dwLength, end));
}

const EVENTLOGRECORD* CEvtStruct::Fixed() const
{
    return reinterpret_cast<const EVENTLOGRECORD*>(m_pRecord);
}

DWORD CEvtStruct::GetRecordNumber() const
{
    return Fixed() != nullptr ? Fixed()->RecordNumber : 0;
}
DWORD CEvtStruct::GetTimeGenerated() const
{
    return Fixed() != nullptr ? Fixed()->TimeGenerated : 0;
}
DWORD CEvtStruct::GetTimeWritten() const
{
    return Fixed() != nullptr ? Fixed()->TimeWritten : 0;
}
DWORD CEvtStruct::GetEventId() const
{
    return Fixed() != nullptr ? Fixed()->EventID : 0;
}
WORD CEvtStruct::GetEventType() const
{
    return Fixed() != nullptr ? Fixed()->EventType : 0;
}
WORD CEvtStruct::GetEventCategory() const
{
    return Fixed() != nullptr ? Fixed()->EventCategory : 0;
}

const CString& CEvtStruct::GetUserString() const
{
    // The flag, not the text, tells whether the lookup was made, so "N/A" is cached as well. The
    // cache is filled without a lock: threads sharing an event must serialize this call.
    if (!m_bUserKnown) {
        const EVENTLOGRECORD* fixed = Fixed();
        if (fixed != nullptr && fixed->UserSidLength != 0 && fixed->UserSidOffset >= kFixedPart &&
            Inside(fixed->UserSidOffset, fixed->UserSidLength, m_dwLength)) {
            m_strUser = AccountOfSid(m_pRecord + fixed->UserSidOffset, fixed->UserSidLength);
        } else {
            m_strUser = "N/A";
        }
        m_bUserKnown = true;
    }
    return m_strUser;
}

LPCTSTR CEvtStruct::GetTranslation() const
{
    if (!m_bTranslationKnown) {
        // The strings are read where the record holds them: each ends at its NUL there.
        std::vector<LPCTSTR> strings;
        const EVENTLOGRECORD* fixed = Fixed();
        if (fixed != nullptr && fixed->StringOffset >= kFixedPart) {
            DWORD offset = fixed->StringOffset;
            // Each string takes at least its NUL, so the bytes left bound the count: with length
            // 100 and offset 80 at most 20 entries are reserved, even if the record claims 65535.
            // The inner min keeps an offset beyond the record from wrapping the subtraction.
            strings.reserve(std::min<DWORD>(fixed->NumStrings, m_dwLength - std::min(offset, m_dwLength)));
            for (WORD i = 0; i < fixed->NumStrings && offset < m_dwLength; ++i) {
                // The offset goes in by value and comes back through end, so using one variable
                // for both is sound. A string without a NUL is read as empty and moves offset to
                // the record's end, which stops the loop.
                const std::string_view text = TextAt(m_pRecord, offset, m_dwLength, offset);
                // An empty view may have a null data pointer, so "" stands in for it. Other views
                // are followed by their NUL in the record and can serve as C strings.
                strings.push_back(text.empty() ? "" : text.data());
            }
        }
        m_strTranslation = fixed != nullptr ? DescribeEvent(*m_pSource, fixed->EventID, strings) : CString();
        m_bTranslationKnown = true;
    }
    return m_strTranslation;
}

void CEvtStruct::SetTranslation(LPCTSTR translation)
{
    // An empty text counts as known too and keeps GetTranslation from looking up a message.
    m_strTranslation = translation;
    m_bTranslationKnown = true;
}

BYTE* CEvtStruct::GetData() const
{
    const EVENTLOGRECORD* fixed = Fixed();
    if (fixed == nullptr || fixed->DataLength == 0 || fixed->DataOffset < kFixedPart ||
        !Inside(fixed->DataOffset, fixed->DataLength, m_dwLength)) {
        return nullptr;
    }
    // The pointer leads into the record itself: writing through it changes the block, which for a
    // borrowed record is the caller's.
    return const_cast<BYTE*>(m_pRecord) + fixed->DataOffset;
}

DWORD CEvtStruct::GetDataLength() const
{
    return GetData() != nullptr ? Fixed()->DataLength : 0;
}

EVENTLOGRECORD* CEvtStruct::GetEvent() const
{
    return reinterpret_cast<EVENTLOGRECORD*>(const_cast<BYTE*>(m_pRecord));
}

DWORD CEvtStruct::GetEventLength() const
{
    return m_dwLength;
}

void CEvtStruct::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_dwLength;
        if (m_dwLength != 0)
            ar.Write(m_pRecord, m_dwLength);
        // A description made by GetTranslation is stored like one that was set, so it survives
        // loading where the message module is absent. The user account is not stored and is looked
        // up again.
        ar << static_cast<BYTE>(m_bTranslationKnown ? 1 : 0);
        if (m_bTranslationKnown)
            ar << m_strTranslation;
        return;
    }
    DWORD length = 0;
    ar >> length;
    // The length is checked before the buffer is allocated, so a damaged archive cannot demand
    // gigabytes.
    if (length > kLargestArchivedRecord)
        AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    std::vector<BYTE> record(length);
    if (length != 0)
        ar.ReadExactly(record.data(), length);
    BYTE hasTranslation = 0;
    ar >> hasTranslation;
    CString translation;
    if (hasTranslation != 0)
        ar >> translation;
    // Everything is read into locals first, so an archive exception leaves the object as it was.
    // SetTranslation must come after Take, which would clear the text.
    Take(reinterpret_cast<const EVENTLOGRECORD*>(record.data()), length, true);
    if (hasTranslation != 0)
        SetTranslation(translation);
}

void CEvtStruct_ShutDown()
{
    // Texts already cached in events are their own strings and stay readable.
    ReleaseEventTexts();
}
