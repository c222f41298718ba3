#include "rules/toolkit/kit/FieldDecoder.h"

int AddConditionLines(CEvtInfo& info, ULONGLONG value, std::span<const ConditionLine> rows, WORD instance)
{
    for (const ConditionLine& row : rows) {
        if ((value & row.mask) == row.match && !AddFreeText(info, LoadText(row.text), instance))
            return 0;
    }
    return 1;
}

int AddSubFieldLine(CEvtInfo& info, UINT label, ULONGLONG value, ULONGLONG mask, WORD instance, SubFieldBase base)
{
    int width = 0;
    const ULONGLONG group = bitslam(value, mask, width);
    CString text;
    text.Format(base == SubFieldBase::Hex ? "%s %#*I64x" : "%s %#*I64d",
                static_cast<const char*>(LoadText(label)),
                width,
                group);
    return AddFreeText(info, text, instance);
}
