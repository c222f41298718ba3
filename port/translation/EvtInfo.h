// CEvtInfo: the result of translating one event: its display fields and analysis fields in the order
// added, its match keys and its analysis class. It owns its fields.
#pragma once

#include "port/afx/CString.h"
#include "port/afx/Lists.h"
#include "port/afx/Position.h"
#include "port/translation/Field.h"
#include "port/translation/TranslationApi.h"
#include "port/win32/WinTypes.h"

class TRANSLATION_API CEvtInfo {
public:
    CEvtInfo();
    virtual ~CEvtInfo();
    CEvtInfo(const CEvtInfo&) = delete;
    CEvtInfo& operator=(const CEvtInfo&) = delete;

    // Append a field and take it over, also when it cannot be added (it is then deleted); nonzero when
    // added. A null field is refused.
    int AddField(CField* field);
    int AddAnalysisField(CField* field);
    // Appends one match key; nonzero when added.
    int AddMatchKey(CString key);

    // Walks in the order added. GetFirst... sets position to the first entry; each Get... delivers the entry
    // at position and moves on. Both return 0 when there is nothing (more) to deliver.
    int GetFirstFieldPosition(POSITION& position) const;
    int GetField(CField*& field, POSITION& position) const;
    int GetFirstAnalysisFieldPosition(POSITION& position) const;
    int GetAnalysisField(CField*& field, POSITION& position) const;
    int GetFirstKeyPosition(POSITION& position) const;
    int GetKey(CString& key, POSITION& position) const;

    int GetMatchKeyCount() const { return m_MatchKeys.GetCount(); }
    void SetOrvelClass(CString orvelClass) { m_strOrvelClass = orvelClass; }
    CString GetOrvelClass() const { return m_strOrvelClass; }

private:
    CPtrList m_Fields;
    CPtrList m_AnalysisFields;
    CStringList m_MatchKeys;
    CString m_strOrvelClass;
};
