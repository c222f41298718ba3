// Storage and I/O error events: classified by source and id, laid out by the record's event-data map,
// shown as display fields and handed to the analysis as tags, each half unless a pass flag cuts it.
#include "layvex/framework/DataField.h"
#include "layvex/framework/Layvex.h"
#include "layvex/framework/Xlate.h"
#include "layvex/headers/NTHdr.h"
#include "layvex/ioerror/IOErrorSets.h"
#include "rules/toolkit/AmbrithInternal.h"
#include "rules/toolkit/KeptTexts.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr const char* ANALYSIS_CLASS = "clsENT_Errlog";

constexpr std::array<bool, 256> TAG_CHARACTERS = [] {
    std::array<bool, 256> keep{};
    for (int c = 0; c < 256; ++c)
        keep[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    return keep;
}();

// Every character that is not an ASCII letter or digit becomes an underscore; written once, straight
// into the new string.
CString CleanTag(const char* text)
{
    CString cleaned;
    const int length = text != nullptr ? static_cast<int>(std::strlen(text)) : 0;
    if (length == 0)
        return cleaned;
    char* p = cleaned.GetBuffer(length);
    for (int k = 0; k < length; ++k) {
        const char c = text[k];
        p[k] = TAG_CHARACTERS[static_cast<unsigned char>(c)] ? c : '_';
    }
    cleaned.ReleaseBuffer(length);
    return cleaned;
}

// "\r\n          ** NAME **", made in one piece.
CString HeaderLabel(const char* name)
{
    static constexpr char before[] = "\r\n          ** ";
    static constexpr char after[] = " **";
    const std::size_t middle = name != nullptr ? std::strlen(name) : 0;
    const int length = static_cast<int>(sizeof before - 1 + middle + sizeof after - 1);
    CString label;
    char* p = label.GetBuffer(length);
    std::memcpy(p, before, sizeof before - 1);
    if (middle != 0)
        std::memcpy(p + sizeof before - 1, name, middle);
    std::memcpy(p + sizeof before - 1 + middle, after, sizeof after - 1);
    label.ReleaseBuffer(length);
    return label;
}

// Up to this many row texts of each kind are kept per thread: the rows of every map several times over.
constexpr std::size_t KEPT_PER_KIND = 4096;

// What the fields of every event share, per thread: the strings made from line names.
struct RowTexts {
    KeptTexts names{KEPT_PER_KIND};
    KeptTexts tags{KEPT_PER_KIND};
    KeptTexts headers{KEPT_PER_KIND};

    // Out of line, so that a translation finds its thread's texts once and not at every use: the
    // compiler would rather ask the loader for a thread variable's address again than keep it.
    [[gnu::noinline]] static RowTexts& OfThisThread()
    {
        thread_local RowTexts texts;
        return texts;
    }
};

// The string make(name) gives for the line's name, kept unless the line made the name itself.
template <class Make>
CString FromName(KeptTexts& kept, const Xlate& line, Make make)
{
    if (line.name == nullptr || (line.flags & XLATE_OWNS_NAME))
        return make(line.name);
    return kept.Find(line.name, make);
}

CString Copy(const char* text)
{
    return CString(text);
}

const char* FirstValue(const Xlate& line)
{
    return line.valueCount > 0 && line.values != nullptr ? line.values[0] : nullptr;
}

// The display half; true when the map gave at least one line.
bool AddDisplayLines(Layvex& map, CEvtInfo& info, WORD instance)
{
    static const CString lineEnd = CString::Lasting("\r\n", 2);
    RowTexts& texts = RowTexts::OfThisThread();
    Xlate* chain = map.Translate(nullptr);
    // Each text is made where its field takes it: a storage event has dozens of lines.
    for (const Xlate* line = chain; line != nullptr; line = line->next) {
        if (line->flags & XLATE_MAP_HEADER)
            info.AddField(new CField(FID_PLAIN, CString(), FromName(texts.headers, *line, HeaderLabel), CString()));
        else
            info.AddField(
                new CField(FID_PLAIN, CString(FirstValue(*line)), FromName(texts.names, *line, Copy), CString()));
        for (int k = 1; k < line->valueCount && line->values != nullptr; ++k)
            info.AddField(new CField(FID_PLAIN, CString(line->values[k]), CString(), CString()));
        for (int k = 0; k < line->bitTextCount && line->bitTexts != nullptr; ++k)
            AddILV(info, 0, FID_FREE_TEXT, instance, CString(line->bitTexts[k]), CString(), CField::TEXT);
        if (line->flags & XLATE_LAST_OF_MAP)
            info.AddField(new CField(FID_PLAIN, lineEnd, CString(), CString()));
    }
    const bool done = chain != nullptr;
    BitBucket(chain);
    return done;
}

void AddAnalysisTags(Layvex& map, CEvtInfo& info, const char* classification)
{
    static const CString dummyValue = CString::Lasting("DummyValue", 10);
    RowTexts& texts = RowTexts::OfThisThread();
    info.SetOrvelClass(ANALYSIS_CLASS);
    info.AddMatchKey(classification);
    Xlate* chain = map.BuildAnalysisTags();
    const CString none;
    for (const Xlate* line = chain; line != nullptr; line = line->next) {
        CString name = FromName(texts.tags, *line, CleanTag);
        CString label = name;
        const char* first = FirstValue(*line);
        CString value = first != nullptr ? CleanTag(first) : dummyValue;
        if (line->flags & XLATE_MAP_HEADER) {
            info.AddAnalysisField(new CField(FID_GROUP_START, std::move(value), std::move(label), std::move(name)));
        } else {
            CField* field = new CField(FID_PLAIN, std::move(value), std::move(label), std::move(name));
            field->AddOutput(OUTPUT_TYPED);
            info.AddAnalysisField(field);
        }
        if (line->flags & XLATE_LAST_OF_MAP)
            info.AddAnalysisField(new CField(FID_GROUP_END, none, none, none));
    }
    BitBucket(chain);
}

// The event-data field's bytes, cut to what lies inside the record: its size comes from the record's
// own data-length word.
DWORD BytesInsideRecord(Layvex& record, DataField& field)
{
    const BYTE* start = record.GetData();
    const BYTE* data = field.GetData();
    if (start == nullptr || data == nullptr || data < start)
        return 0;
    const DWORD offset = static_cast<DWORD>(data - start);
    const DWORD available = record.GetMapSize() > offset ? record.GetMapSize() - offset : 0;
    const DWORD size = field.GetSize();
    return size < available ? size : available;
}

}  // namespace

const char* ClassifyStorageSource(CEvtStruct* event)
{
    static const CScsiDrvNames scsiDrivers;
    static const CIOEventIds ioEventIds;
    CString upper(event->GetSourceName());
    upper.MakeUpper();
    const char* result = nullptr;
    if (upper == "QZHDISK")
        result = "IODEVS";
    else if (upper == "QZTTEST")
        result = "QZTTest";
    if (upper == "QZHSERVICE")
        result = "IODEVS";
    if (upper == "ZOZOREVEZE")
        result = "BROCADE";
    if (upper == "QZH22-1")
        result = "VARROW";
    // The exact name decides here, so a known driver name wins over the names above.
    if (scsiDrivers.IsKnown(std::string(static_cast<const char*>(event->GetSourceName()))))
        result = "SCSICLASSPORT";
    else if (ioEventIds.isIOEvent(static_cast<LONG>(event->GetEventId())))
        result = "SCSICLASSPORT";
    return result;
}

void TranslateStorageEvent(const char* classification,
                           void* translatorMap,
                           CEvtInfo& info,
                           CEvtStruct* event,
                           DWORD recordLength,
                           WORD instance)
{
    // A map over no bytes would be built from templates, not laid over a record: without one the display
    // half is not done, and the event's data are dumped as every other event's are.
    if (event->GetEvent() == nullptr || recordLength == 0) {
        TranslateHexDump(event->GetData(), translatorMap, event->GetDataLength(), info, 0, 0);
        return;
    }
    MAP_NTHdr record(reinterpret_cast<BYTE*>(event->GetEvent()), recordLength);
    DataField* eventData = record.GetField(MAP_NTHdr::idEventData);
    Layvex* child = eventData != nullptr ? eventData->GetMap() : nullptr;

    bool displayDone = false;
    if (child != nullptr && !AnalysisOnly())
        displayDone = AddDisplayLines(*child, info, instance);
    if (child != nullptr && !TranslationOnly())
        AddAnalysisTags(*child, info, classification);
    if (!displayDone && eventData != nullptr)
        TranslateHexDump(eventData->GetData(), translatorMap, BytesInsideRecord(record, *eventData), info, 0, 0);
}
