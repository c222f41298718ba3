// The program's own switches besides the class library's: "ks" and "ksr" with a rule-set path,
// "setpath" and "cplapplet". A switch's word is compared in lower case; the argument after "ks" or
// "ksr" is taken as the path whatever it looks like.
#pragma once

#include "port/afx/CString.h"
#include "port/ui/WinApp.h"

#include <vector>

class CSorvikCommandLineInfo : public CCommandLineInfo {
public:
    void ParseParam(const char* param, BOOL flag, BOOL last) override;

    std::vector<CString> m_RuleSetPaths;
    bool m_bReplaceAll = false;  // "ksr"
    bool m_bSetPath = false;     // "setpath"
    bool m_bApplet = false;      // "cplapplet"

private:
    bool m_bPathExpected = false;
};
