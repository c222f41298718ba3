// Promises of a reader that the sanitizers cannot see: a broken one stops the fuzzer like a sanitizer
// finding, with the input that broke it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#define FUZZ_REQUIRE(promise) ((promise) ? void(0) : fuzzcheck::Broken(#promise, __FILE__, __LINE__))

namespace fuzzcheck {

[[noreturn]] inline void Broken(const char* promise, const char* file, int line)
{
    std::fprintf(stderr, "==fuzz== broken promise at %s:%d: %s\n", file, line, promise);
    std::abort();
}

// Reads every byte, so that the sanitizer sees a record that runs past its allocation.
inline unsigned Touch(const void* bytes, std::size_t length)
{
    unsigned sum = 0;
    const auto* p = static_cast<const volatile unsigned char*>(bytes);
    for (std::size_t i = 0; i < length; ++i)
        sum += p[i];
    return sum;
}

}  // namespace fuzzcheck
