// POSITION: an opaque place in a list or map; null means past the end.
#pragma once

struct SorvikPosition;
using POSITION = SorvikPosition*;
