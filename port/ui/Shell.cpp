/*
 * Turns two requests to the desktop into Qt calls; the icon is set only once an application object
 * exists, which QPixmap needs.
 */
#include "port/ui/Shell.h"

#include "port/ui/QtText.h"

#include <QApplication>
#include <QDesktopServices>
#include <QIcon>
#include <QPixmap>
#include <QUrl>

BOOL ShellOpenDocument(LPCTSTR path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path))) ? TRUE : FALSE;
}

void SetApplicationIcon(const char* const* xpm)
{
    if (QCoreApplication::instance() != nullptr && xpm != nullptr)
        QApplication::setWindowIcon(QIcon(QPixmap(xpm)));
}
