#include "apps/cli/AnalysisDriver.h"

#include "apps/cli/EventRecord.h"
#include "apps/cli/HexDump.h"
#include "apps/cli/ResultsStream.h"
#include "port/translation/EvtInfo.h"
#include "port/translation/EvtStruct.h"
#include "port/translation/Field.h"

#include <string>

namespace marlet {

namespace {

// Field-id groups (the id with its instance bits cleared) that the display tells apart.
constexpr DWORD GroupDumpLine = 176;
constexpr DWORD GroupBriefDescription = 192;
constexpr DWORD GroupFreeText = 208;
constexpr DWORD GroupFramedHeading = 224;
constexpr DWORD GroupStart = 240;
constexpr DWORD GroupEnd = 256;

// Texts of the rule libraries end their lines with CR LF; this platform's lines end with LF.
std::string Lf(const CString& text)
{
    std::string out;
    const char* p = text;
    for (; *p; ++p)
        if (!(p[0] == '\r' && p[1] == '\n'))
            out.push_back(*p);
    return out;
}

}  // namespace

void AnalysisDriver::PrintAnalysisUnavailable()
{
    Out("Analysis is not available: this build's rule-inference manager cannot take events.");
    EndLine();
}

void AnalysisDriver::TranslateAndPrint(BYTE* record, DWORD entry)
{
    CEvtStruct event(reinterpret_cast<const EVENTLOGRECORD*>(record), RecordLength(record));
    event.GetUserString();
    event.GetTranslation();
    CEvtInfo info;
    if (!m_translator)
        m_translator = std::make_unique<CTrans>();
    m_translator->Translate(&event, info, "");

    POSITION position = nullptr;
    if (!info.GetFirstFieldPosition(position))
        return;
    EndLine();
    Out("%-30s %u", "Entry Number", entry);
    EndLine();
    bool dumpOpen = false;
    CField* field = nullptr;
    while (info.GetField(field, position)) {
        CString text, label;
        CField::OUTFORMAT format;
        field->GetTrans(text, format, label);
        text.TrimLeft();
        text.TrimRight();
        const std::string value = Lf(text);
        switch (field->GetId() & ~0xFu) {
        case GroupDumpLine:
            if (!dumpOpen) {
                Out("Dump of event data:");
                EndLine();
                dumpOpen = true;
            }
            Out("\t\t\t%s", value.c_str());
            EndLine();
            break;
        case GroupBriefDescription:
            Out("Brief Description of Event:");
            EndLine();
            Out("\t%s", value.c_str());
            EndLine();
            dumpOpen = false;
            break;
        case GroupFreeText:
            Out("%-30s\t\t%-s", "", value.c_str());
            EndLine();
            break;
        case GroupFramedHeading:
            EndLine();
            EndLine();
            Out("** %s **", Lf(label).c_str());
            EndLine();
            break;
        case GroupStart:
        case GroupEnd:
            break;
        default:
            Out("%-30s %-s", Lf(label).c_str(), value.c_str());
            EndLine();
            break;
        }
    }
    EndLine();
    Out("%s", std::string(79, '*').c_str());
    EndLine();
}

void AnalysisDriver::DumpEvent(BYTE* record)
{
    marlet::DumpEvent(record);
}

}  // namespace marlet
