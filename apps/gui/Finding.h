// CFinding: one finding of an analysis, the texts of one report instance of the engine. Fields are read
// and written by number; the list and tree texts are what the clipboard, drag, text windows and
// printing show of it.
#pragma once

#include "port/afx/CString.h"
#include "port/afx/Object.h"

class CArchive;

class CFinding : public CObject {
    DECLARE_SERIAL(CFinding)
public:
    enum Field : int {
        Derivation = 1,
        EntityType = 2,
        EntityName = 3,
        BriefDescription = 4,
        FullDescription = 5,
        Reference = 6,
        Category = 7,
        TheoryID = 8,
    };

    CFinding();
    ~CFinding() override;

    // Fields 1-5 and 8; an empty string for any other number.
    CString GetField(int field) const;
    // Fields 6 and 7; -1 for any other number.
    int GetValue(int field) const;
    void SetField(int field, const CString& value);
    void SetValue(int field, int value);
    // A report slot by its exact name; a slot of any other name is ignored.
    void SetSlot(const CString& slot, const CString& value);

    // Lines ending in CR LF, every LF of TheoryID and FullDescription made CR LF.
    CString GetListText() const;
    CString GetTreeText() const;

    // Brief description, derivation, entity name and type, full description, reference, category:
    // the callout number is not archived.
    void Serialize(CArchive& ar) override;

private:
    CString m_strDerivation;
    CString m_strEntityType;
    CString m_strEntityName;
    CString m_strBriefDescription;
    CString m_strFullDescription;
    int m_nReference = 0;
    int m_nCategory = 0;
    CString m_strTheoryID;
};

// Several findings' texts are joined with one CR LF between consecutive texts.
void AppendFindingText(CString& joined, const CString& text);
// Puts findings' text on the clipboard as plain text; an empty text puts nothing.
void CopyFindingText(const CString& text);
