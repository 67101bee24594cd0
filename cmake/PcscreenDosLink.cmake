# Links a DOS program (LINK: the command, its arguments joined by |). A link that fails is run
# once more keeping its output (--noinhibit-exec), so that a program too big for its segment,
# whose addresses no longer fit 16 bits, gets the size report of PcscreenDosSize.cmake rather
# than a page of truncated relocations; any other failure prints what the linker said.
string(REPLACE "|" ";" link "${LINK}")
execute_process(COMMAND ${link} RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(status EQUAL 0)
  return()
endif()
execute_process(COMMAND ${link} -Wl,--noinhibit-exec OUTPUT_QUIET ERROR_QUIET)
execute_process(COMMAND ${NM} ${ELF} OUTPUT_VARIABLE symbols ERROR_QUIET)
file(REMOVE ${ELF})
if(symbols MATCHES "([0-9a-f]+) [A-Za-z] __bss_end\n")
  math(EXPR end "0x${CMAKE_MATCH_1}")
  if(symbols MATCHES "([0-9a-f]+) [A-Za-z] __stack_minimum\n")
    math(EXPR stack "0x${CMAKE_MATCH_1}")
    math(EXPR over "${end} + ${stack} - 65536")
    if(over GREATER 0)
      get_filename_component(name ${ELF} NAME_WE)
      math(EXPR zeroed "${end} - 256")
      # One line, as the build prints it, before the error that stops the build.
      message(NOTICE "${name}.COM does not fit its 64 KiB segment: its code and data (${zeroed} "
        "bytes with the zeroed data) and a stack of ${stack} bytes are ${over} bytes over "
        "(make it smaller, or ask for a smaller STACK)")
      message(FATAL_ERROR "${name}.COM was not linked")
    endif()
  endif()
endif()
message(FATAL_ERROR "${said}")
