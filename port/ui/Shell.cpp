#include "port/ui/Shell.h"

#include "port/ui/QtText.h"

#include <QDesktopServices>
#include <QUrl>

BOOL ShellOpenDocument(LPCTSTR path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path))) ? TRUE : FALSE;
}
