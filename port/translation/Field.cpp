#include "port/translation/Field.h"

#include "port/afx/SmallBlocks.h"

#include <utility>

namespace {

// Writes the value in decimal, as "%I64u" (or with its sign "%I64d") does, at the end of buffer and
// returns where it starts: a translation shows tens of thousands of such values, and the printf engine
// costs ten times as much.
const char* Decimal(char (&buffer)[22], ULONGLONG magnitude, bool negative)
{
    char* p = buffer + sizeof buffer - 1;
    *p = '\0';
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        *--p = '-';
    return p;
}

}  // namespace

CField::CField(DWORD id, VALUEKIND kind, int width, ULONGLONG value, CString&& label, CString&& name)
    : m_dwId(id),
      m_eKind(kind),
      m_nWidth(width),
      m_ullValue(value),
      m_strLabel(std::move(label)),
      m_strName(std::move(name))
{
}

CField::CField(DWORD id, BYTE value, CString label, CString name)
    : CField(id, KIND_UNSIGNED, 1, value, std::move(label), std::move(name))
{
}

CField::CField(DWORD id, WORD value, CString label, CString name)
    : CField(id, KIND_UNSIGNED, 2, value, std::move(label), std::move(name))
{
}

CField::CField(DWORD id, int value, CString label, CString name)
    : CField(
          id, KIND_SIGNED, 4, static_cast<ULONGLONG>(static_cast<LONGLONG>(value)), std::move(label), std::move(name))
{
}

CField::CField(DWORD id, DWORD value, CString label, CString name)
    : CField(id, KIND_UNSIGNED, 4, value, std::move(label), std::move(name))
{
}

CField::CField(DWORD id, ULONGLONG value, CString label, CString name)
    : CField(id, KIND_UNSIGNED, 8, value, std::move(label), std::move(name))
{
}

// Most fields of a translation are strings: their texts are taken straight into place.
CField::CField(DWORD id, CString value, CString label, CString name)
    : m_dwId(id),
      m_eKind(KIND_STRING),
      m_nWidth(0),
      m_strValue(std::move(value)),
      m_strLabel(std::move(label)),
      m_strName(std::move(name))
{
}

CField::CField(DWORD id, CTime value, CString label, CString name)
    : CField(id, KIND_TIME, 8, 0, std::move(label), std::move(name))
{
    m_tmValue = value;
}

CField::~CField() = default;

void* CField::operator new(std::size_t size)
{
    return smallblocks::Allocate(size);
}

void CField::operator delete(void* block, std::size_t size) noexcept
{
    smallblocks::Free(block, size);
}

void CField::SetTrans(CString text, OUTFORMAT format, CString label)
{
    m_strText = std::move(text);
    m_eFormat = format;
    m_strLabel = std::move(label);
    m_bHasText = TRUE;
}

void CField::GetTrans(CString& text, OUTFORMAT& format, CString& label) const
{
    if (m_bHasText) {
        text = m_strText;
    } else {
        ValueText(text);
    }
    format = m_eFormat;
    label = m_strLabel;
}

const CString& CField::GetTransText(CString& scratch) const
{
    if (m_bHasText)
        return m_strText;
    if (m_eKind == KIND_STRING)
        return m_strValue;
    ValueText(scratch);
    return scratch;
}

// A field without a text of its own reads as its value: strings as they stand, integers in decimal,
// times in the local date and time form.
void CField::ValueText(CString& text) const
{
    char buffer[22];
    switch (m_eKind) {
    case KIND_STRING:
        text = m_strValue;
        break;
    case KIND_SIGNED: {
        const bool negative = static_cast<LONGLONG>(m_ullValue) < 0;
        text = Decimal(buffer, negative ? 0 - m_ullValue : m_ullValue, negative);
        break;
    }
    case KIND_UNSIGNED:
        text = Decimal(buffer, m_ullValue, false);
        break;
    case KIND_TIME:
        text = m_tmValue.Format("%c");
        break;
    }
}
