// The callers' watch flags as engine watch items, dribble output and the debug fact.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

constexpr std::uint32_t kWatchAll = 0x10;
constexpr std::uint32_t kWatchDribble = 0x8000;
constexpr std::uint32_t kWatchKrsDebug = 0x10000;
constexpr const char* kDribbleFile = "dribble.out";

// Applies the flags and prints the watch status listing to "wtrace".
void SetWatches(std::uint32_t flags);
std::string WatchStatusListing();

}  // namespace engine
