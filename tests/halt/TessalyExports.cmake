cmake_policy(SET CMP0057 NEW)
# libTessaly.so calls no other rule library: of the rule libraries it needs Ambrith alone. Its dynamic
# symbols are its exports and the header inlines, none of the decoders it carries (the Pellmont check,
# with Tessaly's namespace added). Run as: cmake -DLIBRARY=path -P TessalyExports.cmake
execute_process(COMMAND readelf -d ${LIBRARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "readelf failed on ${LIBRARY}")
endif()
foreach(library Brannock Pellmont Corriden Dunmarrow Quenby)
  if(dynamic MATCHES "lib${library}\\.so")
    message(SEND_ERROR "libTessaly.so needs lib${library}.so")
  endif()
endforeach()
# Of the plain names, only the translators that the library's interface names.
set(interface
  Translate_DEHALT_ENTRY Translate_DEHALT_QK6_ENTRY Translate_DEH_MEMORY_SUBPKT Translate_DEH_QKIOP_SUBPKT
  Translate_DEHalt_ZV6_Logout_Frame Translate_DEH_QKEP_QK5_SUBPACKET Translate_KESTRAL_DEHALT_FRAME
  Translate_CA_SYS12_DEH_FRAME_HEADER Translate_CA_SYS12_DEH_COMMON Translate_CA_SYS12_DEH_COMMON_LOGOUT
  Translate_CA_SYS12_COMMON_LOGOUT Translate_CA_DEH_SYS12_PALTEMPS Translate_SYS12_DEH_660_CPU_REGS
  Translate_SYS12_DEH_660_SYSTEM_AREA Translate_SYS12_DEH_VLD_EI_REGS Translate_SYS12_DEH_INVLD_EI_REGS
  Translate_SYS12_ZV6_660_670_CPU_REGS Translate_SYS12_QK6_660_670_SYS_REGS Translate_DEH_QKEP_SUBPKT
  Translate_DEH_PCI_SUBPKT Translate_MCK_DEH_QKESR_UNDECODED Translate_MCK_QKESR_DEH_DSOURCE)
execute_process(COMMAND nm -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols)
string(REGEX MATCHALL "Translate_[A-Za-z0-9_]+" translators "${symbols}")
foreach(name IN LISTS translators)
  if(NOT name IN_LIST interface)
    message(SEND_ERROR "libTessaly.so exports ${name}, which its interface does not name")
  endif()
endforeach()
set(PRIVATE_NAMESPACES "3zv6|7kestral|4halt")
include(${CMAKE_CURRENT_LIST_DIR}/../zv6/PellmontExports.cmake)
