#include "rules/toolkit/kit/RuleKit.h"

#include <utility>

int AddHeadingLine(CEvtInfo& info, UINT label, WORD instance)
{
    return AddILV(info, label, FID_PLAIN, instance, CString(), CString(), CField::TEXT);
}

int AddFreeText(CEvtInfo& info, CString text, WORD instance)
{
    return AddILV(info, 0, FID_FREE_TEXT, instance, std::move(text), CString(), CField::TEXT);
}

CString LoadText(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

CString JoinedText(const CString& first, const CString& second)
{
    CString line(static_cast<LPCTSTR>(first));
    line += ' ';
    line += static_cast<LPCTSTR>(second);
    return line;
}
