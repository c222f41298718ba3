// Reads every text of an event's fields, analysis fields and keys, so that a text that runs past its
// allocation is seen by the sanitizer.
#pragma once

#include "fuzz/support/Require.h"
#include "port/afx/CString.h"
#include "port/afx/Position.h"
#include "port/translation/EvtInfo.h"
#include "port/translation/Field.h"

namespace fuzzcheck {

inline void TouchText(const CString& text)
{
    Touch(static_cast<LPCTSTR>(text), text.GetLength());
}

inline void TouchFields(const CEvtInfo& info)
{
    POSITION position = nullptr;
    CField* field = nullptr;
    CString text;
    CString label;
    CField::OUTFORMAT format = CField::TEXT;
    for (info.GetFirstFieldPosition(position); info.GetField(field, position);) {
        field->GetTrans(text, format, label);
        TouchText(text);
        TouchText(label);
        TouchText(field->GetName());
    }
    for (info.GetFirstAnalysisFieldPosition(position); info.GetAnalysisField(field, position);) {
        TouchText(field->GetStringValue());
        TouchText(field->GetName());
    }
    CString key;
    for (info.GetFirstKeyPosition(position); info.GetKey(key, position);)
        TouchText(key);
}

}  // namespace fuzzcheck
