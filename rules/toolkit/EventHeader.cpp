// The root translation of every event: the record's header fields, then the event data's translator
// chosen by the event source.
#include "port/afx/Time.h"
#include "rules/toolkit/AmbrithInternal.h"
#include "util/Bytes.h"

#include <utility>

namespace {

constexpr DWORD EXTENDED_HEADER_MARK = 0xFFFFFFFE;
constexpr DWORD TIME_FLAG_BIT = 0x80000000;

UINT EventTypeTextId(WORD type)
{
    switch (type) {
    case 1:
        return IDS_TYPE_ERROR;
    case 2:
        return IDS_TYPE_WARNING;
    case 4:
        return IDS_TYPE_INFORMATIONAL;
    case 8:
        return IDS_TYPE_SUCCESS;
    case 16:
        return IDS_TYPE_FAILED;
    default:
        return 0;
    }
}

CString EventTypeText(WORD type)
{
    const UINT id = EventTypeTextId(type);
    return id != 0 ? AmbrithString(id) : CString();
}

// Adds the header fields in their order; the result of the last one (the short translation), or 0 at the
// first that could not be added.
int AddHeaderFields(CEvtInfo& info, CEvtStruct& event, DWORD instance)
{
    const CString none;
    const CTime generated(static_cast<time_t>(event.GetTimeGenerated() & ~TIME_FLAG_BIT));
    const CTime written(static_cast<time_t>(event.GetTimeWritten()));
    if (!AddILV(info, IDS_RECORD_NUMBER, 16, instance, event.GetRecordNumber(), none, CField::TEXT))
        return 0;
    if (!AddILV(info, IDS_COMPUTER_NAME, 112, instance, event.GetComputerNameA(), none, CField::TEXT))
        return 0;
    if (!AddILV(info, IDS_SOURCE, 128, instance, event.GetSourceName(), none, CField::TEXT))
        return 0;
    if (!AddILV(info, IDS_USER_NAME, 144, instance, event.GetUserString(), none, CField::TEXT))
        return 0;
    if (!AddILV(info,
                IDS_EVENT_IDENTIFIER,
                32,
                instance,
                static_cast<DWORD>(event.GetEventId() & 0xFFFF),
                none,
                CField::TEXT))
        return 0;
    if (!AddILV(info,
                IDS_EVENT_TYPE,
                48,
                instance,
                event.GetEventType(),
                EventTypeText(event.GetEventType()),
                CField::TEXT))
        return 0;
    if (!AddILV(info, IDS_EVENT_CATEGORY, 64, instance, event.GetEventCategory(), none, CField::TEXT))
        return 0;
    // Most records are written in the second they are generated: that text is made once.
    CString generatedText = generated.Format("%c");
    CString writtenText = written.GetTime() == generated.GetTime() ? generatedText : written.Format("%c");
    if (!AddILV(info, IDS_TIME_GENERATED, 80, instance, generated, std::move(generatedText), CField::TEXT))
        return 0;
    if (!AddILV(info, IDS_TIME_WRITTEN, 96, instance, written, std::move(writtenText), CField::TEXT))
        return 0;
    return AddILV(
        info, IDS_SHORT_TRANSLATION, FID_BRIEF, instance, CString(event.GetTranslation()), none, CField::TEXT);
}

// Calls the translator registered under name (else the hex dump) on the event's data.
int CallNamed(CTranslatorMap* map, LPCTSTR name, CEvtStruct& event, CEvtInfo& info)
{
    TRANSLATE_FUNC translate = FindTranslator(map, name);
    return translate(event.GetData(), map, event.GetDataLength(), info, 0, 0);
}

}  // namespace

bool IsFruTable(const void* data, int length)
{
    if (data == nullptr || length < 12)
        return false;
    const bytes::Span table(static_cast<const BYTE*>(data), static_cast<std::size_t>(length));
    if (bytes::Le32(table, 8) != static_cast<DWORD>(length))
        return false;
    ULONGLONG sum = 0;
    const int end = length / 8 * 8;
    for (int offset = 8; offset + 8 <= end; offset += 8)
        sum += bytes::Le64(table, static_cast<std::uint64_t>(offset)).value_or(0);
    return sum == bytes::Le64(table, 0);
}

bool IsOsErrorlogHeader(const void* data, int length)
{
    if (data == nullptr || length < 12)
        return false;
    const bytes::Span header(static_cast<const BYTE*>(data), static_cast<std::size_t>(length));
    if (bytes::Le32(header, 0) == EXTENDED_HEADER_MARK)
        return bytes::Le32(header, 8) == static_cast<DWORD>(length);
    return bytes::Le32(header, 4) == static_cast<DWORD>(length);
}

int TranslateHeader(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD)
{
    try {
        CIDSResource resources(AmbrithModule());
        CEvtStruct* event = static_cast<CEvtStruct*>(data);
        if (event == nullptr)
            return 0;
        const int headerResult = AddHeaderFields(info, *event, instance);
        if (headerResult == 0)
            return 0;

        CTranslatorMap* map = static_cast<CTranslatorMap*>(translatorMap);
        const CString& source = event->GetSourceName();
        const int dataLength = static_cast<int>(event->GetDataLength());
        LPCTSTR name = "";
        bool fallBackOnFailure = false;
        if (source == "ErrorSvc") {
            const WORD category = event->GetEventCategory();
            name = AmbrithText(category == 1   ? IDS_FN_UNCORRECTABLE
                               : category == 2 ? IDS_FN_CORRECTABLE
                                               : IDS_FN_HEX_DUMP);
            fallBackOnFailure = true;
        } else if (source == "ZvrErSvc") {
            if (IsFruTable(event->GetData(), dataLength))
                name = "Translate_FRU_TABLE";
            else if (IsOsErrorlogHeader(event->GetData(), dataLength))
                name = "Translate_OS_ERRORLOG_HEADER";
            fallBackOnFailure = true;
        } else if (source == "DrWatson") {
            name = AmbrithText(IDS_FN_STRING_DUMP);
        } else if (const char* classification = ClassifyStorageSource(event)) {
            // Never past the record the event holds, whatever length the caller gives.
            const DWORD recordLength = length < event->GetEventLength() ? length : event->GetEventLength();
            TranslateStorageEvent(classification, translatorMap, info, event, recordLength, instance);
            return headerResult;
        } else {
            name = AmbrithText(IDS_FN_HEX_DUMP);
        }

        const int result = CallNamed(map, name, *event, info);
        if (result == 0 && fallBackOnFailure)
            return CallNamed(map, AmbrithText(IDS_FN_HEX_DUMP), *event, info);
        return result;
    } catch (...) {
        return 0;
    }
}
