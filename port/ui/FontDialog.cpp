/*
 * Lets the user pick a fixed-pitch font in Qt's dialog, or an installed handler answer in the
 * user's place, and changes the caller's font only when the dialog is accepted.
 */
#include "port/ui/FontDialog.h"

#include "port/ui/QtText.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QWidget>

#include <cmath>

namespace {

FontDialogHandler& Script()
{
    static FontDialogHandler handler;
    return handler;
}

}  // namespace

// Returns the handler it replaces so that a caller can put it back; an empty one brings the dialog
// back.
FontDialogHandler SetFontDialogHandler(FontDialogHandler handler)
{
    FontDialogHandler previous = std::move(Script());
    Script() = std::move(handler);
    return previous;
}

BOOL ChooseFixedFont(CWnd* parent, CTextFont& font)
{
    if (Script())
        return Script()(font);
    QWidget* owner = parent != nullptr ? parent->GetWidget() : nullptr;
    QFont initial = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!font.faceName.IsEmpty() && font.height != 0) {
        initial = QFont(ToQString(font.faceName));
        initial.setPixelSize(static_cast<int>(std::abs(font.height)));
    }
    // Options first: set after the font, the list is not narrowed to fixed pitch.
    QFontDialog dialog(owner);
    dialog.setOptions(QFontDialog::MonospacedFonts);
    dialog.setCurrentFont(initial);
    if (dialog.exec() != QDialog::Accepted)
        return FALSE;
    const QFont chosen = dialog.selectedFont();
    font.faceName = FromQString(chosen.family());
    const double dpi = owner != nullptr ? owner->logicalDpiY() : 96.0;
    // A font set by pixel size has no point size (-1), so points come from the pixels. At 96 dpi,
    // 10 points give 13.33, stored as -13.
    const double points = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : chosen.pixelSize() * 72.0 / dpi;
    font.height = -static_cast<LONG>(std::lround(points * dpi / 72.0));
    return TRUE;
}
