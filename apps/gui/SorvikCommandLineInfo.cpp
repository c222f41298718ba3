/*
 * Picks the program's own switches out of the arguments, one per call, and leaves the rest to the
 * class library; m_bPathExpected carries over from a switch to the argument after it.
 */
#include "apps/gui/SorvikCommandLineInfo.h"

void CSorvikCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last)
{
    if (m_bPathExpected) {
        // Taken as the path whatever it looks like, a switch's word included.
        m_bPathExpected = false;
        m_RuleSetPaths.push_back(param);
        return;
    }
    if (flag) {
        CString word = param;
        word.MakeLower();
        if (word == "ks" || word == "ksr") {
            if (word == "ksr")
                m_bReplaceAll = true;
            // Each switch takes one path: in "/ks a b", a is taken and b goes to the class
            // library. As the last argument it awaits none.
            m_bPathExpected = !last;
            return;
        }
        if (word == "setpath") {
            m_bSetPath = true;
            return;
        }
        if (word == "cplapplet") {
            m_bApplet = true;
            return;
        }
    }
    CCommandLineInfo::ParseParam(param, flag, last);
}
