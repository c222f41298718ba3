// The readers of the event-log document's file forms besides its archive and portable files: the
// storage-console support log, the NT backup log and the raw record scan of any file.
#include "apps/gui/SorvikDoc.h"

#include "common/RawEventScanner.h"
#include "common/SupportLogReader.h"
#include "port/eventlog/EvtRecord.h"

#include <memory>
#include <vector>

namespace {

constexpr DWORD kUtf16Probe = 57;  // the second byte of the source name: 0 when the names are UTF-16

DWORD LengthOf(const BYTE* record)
{
    return record[0] | (record[1] << 8) | (record[2] << 16) | (static_cast<DWORD>(record[3]) << 24);
}

}  // namespace

BOOL CSorvikDoc::ReadVSTCHdr(LPCTSTR pathName)
{
    CSupportLogReader reader(pathName);
    LONG offset = 0;
    std::unique_ptr<BYTE[]> record = reader.ReadFirst(offset);
    if (!record)
        return FALSE;
    if (!StartFileDocument(pathName))
        return FALSE;
    CEvtSrc* source = GetLastSource();
    for (; record; record = reader.ReadAt(offset)) {
        std::unique_ptr<BYTE[]> made = CSupportLogReader::MakeEventRecord(record.get());
        if (!made)
            continue;
        const auto* nt = reinterpret_cast<const EVENTLOGRECORD*>(made.get());
        auto event = std::make_unique<CEvtStruct>(nt, nt->Length);
        if (event->GetEventLength() == 0) {
            ++m_nSkipped;
            continue;
        }
        event->SetTranslation("Varrow SubSystem Event");
        source->AddNewEvent(event.release());
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CSorvikDoc::ReadRawNT(LPCTSTR pathName)
{
    CRawEventScanner scanner(pathName, false);
    std::unique_ptr<BYTE[]> record = scanner.GetFirst();
    if (!record)
        return FALSE;
    if (!StartFileDocument(pathName))
        return FALSE;
    CEvtSrc* source = GetLastSource();
    std::vector<BYTE> narrowed;
    for (; record; record = scanner.GetNext()) {
        const DWORD length = LengthOf(record.get());
        const BYTE* bytes = record.get();
        // Names stored as UTF-16 are narrowed, within the record, to the 8-bit form the program reads.
        if (length > kUtf16Probe && bytes[kUtf16Probe] == 0 && NarrowEvtRecord(bytes, length, narrowed))
            bytes = narrowed.data();
        const auto* nt = reinterpret_cast<const EVENTLOGRECORD*>(bytes);
        auto event = std::make_unique<CEvtStruct>(nt, nt->Length);
        if (event->GetEventLength() == 0) {
            ++m_nSkipped;
            continue;
        }
        source->AddNewEvent(event.release());
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CSorvikDoc::ReadNTBackupEventLog(LPCTSTR pathName)
{
    DeleteContents();
    if (!OnNewDocument())
        return FALSE;
    // Read in place at the end of the list: the log's events are not copied once more.
    auto source = std::make_unique<CEvtSrc>(m_strComputerName, pathName, FALSE);
    if (source->OpenBackupLog() != 0)
        return FALSE;
    source->ReadLog();
    source->CloseLog();
    m_Sources.AddTail(source.release());
    SetModifiedFlag(FALSE);
    return TRUE;
}
