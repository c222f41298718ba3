// A child class chosen from a table row: the row holds a builder that lays that class over a field.
#pragma once

#include "layvex/framework/Layvex.h"

using ChildBuilder = Layvex* (*)(DataField* field, Layvex* parent);

template <class MapClass>
Layvex* Child(DataField* field, Layvex* parent)
{
    return NewChildMap<MapClass>(field, parent);
}
