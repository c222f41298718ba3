// Translated events as instances: one for the event, one for each field meant for analysis.
#include <string>

#include "orvel/EventItems.h"
#include "orvel/Orvel.h"
#include "orvel/engine/EngineInstances.h"
#include "port/translation/EvtInfo.h"

namespace {

std::string textOf(const CString& s)
{
    return static_cast<LPCTSTR>(s);
}

CString upper(CString s)
{
    s.MakeUpper();
    return s;
}

// The display fields first, then the analysis fields; phase tells which list pos is on.
bool nextField(const CEvtInfo& info, int& phase, CField*& field, POSITION& pos)
{
    if (phase == 0) {
        if (info.GetField(field, pos))
            return true;
        if (!info.GetFirstAnalysisFieldPosition(pos))
            return false;
        phase = 1;
    }
    return info.GetAnalysisField(field, pos) != 0;
}

}  // namespace

int Orvel::AddEvent(CEvtInfo& info)
{
    CString orvelClass = info.GetOrvelClass();
    if (info.GetMatchKeyCount() == 0 || orvelClass.IsEmpty() || orvelClass == "UNKNOWN")
        return 1;

    if (m_strEventSource.IsEmpty())  // the first event since the last clean-up
        m_strEventSource = orvel::SourceModuleText().c_str();
    // All keys in one override: of several overrides of one slot the engine keeps the last.
    engine::Value keys = engine::Value::List({});
    CString key;
    POSITION pos = nullptr;
    for (info.GetFirstKeyPosition(pos); info.GetKey(key, pos);)
        keys.items.push_back(engine::Value::String(textOf(key)));

    std::string entry;
    if (!engine::CreateEntry({{"SourceModule", engine::Value::String(textOf(m_strEventSource))}, {"MatchKeys", keys}},
                             textOf(orvelClass),
                             entry))
        return 0;
    if (!info.GetFirstFieldPosition(pos))
        return 0;
    m_nFieldPhase = 0;
    return AddChildren(info, entry.c_str(), pos);
}

int Orvel::AddChildren(CEvtInfo& info, CString parent, POSITION& pos)
{
    CField* field = nullptr;
    while (nextField(info, m_nFieldPhase, field, pos)) {
        if (orvel::IsGroupEnd(*field))
            return 1;
        bool group = orvel::IsGroupStart(*field);
        if (!group && (field->GetName().IsEmpty() || !field->TestOutput(orvel::kEngineOutputs)))
            continue;

        orvel::ItemValue item =
            group ? orvel::ItemValue{"clsITM_Group", orvel::GroupValueOf(*field)} : orvel::ItemOf(*field);
        std::string made;
        engine::CreateEntry(
            {{"SourceModule", engine::Value::String(textOf(m_strEventSource))},
             {"Parent", engine::Value::Instance(textOf(parent))},
             {"Label", engine::Value::String(textOf(upper(group ? field->GetLabel() : field->GetName())))},
             {"Value", item.value}},
            item.className,
            made);  // a failure is reported there; the walk goes on
        // The fields of a group that could not be made stay with the enclosing parent.
        if (group)
            AddChildren(info, made.empty() ? parent : CString(made.c_str()), pos);
    }
    return 1;
}
