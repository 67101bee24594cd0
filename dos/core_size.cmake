# Writes the real-mode size of the core and bindings: text and data (rodata and bss included by
# `size`, Berkeley format) summed over their objects; then what of it PLAYER.COM carries, which
# is that sum less the sections the link dropped (copies of inline functions that several
# objects emit, and code and data that nothing in the program reaches).
string(REPLACE "|" ";" objects "${OBJECTS}")
execute_process(COMMAND ${SIZE} -t ${objects} OUTPUT_VARIABLE table RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "size failed on the real-mode objects")
endif()
string(REGEX MATCH "[ \t]*([0-9]+)[ \t]+([0-9]+)[ \t]+([0-9]+)[ \t]+[0-9]+[ \t]+[0-9a-f]+[ \t]+\\(TOTALS\\)"
  totals "${table}")
set(text ${CMAKE_MATCH_1})
set(data ${CMAKE_MATCH_2})
set(report "real-mode core and bindings: text ${text} bytes, data ${data} bytes, bss ${CMAKE_MATCH_3} bytes\n")

file(READ ${MAP} map)
string(FIND "${map}" "Discarded input sections" first)
string(FIND "${map}" "Memory Configuration" last)
if(first EQUAL -1 OR last EQUAL -1)
  message(FATAL_ERROR "no list of discarded sections in ${MAP}")
endif()
math(EXPR length "${last} - ${first}")
string(SUBSTRING "${map}" ${first} ${length} discarded)
# A long section name stands on a line of its own, its address and size on the next.
string(REGEX REPLACE "\n[ \t]+0x" " 0x" discarded "${discarded}")
string(REGEX MATCHALL "\n \\.(text|rodata|data|init_array)[^ \n]* +0x[0-9a-f]+ +0x[0-9a-f]+ [^\n]+"
  entries "${discarded}")
set(dropped 0)
foreach(entry IN LISTS entries)
  string(REGEX MATCH "0x[0-9a-f]+ +(0x[0-9a-f]+) ([^\n]+)$" fields "${entry}")
  list(FIND objects "${CMAKE_MATCH_2}" index)
  if(NOT index EQUAL -1)
    math(EXPR dropped "${dropped} + ${CMAKE_MATCH_1}")
  endif()
endforeach()
math(EXPR linked "${text} + ${data} - ${dropped}")
string(APPEND report "linked into PLAYER.COM: ${linked} bytes of that text and data\n")
file(WRITE ${OUTPUT} "${table}${report}")
