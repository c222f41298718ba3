// CField: one translated field of an event: its id, typed value, display text, label, analysis name and
// output mask. A CEvtInfo owns the fields added to it.
#pragma once

#include "port/afx/CString.h"
#include "port/afx/Time.h"
#include "port/translation/TranslationApi.h"
#include "port/win32/WinTypes.h"

#include <cstddef>

class TRANSLATION_API CField {
public:
    // How a field's text was made from its value; readers ignore it.
    enum OUTFORMAT { HEX = 0, DECIMAL = 1, OCTAL = 2, TEXT = 4 };
    // The kind of the value, as the inference engine reads it.
    enum VALUEKIND { KIND_UNSIGNED = 0, KIND_SIGNED = 1, KIND_STRING = 2, KIND_TIME = 3 };

    // The value's width in bytes follows its type: 1, 2, 4 (int, DWORD), 8 (64-bit and time); a string has 0.
    CField(DWORD id, BYTE value, CString label, CString name);
    CField(DWORD id, WORD value, CString label, CString name);
    CField(DWORD id, int value, CString label, CString name);
    CField(DWORD id, DWORD value, CString label, CString name);
    CField(DWORD id, ULONGLONG value, CString label, CString name);
    CField(DWORD id, CString value, CString label, CString name);
    CField(DWORD id, CTime value, CString label, CString name);
    virtual ~CField();

    // Fields come and go by the hundred for every event: their memory is reused (SmallBlocks.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    // Adds bits to the output mask; TestOutput is true when any bit of mask is set in it.
    void AddOutput(DWORD mask) { m_dwOutput |= mask; }
    BOOL TestOutput(DWORD mask) const { return (m_dwOutput & mask) != 0 ? TRUE : FALSE; }
    DWORD GetOutput() const { return m_dwOutput; }

    // The display text, the format it was made with, and the label (which replaces the field's label).
    void SetTrans(CString text, OUTFORMAT format, CString label);
    // A field that was given no text reads as its value (see ValueText).
    void GetTrans(CString& text, OUTFORMAT& format, CString& label) const;
    // The text GetTrans gives, without a copy: the field's own, or its value written into scratch.
    const CString& GetTransText(CString& scratch) const;

    DWORD GetId() const { return m_dwId; }
    int GetValueWidth() const { return m_nWidth; }
    VALUEKIND GetValueKind() const { return m_eKind; }
    // The integer value (zero-extended; an int value sign-extended), for integer kinds.
    ULONGLONG GetValue() const { return m_ullValue; }
    const CString& GetStringValue() const { return m_strValue; }
    CTime GetTimeValue() const { return m_tmValue; }
    const CString& GetLabel() const { return m_strLabel; }
    const CString& GetName() const { return m_strName; }

private:
    CField(DWORD id, VALUEKIND kind, int width, ULONGLONG value, CString&& label, CString&& name);
    void ValueText(CString& text) const;

    DWORD m_dwId;
    VALUEKIND m_eKind;
    int m_nWidth;
    ULONGLONG m_ullValue = 0;
    CString m_strValue;
    CTime m_tmValue;
    CString m_strLabel;
    CString m_strName;
    CString m_strText;
    OUTFORMAT m_eFormat = TEXT;
    BOOL m_bHasText = FALSE;
    DWORD m_dwOutput = 0;
};
