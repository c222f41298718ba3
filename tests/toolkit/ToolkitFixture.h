// Helpers of the toolkit tests: a translator map of Ambrith's translators, NT records from their parts,
// and the fields of a CEvtInfo as plain values that tests compare.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/translation/EvtStruct.h"
#include "port/translation/Trans.h"
#include "rules/toolkit/Ambrith.h"
#include "tests/support/evt/EvtFixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace toolkit_test {

struct FieldView {
    DWORD id = 0;
    std::string label;
    std::string text;   // GetTrans's text
    std::string name;   // analysis name
    std::string value;  // a string value
    ULONGLONG number = 0;
    int width = 0;
    CField::VALUEKIND kind = CField::KIND_UNSIGNED;
    DWORD outputs = 0;
};

inline FieldView View(const CField& field)
{
    FieldView view;
    CString text, label;
    CField::OUTFORMAT format;
    field.GetTrans(text, format, label);
    view.id = field.GetId();
    view.label = static_cast<const char*>(field.GetLabel());
    view.text = static_cast<const char*>(text);
    view.name = static_cast<const char*>(field.GetName());
    view.value = static_cast<const char*>(field.GetStringValue());
    view.number = field.GetValue();
    view.width = field.GetValueWidth();
    view.kind = field.GetValueKind();
    view.outputs = field.GetOutput();
    return view;
}

inline std::vector<FieldView> DisplayFields(const CEvtInfo& info)
{
    std::vector<FieldView> views;
    POSITION position = nullptr;
    CField* field = nullptr;
    for (info.GetFirstFieldPosition(position); info.GetField(field, position);)
        views.push_back(View(*field));
    return views;
}

inline std::vector<FieldView> AnalysisFields(const CEvtInfo& info)
{
    std::vector<FieldView> views;
    POSITION position = nullptr;
    CField* field = nullptr;
    for (info.GetFirstAnalysisFieldPosition(position); info.GetAnalysisField(field, position);)
        views.push_back(View(*field));
    return views;
}

inline std::vector<std::string> MatchKeys(const CEvtInfo& info)
{
    std::vector<std::string> keys;
    POSITION position = nullptr;
    CString key;
    for (info.GetFirstKeyPosition(position); info.GetKey(key, position);)
        keys.push_back(static_cast<const char*>(key));
    return keys;
}

// The values of the free-text lines (id 208), in order.
inline std::vector<std::string> TextLines(const std::vector<FieldView>& fields)
{
    std::vector<std::string> lines;
    for (const FieldView& f : fields)
        if (f.id == FID_FREE_TEXT)
            lines.push_back(f.value);
    return lines;
}

inline int CountId(const std::vector<FieldView>& fields, DWORD id)
{
    int n = 0;
    for (const FieldView& f : fields)
        n += f.id == id ? 1 : 0;
    return n;
}

inline const FieldView* FindId(const std::vector<FieldView>& fields, DWORD id)
{
    for (const FieldView& f : fields)
        if (f.id == id)
            return &f;
    return nullptr;
}

// A map of the translators Ambrith lists, as the translation library builds it.
class AmbrithMap {
public:
    AmbrithMap()
    {
        Add("TranslateHeader", reinterpret_cast<void*>(&TranslateHeader));
        Add("TranslateHexDump", reinterpret_cast<void*>(&TranslateHexDump));
        Add("TranslateStringDump", reinterpret_cast<void*>(&TranslateStringDump));
        Add("TranslateUncorrectableError", reinterpret_cast<void*>(&TranslateUncorrectableError));
        Add("TranslateCorrectableError", reinterpret_cast<void*>(&TranslateCorrectableError));
    }
    void Add(const char* name, void* address) { map.SetAt(name, address); }
    void Remove(const char* name) { map.RemoveKey(name); }
    CTranslatorMap* Map() { return &map; }
    CTranslatorMap map;
};

inline void PutDword(evtfixture::Bytes& b, std::size_t at, DWORD v)
{
    std::memcpy(b.data() + at, &v, 4);
}
inline void PutQword(evtfixture::Bytes& b, std::size_t at, ULONGLONG v)
{
    std::memcpy(b.data() + at, &v, 8);
}

// An 8-bit record of the source with the data.
inline evtfixture::Bytes Record(const std::string& source,
                                const evtfixture::Bytes& data,
                                WORD category = 0,
                                DWORD eventId = 0x40001000,
                                WORD type = EVENTLOG_ERROR_TYPE)
{
    evtfixture::RecordBlueprint blueprint;
    blueprint.number = 7;
    blueprint.timeGenerated = 900000000;
    blueprint.timeWritten = 900000001;
    blueprint.eventId = eventId;
    blueprint.type = type;
    blueprint.category = category;
    blueprint.source = source;
    blueprint.computer = "SERVER7";
    blueprint.strings = {"disk", "failed"};
    blueprint.data = data;
    blueprint.utf16 = false;
    return evtfixture::BuildRecord(blueprint);
}

inline CEvtStruct Event(const evtfixture::Bytes& record)
{
    return CEvtStruct(reinterpret_cast<const EVENTLOGRECORD*>(record.data()), static_cast<DWORD>(record.size()));
}

}  // namespace toolkit_test
