/*
 * Turns one word of flags into engine watch items, the dribble file and the session's debug fact,
 * then prints the resulting state. One table pairs flag bits with item names and serves both the
 * setting and the listing. The "all" flag, dribble and debug are handled outside the table.
 */
#include "orvel/engine/WatchSettings.h"

#include "orvel/engine/Engine.h"
#include "orvel/engine/EngineReport.h"
#include "orvel/engine/EngineSession.h"

namespace engine {
namespace {

struct WatchItem {
    std::uint32_t bit;
    const char* name;
};
// Listing order; bit 4 ("all") is applied on its own.
constexpr WatchItem kItems[] = {
    {0x1, "facts"},
    {0x2, "activations"},
    {0x4, "rules"},
    {0x8, "compilations"},
    {0x20, "focus"},
    {0x40, "statistics"},
    {0x80, "globals"},
    {0x100, "deffunctions"},
    {0x200, "instances"},
    {0x400, "slots"},
    {0x800, "messages"},
    {0x1000, "message-handlers"},
    {0x2000, "generic-functions"},
    {0x4000, "methods"},
};

constexpr std::size_t kValueColumn = 21;

// Pads the label to column 21 with dots at odd positions, so they line up from row to row. "
// facts" is 6 long: position 6 stays blank, dots fall on 7, 9 and so on to 19, and ON starts at
// 21. The second condition keeps a blank right after labels of even length.
std::string statusLine(const std::string& label, bool on)
{
    std::string line = " " + label;
    for (std::size_t p = line.size(); p < kValueColumn; ++p)
        line += (p % 2 == 1 && p > label.size() + 1) ? '.' : ' ';
    return line + (on ? "ON\n" : "off\n");
}

}  // namespace

std::string WatchStatusListing()
{
    std::string out = "----- Watch Status -----\n";
    for (const WatchItem& item : kItems)
        out += statusLine(item.name, GetWatchItem(item.name) == 1);
    out += statusLine("dribble", DribbleActive());
    // Compares with the exact text that SetWatches stores, so the two must change together.
    out += statusLine("krs debug", Session().debugFact != "(KRS DEBUG OFF)");
    return out + "------------------------\n";
}

void SetWatches(std::uint32_t flags)
{
    std::lock_guard<std::recursive_mutex> lk(EngineMutex());
    if (flags & kWatchAll) {
        Watch("all");
    } else {
        // The flags are the whole setting, not an addition: 0x5 turns facts and rules on and the
        // other items off.
        for (const WatchItem& item : kItems)
            (flags & item.bit) ? Watch(item.name) : Unwatch(item.name);
    }
    if (flags & kWatchDribble) {
        if (!DribbleOn(kDribbleFile))
            Report("SetWatches", "DribbleOn failure", kDribbleFile);
    } else if (DribbleActive() && !DribbleOff()) {
        Report("SetWatches", "DribbleOff failure");
    }
    Session().debugFact = (flags & kWatchKrsDebug) ? "(KRS DEBUG ON)" : "(KRS DEBUG OFF)";
    // Printed last, so that the listing shows the new state.
    PrintRouter("wtrace", WatchStatusListing().c_str());
}

}  // namespace engine
