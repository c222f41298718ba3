// Where MDI children go, as at home: a new child and each child of a cascade take a step of one title
// bar's height down and right per child before it, and all have the one size that leaves room for the
// steps inside the area. The steps start again at the top left once they would take more than a third
// of the area's height or half its width, so no child is ever smaller than half the area either way.
// (Inside the layer only.)
#pragma once

#include <QRect>

class QMdiArea;
class QMdiSubWindow;

// The rectangle, in the area's viewport, of the child with this many children placed before it.
QRect StaggeredChildRect(const QMdiArea& area, const QMdiSubWindow& window, int before);
