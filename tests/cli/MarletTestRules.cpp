// A rule library of Marlet's tests, loaded by the translation library in place of the real ones: its
// root translator gives each event fields of every display group, so that the translation section's
// layout can be compared with golden text. An event with id 0 gets no field at all; an event of the
// source "MarletTest" is marked for the analysis with the match key of the tests' rule set.
#include "port/afx/Lists.h"
#include "port/translation/Translation.h"

#include <string>

#define MARLET_TEST_RULES_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

bool Add(CEvtInfo& info, DWORD id, const char* label, const CString& text)
{
    auto* field = new CField(id, text, CString(label), CString());
    field->SetTrans(text, CField::TEXT, CString(label));
    return info.AddField(field) != 0;
}

// Texts whose CRs and NULs fall before, on and after the 16-byte blocks the output is searched in.
bool AddEdges(CEvtInfo& info)
{
    const std::string long40 = "0123456789abcdef0123\r\n456789abcdef0123\0hidden";
    return Add(info, 48, "Lone\rCR", CString("a\rb", 3)) && Add(info, 48, "Label\r\nEnd", "x") &&
           Add(info, 48, "Short", CString("short\0hidden", 12)) &&
           Add(info, 48, "Long", CString(long40.data(), static_cast<int>(long40.size()))) &&
           Add(info, 48, "Sixteen", "0123456789abcdef") && Add(info, 48, "Second", "0123456789abcdef\r\r\nz") &&
           Add(info, 48, std::string(31, 'L').c_str(), "wide label") && Add(info, 176, "", "ab\r\ncd");
}

}  // namespace

MARLET_TEST_RULES_EXPORT int TranslateHeader(void* data, void*, DWORD, CEvtInfo& info, WORD, DWORD)
{
    auto* event = static_cast<CEvtStruct*>(data);
    if (event->GetEventId() == 0)
        return 1;
    if (event->GetSourceName() == "MarletEdges")
        return AddEdges(info);
    if (event->GetSourceName() == "MarletTest") {
        info.SetOrvelClass("clsENT_Errlog");
        info.AddMatchKey("MARLET_TEST");
    }
    CString number;
    number.Format("%u", event->GetRecordNumber());
    CString id;
    id.Format("0x%08x", event->GetEventId());
    return Add(info, 0, "\r\n*Event Header*", "") && Add(info, 16, "Record Number", number) &&
           Add(info, 128, "Source", "  " + event->GetSourceName() + "  ") && Add(info, 32, "Event Id", id) &&
           Add(info, 240, "Group", "") && Add(info, 176, "", "0000: de ad be ef") &&
           Add(info, 177, "", "0004: 01 02 03 04") && Add(info, 192, "", "A test event.\r\n") &&
           Add(info, 178, "", "0008: 05 06") && Add(info, 256, "", "") && Add(info, 208, "", "free text line") &&
           Add(info, 224, "Framed Heading", "");
}

MARLET_TEST_RULES_EXPORT int EnumerateFunctions(CStringList* names)
{
    names->AddTail("TranslateHeader");
    return 1;
}
