// CTimeEdit: the analysis page's HH:MM:SS edit. It takes only digits that keep a valid time, each
// overwriting one place; Delete, pastes and the context menu's Paste do nothing, so the text keeps its
// form (the page still checks it before saving).
#pragma once

#include "port/ui/Edit.h"

class CTimeEdit : public CEdit {
    DECLARE_DYNAMIC(CTimeEdit)
public:
    // The text's seconds (the control's own text when none is given).
    int GetTotalSeconds(LPCTSTR text = nullptr) const;

    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnChar(UINT character, UINT repeat, UINT flags) override;
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    void OnPaste() override {}
};
