// Builds a platform map over test bytes and reads it back: its field ids, its lines, a field's place.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "layvex/framework/Layvex.h"
#include "layvex/platform/PlatformMaps.h"
#include "tests/layvex/support/LineText.h"

namespace mapprobe {

// A top-level map of the class of `mapId` over the bytes (which outlive it).
inline std::unique_ptr<Layvex> Build(WORD mapId, std::vector<BYTE>& bytes)
{
    return std::unique_ptr<Layvex>(NewPlatformMap(mapId, bytes.data(), static_cast<DWORD>(bytes.size())));
}

// The ids of the map's own fields in field order, pseudo fields left out.
inline std::vector<WORD> FieldIds(Layvex& map)
{
    std::vector<WORD> ids;
    for (DataList* node = map.GetFieldList(); node; node = node->next)
        if (!(node->field->GetFlags() & DF_PSEUDO))
            ids.push_back(node->field->GetID());
    return ids;
}

// The bytes of pad fields the map holds.
inline DWORD PadBytes(Layvex& map)
{
    DWORD pad = 0;
    for (DataList* node = map.GetFieldList(); node; node = node->next)
        if (node->field->GetID() == PAD_FIELD_ID)
            pad += node->field->GetSize();
    return pad;
}

inline std::string Lines(Layvex& map)
{
    return OwnedLines(map.Translate(nullptr)).Text();
}

// The child map of field `id`, or null.
inline Layvex* Child(Layvex& map, WORD id)
{
    DataField* field = map.GetField(id);
    return field ? field->GetMap() : nullptr;
}

}  // namespace mapprobe
