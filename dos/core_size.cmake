# Writes the real-mode size of the core and bindings: text and data (rodata and bss included by
# `size`, Berkeley format) summed over their objects.
string(REPLACE "|" ";" objects "${OBJECTS}")
execute_process(COMMAND ${SIZE} -t ${objects} OUTPUT_VARIABLE table RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "size failed on the real-mode objects")
endif()
string(REGEX MATCH "[ \t]*([0-9]+)[ \t]+([0-9]+)[ \t]+([0-9]+)[ \t]+[0-9]+[ \t]+[0-9a-f]+[ \t]+\\(TOTALS\\)"
  totals "${table}")
set(report "real-mode core and bindings: text ${CMAKE_MATCH_1} bytes, data ${CMAKE_MATCH_2} bytes, bss ${CMAKE_MATCH_3} bytes\n")
file(WRITE ${OUTPUT} "${table}${report}")
