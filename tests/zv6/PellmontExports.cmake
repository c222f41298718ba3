# Pellmont exports none of the decoders it carries: no function or object of the namespaces zv6 and kestral,
# and of the plain names only EnumerateFunctions and its translators, so that no two carriers of the same
# decoders share or clash on a symbol. The toolchain's own names (std instantiations of unoptimised
# builds, sanitizer sections) are not ours and pass. Run as: cmake -DLIBRARY=path -P PellmontExports.cmake
execute_process(COMMAND nm -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
set(found_enumerate FALSE)
foreach(line IN LISTS lines)
  string(REGEX MATCH "[^ ]+$" name "${line}")
  if(name STREQUAL "EnumerateFunctions")
    set(found_enumerate TRUE)
  elseif(name MATCHES "^_ZN[KRO]*(3zv6|7kestral)")
    message(SEND_ERROR "libPellmont.so exports the decoder part ${name}")
  elseif(NOT name MATCHES "^(_Z|__|Translate_)")
    message(SEND_ERROR "libPellmont.so exports ${name}")
  endif()
endforeach()
if(NOT found_enumerate)
  message(SEND_ERROR "libPellmont.so does not export EnumerateFunctions")
endif()
