/*
 * Holds the texts and numbers of one finding, renders them for display and archives them. Values
 * arrive by field number through SetField and SetValue, or by slot name through SetSlot, which
 * looks up the number and passes it to SetField. GetListText and GetTreeText build labelled lines
 * from string resources between separators. Callers can join several such texts with
 * AppendFindingText and hand the result to CopyFindingText.
 */
#include "apps/gui/Finding.h"

#include "apps/gui/Resource.h"
#include "port/afx/Archive.h"
#include "port/ui/Clipboard.h"

#include <cstring>

IMPLEMENT_SERIAL(CFinding, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

// Derivation, reference and category have no slot here, so they can only be set by number or by
// loading.
const struct {
    const char* slot;
    int field;
} kSlots[] = {
    {"EntityType", CFinding::EntityType},
    {"EntityName", CFinding::EntityName},
    {"BriefDescription", CFinding::BriefDescription},
    {"FullDescription", CFinding::FullDescription},
    {"TheoryID", CFinding::TheoryID},
};

// Expects bare LF line ends: a CR LF already in the text would become CR CR LF.
CString WithCrLf(CString text)
{
    text.Replace("\n", "\r\n");
    return text;
}

CString ResourceText(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

void AppendLine(CString& text, UINT labelId, const CString& value)
{
    text += ResourceText(labelId) + ":  " + value + "\r\n";
}

}  // namespace

CFinding::CFinding() = default;
CFinding::~CFinding() = default;

CString CFinding::GetField(int field) const
{
    switch (field) {
    case Derivation:
        return m_strDerivation;
    case EntityType:
        return m_strEntityType;
    case EntityName:
        return m_strEntityName;
    case BriefDescription:
        return m_strBriefDescription;
    case FullDescription:
        return m_strFullDescription;
    case TheoryID:
        return m_strTheoryID;
    default:
        return CString();
    }
}

// A result of -1 does not prove an unknown field, since SetValue stores any number, -1 included.
int CFinding::GetValue(int field) const
{
    if (field == Reference)
        return m_nReference;
    if (field == Category)
        return m_nCategory;
    return -1;
}

// Numbers without a text field, among them Reference and Category, are ignored without a report.
void CFinding::SetField(int field, const CString& value)
{
    switch (field) {
    case Derivation:
        m_strDerivation = value;
        break;
    case EntityType:
        m_strEntityType = value;
        break;
    case EntityName:
        m_strEntityName = value;
        break;
    case BriefDescription:
        m_strBriefDescription = value;
        break;
    case FullDescription:
        m_strFullDescription = value;
        break;
    case TheoryID:
        m_strTheoryID = value;
        break;
    default:
        break;
    }
}

void CFinding::SetValue(int field, int value)
{
    if (field == Reference)
        m_nReference = value;
    else if (field == Category)
        m_nCategory = value;
}

void CFinding::SetSlot(const CString& slot, const CString& value)
{
    for (const auto& entry : kSlots) {
        if (std::strcmp(slot, entry.slot) == 0) {
            SetField(entry.field, value);
            return;
        }
    }
}

CString CFinding::GetListText() const
{
    const CString separator = ResourceText(IDS_TRANS_SEPARATOR);
    CString text = "\r\n" + separator + "\r\n";
    AppendLine(text, IDS_FINDING_CALLOUT, WithCrLf(m_strTheoryID));
    // The five field labels are consecutive string resources from IDS_FINDING_DERIVATION on, in
    // the order of fields 1 to 5, so offset 4 is the full description. Renumbering them would put
    // wrong labels on the lines.
    AppendLine(text, IDS_FINDING_DERIVATION + 4, WithCrLf(m_strFullDescription));
    return text + separator + "\r\n";
}

CString CFinding::GetTreeText() const
{
    const CString separator = ResourceText(IDS_TRANS_SEPARATOR);
    CString text = "\r\n" + separator + "\r\n";
    AppendLine(text, IDS_FINDING_DERIVATION, m_strDerivation);
    AppendLine(text, IDS_FINDING_DERIVATION + 1, m_strEntityType);
    AppendLine(text, IDS_FINDING_DERIVATION + 2, m_strEntityName);
    AppendLine(text, IDS_FINDING_DERIVATION + 3, m_strBriefDescription);
    AppendLine(text, IDS_FINDING_DERIVATION + 4, WithCrLf(m_strFullDescription));
    return text + "\r\n" + separator + "\r\n";
}

void CFinding::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strBriefDescription << m_strDerivation << m_strEntityName << m_strEntityType << m_strFullDescription
           << m_nReference << m_nCategory;
        return;
    }
    // Nothing in the stream names a field, so this order must match the writing order exactly.
    ar >> m_strBriefDescription >> m_strDerivation >> m_strEntityName >> m_strEntityType >> m_strFullDescription >>
        m_nReference >> m_nCategory;
    // Loading into a finding already in use would otherwise leave the old number beside the new
    // texts.
    m_strTheoryID.Empty();
}

void AppendFindingText(CString& joined, const CString& text)
{
    // The test is on what is joined so far: an empty text at the start causes no line break, but
    // one added later still does.
    if (!joined.IsEmpty())
        joined += "\r\n";
    joined += text;
}

void CopyFindingText(const CString& text)
{
    // Returning before a source is made leaves the present clipboard contents alone.
    if (text.IsEmpty())
        return;
    auto* source = new COleDataSource;
    source->CacheText(text);
    source->SetClipboard();
}
