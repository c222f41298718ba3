# The fuzz build: every library the fuzz targets link is instrumented for coverage-guided fuzzing, on top
# of the address and undefined-behaviour sanitizers; the targets themselves link libFuzzer.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT CMAKE_C_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "SORVIK_FUZZ needs clang (CC=clang CXX=clang++): libFuzzer is part of clang")
endif()
if(NOT SORVIK_SANITIZE)
  message(FATAL_ERROR "SORVIK_FUZZ needs SORVIK_SANITIZE=ON: findings are told by the sanitizers")
endif()
add_compile_options(-fsanitize=fuzzer-no-link)
