// The backup logs of the windowed program's benchmarks, made by make-bench-evt in a process of its own so
// that their making is neither timed nor counted in the benchmark's memory.
#pragma once

#include <string>

// A log of that many records in the test machine's directory, made once.
std::string MakeBenchLog(const std::string& records);
