#include "rules/toolkit/kit/RuleKit.h"

int AddFreeText(CEvtInfo& info, const CString& text, WORD instance)
{
    return AddILV(info, 0, FID_FREE_TEXT, instance, text, CString(), CField::TEXT);
}

CString LoadText(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}
