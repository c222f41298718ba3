// The pictures of an image list, shared by the list and the tree (inside the layer only).
#pragma once

#include "port/ui/ListCtrl.h"

#include <QIcon>

#include <vector>

struct CImageList::Images {
    int cx = 16;
    int cy = 16;
    std::vector<QIcon> icons;

    // The picture of an index; a null icon outside the list.
    QIcon At(int index) const
    {
        return index >= 0 && static_cast<std::size_t>(index) < icons.size() ? icons[static_cast<std::size_t>(index)]
                                                                            : QIcon();
    }
};
