// What the benchmarks of whole error-service events share: NT records of the error service that carry an
// OS error-log header and its entry, and one measured pass of CTrans::Translate over them.
#pragma once

#include "tests/support/evt/EvtFixture.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace benchevents {

// count records of a Kestral system (hardware type 12) of that class and subtype, each holding entry
// after its header, numbered and timed one after the other.
std::vector<evtfixture::Bytes> ErrorServiceRecords(
    WORD major, WORD minor, DWORD subtype, const evtfixture::Bytes& entry, int count);

// Translates every record in each iteration; reports events and lines per second, lines per event, the
// events that fell back to the hex dump (none, or the figure is not of translations) and the rule
// libraries loaded.
void MeasureTranslations(benchmark::State& state, const std::vector<evtfixture::Bytes>& records);

}  // namespace benchevents
