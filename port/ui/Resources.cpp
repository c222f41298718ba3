/*
 * Keeps menus, key tables and toolbars in three separate locked maps, so one id can name an entry
 * of each kind.
 */
#include "port/ui/Resources.h"

#include <map>
#include <mutex>

namespace {

template <class T>
struct Table {
    // Guards the map only; callers read the returned elements after the lock is released.
    std::mutex lock;
    // Spans point at the registrant's arrays without copying them, so those arrays must outlive
    // every lookup.
    std::map<UINT, std::span<const T>> entries;

    void Put(UINT id, std::span<const T> value)
    {
        std::lock_guard<std::mutex> guard(lock);
        entries[id] = value;
    }
    std::span<const T> Get(UINT id)
    {
        std::lock_guard<std::mutex> guard(lock);
        auto it = entries.find(id);
        // An unknown id gives an empty span, just like a resource registered with no elements.
        return it != entries.end() ? it->second : std::span<const T>();
    }
};

Table<MenuLine>& Menus()
{
    static Table<MenuLine> table;
    return table;
}
Table<ACCEL>& Keys()
{
    static Table<ACCEL> table;
    return table;
}
Table<ToolBarButton>& ToolBars()
{
    static Table<ToolBarButton> table;
    return table;
}

}  // namespace

void RegisterMenuResource(UINT id, std::span<const MenuLine> lines)
{
    Menus().Put(id, lines);
}
void RegisterAcceleratorResource(UINT id, std::span<const ACCEL> keys)
{
    Keys().Put(id, keys);
}
void RegisterToolBarResource(UINT id, std::span<const ToolBarButton> buttons)
{
    ToolBars().Put(id, buttons);
}
std::span<const MenuLine> FindMenuResource(UINT id)
{
    return Menus().Get(id);
}
std::span<const ACCEL> FindAcceleratorResource(UINT id)
{
    return Keys().Get(id);
}
std::span<const ToolBarButton> FindToolBarResource(UINT id)
{
    return ToolBars().Get(id);
}
