# Writes the size report of a .COM program: the bytes DOS loads (code and data), the data zeroed
# at start, and what its 64 KiB segment has left beyond those, the program segment prefix and
# the smallest stack that the start-up accepts. Run by pcscreen_add_dos_program's link step.
execute_process(COMMAND ${NM} ${ELF} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${ELF}")
endif()
foreach(symbol __bss_start __bss_end __stack_minimum)
  if(NOT symbols MATCHES "([0-9a-f]+) [A-Za-z] ${symbol}\n")
    message(FATAL_ERROR "${ELF} has no symbol ${symbol}: not linked with the kit's com.ld")
  endif()
  math(EXPR ${symbol} "0x${CMAKE_MATCH_1}")
endforeach()
file(SIZE ${COM} image)
math(EXPR zeroed "${__bss_end} - ${__bss_start}")
math(EXPR free "65536 - ${__bss_end} - ${__stack_minimum}")
get_filename_component(name ${COM} NAME)
file(WRITE ${OUTPUT} "${name}: ${image} bytes of code and data, ${zeroed} bytes of zeroed data; "
  "${free} bytes of its 64 KiB segment free beside the 256-byte program segment prefix and a "
  "stack of ${__stack_minimum} bytes\n")
