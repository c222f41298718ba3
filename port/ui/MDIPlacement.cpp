/*
 * Computes a child's place from the style's title bar height and the viewport's size.
 */
#include "port/ui/MDIPlacement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <algorithm>

QRect StaggeredChildRect(const QMdiArea& area, const QMdiSubWindow& window, int before)
{
    QStyleOptionTitleBar option;
    option.initFrom(&window);
    option.titleBarFlags = window.windowFlags();
    const int step = std::max(1, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &window));
    const QSize room = area.viewport()->size();
    // With step 30 and room 900 by 600: min(6, 15) = 6 steps, size 720 by 420; before = 7 starts
    // again at 0.
    const int steps = std::max(0, std::min(room.height() / (3 * step), room.width() / (2 * step)));
    const int offset = step * (std::max(0, before) % (steps + 1));
    return {offset, offset, std::max(1, room.width() - steps * step), std::max(1, room.height() - steps * step)};
}
