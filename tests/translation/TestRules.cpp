// A rule library of the tests, loaded by the translation library like the real ones: it lists a root
// translator that adds a few fields, a data translator that the root one finds through the translator
// map, and one name that it does not export.
#include "port/afx/Lists.h"
#include "port/afx/Modules.h"
#include "port/translation/Translation.h"

#include <stdexcept>

#define TEST_RULES_EXPORT extern "C" __attribute__((visibility("default")))

constexpr DWORD kThrowingEventId = 0xBAD;

TEST_RULES_EXPORT int Translate_TEST_DATA(void* data, void*, DWORD length, CEvtInfo& info, WORD instance, DWORD)
{
    CString text;
    text.Format("%u data bytes, first %02X", length, length != 0 ? static_cast<const BYTE*>(data)[0] : 0);
    return info.AddField(new CField(176u | instance, text, CString(), CString()));
}

TEST_RULES_EXPORT int TranslateHeader(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD)
{
    auto* event = static_cast<CEvtStruct*>(data);
    if (event->GetEventId() == kThrowingEventId)
        throw std::runtime_error("translator failed");
    auto* recordNumber = new CField(16u | instance, event->GetRecordNumber(), "Record Number", "Record_Number");
    recordNumber->AddOutput(10);
    if (!info.AddField(recordNumber))
        return 0;
    CString lengthText;
    lengthText.Format("record of %u bytes", length);
    if (!info.AddField(new CField(208u | instance, lengthText, CString(), CString())))
        return 0;
    info.SetOrvelClass("clsENT_Errlog");
    info.AddMatchKey("TEST_KEY");
    void* address = nullptr;
    if (translatorMap == nullptr ||
        !static_cast<CTranslatorMap*>(translatorMap)->Lookup("Translate_TEST_DATA", address)) {
        return 0;
    }
    auto translateData = reinterpret_cast<int (*)(void*, void*, DWORD, CEvtInfo&, WORD, DWORD)>(address);
    return translateData(event->GetData(), nullptr, event->GetDataLength(), info, instance, 0);
}

TEST_RULES_EXPORT int Translate_OWN_RESOURCES(void*, void*, DWORD, CEvtInfo&, WORD, DWORD)
{
    return 1;
}

TEST_RULES_EXPORT int EnumerateFunctions(CStringList* names)
{
    names->AddTail("TranslateHeader");
    names->AddTail("Translate_TEST_DATA");
    names->AddTail("Translate_NOT_EXPORTED");
    // Listed only when the loader made this library's string table current for the registration.
    if (AfxGetResourceHandle() == ModuleHandleOf(reinterpret_cast<const void*>(&EnumerateFunctions))) {
        names->AddTail("Translate_OWN_RESOURCES");
    }
    return 1;
}
