// The layer's two conversions between the program's 8-bit text (Latin-1) and Qt's strings. Characters
// outside Latin-1 become '?'.
#pragma once

#include "port/afx/CString.h"

#include <QString>

inline QString ToQString(LPCTSTR text)
{
    return text != nullptr ? QString::fromLatin1(text) : QString();
}

inline QString ToQString(const char* text, int length)
{
    return QString::fromLatin1(text, length);
}

inline CString FromQString(const QString& text)
{
    QByteArray bytes = text.toLatin1();
    return CString(bytes.constData(), static_cast<int>(bytes.size()));
}
