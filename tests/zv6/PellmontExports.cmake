# Pellmont exports none of the decoders it carries: no function or object of the namespaces zv6 and kestral,
# and of the plain names only EnumerateFunctions and its translators, so that no two carriers of the same
# decoders share or clash on a symbol. The toolchain's own names (std instantiations of unoptimised
# builds, sanitizer sections) are not ours and pass. Run as: cmake -DLIBRARY=path -P PellmontExports.cmake;
# another carrier of the decoders includes it with PRIVATE_NAMESPACES naming its own namespaces as well.
if(NOT DEFINED PRIVATE_NAMESPACES)
  set(PRIVATE_NAMESPACES "3zv6|7kestral")
endif()
get_filename_component(library_name ${LIBRARY} NAME)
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
  elseif(name MATCHES "^_ZN[KRO]*(${PRIVATE_NAMESPACES})")
    message(SEND_ERROR "${library_name} exports the decoder part ${name}")
  elseif(NOT name MATCHES "^(_Z|__|Translate_)")
    message(SEND_ERROR "${library_name} exports ${name}")
  endif()
endforeach()
if(NOT found_enumerate)
  message(SEND_ERROR "${library_name} does not export EnumerateFunctions")
endif()
