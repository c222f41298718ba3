// AddILV: one display field from a label id, a field id, an instance and a value of one of six kinds.
#include "rules/toolkit/AmbrithInternal.h"

#include <utility>

namespace {

// String labelId of the current resource module; formatted with the instance when it holds a '%'.
CString LoadLabel(UINT labelId, DWORD instance)
{
    CString label;
    if (labelId == 0)
        return label;
    label.LoadString(labelId);
    if (label.Find('%') >= 0) {
        const CString format(label);
        label.Format(static_cast<const char*>(format), instance);
    }
    return label;
}

// The printf forms and widths of the numeric kinds: hexadecimal, decimal, octal.
struct NumberForms {
    const char* hex;
    int hexWidth;
    const char* decimal;
    const char* octal;
    int octalWidth;
};
constexpr NumberForms k32Bit{"%#*x", 8, "%d", "%#*o", 12};
constexpr NumberForms k16Bit{"%#*x", 4, "%d", "%#*o", 6};
constexpr NumberForms k64Bit{"%#*I64x", 16, "%I64d", "%#*I64o", 24};

template <class V>
void FormatNumber(CString& text, V value, CField::OUTFORMAT format, const NumberForms& forms)
{
    switch (format) {
    case CField::HEX:
        text.Format(forms.hex, forms.hexWidth, value);
        break;
    case CField::DECIMAL:
        text.Format(forms.decimal, value);
        break;
    case CField::OCTAL:
        text.Format(forms.octal, forms.octalWidth, value);
        break;
    default:
        break;  // other formats make no text
    }
}

// Steps common to every kind; makeText fills an empty text from the value (or leaves it), and
// alwaysSetText stores the text also when it is empty (the time form).
template <class V, class MakeText>
int AddField(CEvtInfo& info,
             UINT labelId,
             DWORD fieldId,
             DWORD instance,
             V value,
             CString text,
             CField::OUTFORMAT format,
             MakeText makeText,
             bool alwaysSetText = false)
{
    CString label = LoadLabel(labelId, instance);
    const DWORD id = fieldId | (instance & 0xF);
    DWORD outputs = 0;
    CString name = LookupName(id, outputs);
    if (format != CField::TEXT && text.IsEmpty())
        makeText(text, value, format);
    // The texts are handed on, not copied: a log of many events adds millions of fields. A field given
    // a text takes the label with it (SetTrans sets the label too).
    const bool setText = alwaysSetText || !text.IsEmpty();
    CField* field = new CField(id, std::move(value), setText ? CString() : std::move(label), std::move(name));
    field->AddOutput(outputs);
    if (setText)
        field->SetTrans(std::move(text), CField::TEXT, std::move(label));
    return info.AddField(field);
}

template <class V>
auto NumberText(const NumberForms& forms)
{
    return [&forms](CString& text, V value, CField::OUTFORMAT format) {
        FormatNumber(text, value, format, forms);
    };
}

auto NoText()
{
    return [](CString&, auto, CField::OUTFORMAT) {
    };
}

}  // namespace

int AddILV(
    CEvtInfo& info, UINT labelId, DWORD fieldId, DWORD instance, CString value, CString text, CField::OUTFORMAT format)
{
    return AddField(info, labelId, fieldId, instance, std::move(value), std::move(text), format, NoText());
}

int AddILV(
    CEvtInfo& info, UINT labelId, DWORD fieldId, DWORD instance, DWORD value, CString text, CField::OUTFORMAT format)
{
    if (value == FIELD_NOT_PRESENT)
        return 1;
    return AddField(
        info, labelId, fieldId, instance, std::move(value), std::move(text), format, NumberText<DWORD>(k32Bit));
}

int AddILV(
    CEvtInfo& info, UINT labelId, DWORD fieldId, DWORD instance, WORD value, CString text, CField::OUTFORMAT format)
{
    return AddField(
        info, labelId, fieldId, instance, std::move(value), std::move(text), format, NumberText<WORD>(k16Bit));
}

int AddILV(
    CEvtInfo& info, UINT labelId, DWORD fieldId, DWORD instance, int value, CString text, CField::OUTFORMAT format)
{
    return AddField(
        info, labelId, fieldId, instance, std::move(value), std::move(text), format, NumberText<int>(k32Bit));
}

int AddILV(CEvtInfo& info,
           UINT labelId,
           DWORD fieldId,
           DWORD instance,
           ULONGLONG value,
           CString text,
           CField::OUTFORMAT format)
{
    return AddField(
        info, labelId, fieldId, instance, std::move(value), std::move(text), format, NumberText<ULONGLONG>(k64Bit));
}

int AddILV(
    CEvtInfo& info, UINT labelId, DWORD fieldId, DWORD instance, CTime value, CString text, CField::OUTFORMAT format)
{
    return AddField(info, labelId, fieldId, instance, std::move(value), std::move(text), format, NoText(), true);
}
