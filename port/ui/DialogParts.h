// What dialogs and property sheets share inside the layer: dialog units and the owner of a new dialog.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>

class CWnd;
class QWidget;

// Dialog units: x in quarters of the average width of the letters, y in eighths of the font height.
struct DialogUnits {
    double bx;
    double by;
    explicit DialogUnits(const QFont& font)
    {
        QFontMetrics metrics(font);
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        bx = metrics.horizontalAdvance(letters) / 52.0;
        by = metrics.height();
    }
    int X(int units) const { return static_cast<int>(units * bx / 4 + 0.5); }
    int Y(int units) const { return static_cast<int>(units * by / 8 + 0.5); }
};

// The window a dialog of parent belongs to: the parent's top-level window, else the main frame's.
QWidget* DialogOwnerWidget(CWnd* parent);
