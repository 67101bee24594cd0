# pcscreen's real-mode kit: DOS programs (.COM) built with the system's g++ -m16 against the
# library built for real mode. find_package(pcscreen) makes it available when the package was
# built with it (PCSCREEN_DOS_AVAILABLE then says whether this machine's compiler takes -m16).
#
#   pcscreen_add_dos_program(NAME SOURCES source...
#                            [OUTPUT_NAME name] [INCLUDE_DIRECTORIES dir...]
#                            [COMPILE_OPTIONS option...] [OBJECTS object...]
#                            [STACK bytes])
#
# builds NAME.COM (OUTPUT_NAME, by default NAME in upper case: at most eight characters, as DOS
# names go) in the current binary directory, and beside it NAME.map and NAME.size.txt, which
# gives its size and what is left of its 64 KiB segment. The target NAME builds them; its
# property PCSCREEN_DOS_PROGRAM holds the .COM's path. Sources are C++ (.cpp) or assembly (.S);
# they see <pcscreen/pcscreen.h>, <pcscreen/table.h>, <pcscreen/dos/program.h>,
# <pcscreen/dos/files.h>, <pcscreen/dos/extend.h> and the
# library's own headers. OBJECTS are real-mode objects built elsewhere, linked before the kit.
# STACK is the smallest stack the program accepts (16384 bytes by default): a program that needs
# more of its segment for data and knows its deepest calls may ask for less.
#
#   pcscreen_dos_objects(VARIABLE DIRECTORY dir SOURCES source...
#                        [INCLUDE_DIRECTORIES dir...] [COMPILE_OPTIONS option...])
#
# compiles sources for real mode into dir (under the current binary directory) and sets
# VARIABLE to the objects' paths.
#
# Real-mode objects get the kit's flags (PCSCREEN_DOS_FLAGS) and the options given here, nothing
# else: CMAKE_CXX_FLAGS, the build type's flags and the directories' compile options belong to
# the host build, and a sanitizer or coverage flag from there has no run time in real mode.
# PCSCREEN_DOS_CXX names the compiler: the project's C++ compiler when it is GCC, else g++.
#
# Before including this file, the includer sets where the kit is: PCSCREEN_DOS_KIT_INCLUDE_DIRS,
# PCSCREEN_DOS_KIT_LIBRARY (the library built for real mode), PCSCREEN_DOS_KIT_START (the start-up
# object), PCSCREEN_DOS_KIT_LINKER_SCRIPT, and PCSCREEN_DOS_KIT_TARGETS (targets that build them,
# inside the pcscreen build only).
include_guard(GLOBAL)

set(_PCSCREEN_DOS_MODULE_DIR ${CMAKE_CURRENT_LIST_DIR})

# The real-mode code model; the library and every program linked with it must share it, since
# -mregparm, -mrtd and -freg-struct-return change how functions are called.
set(PCSCREEN_DOS_FLAGS
  -m16 -march=i386 -Oz -std=c++20 -ffreestanding -fno-exceptions -fno-rtti -nostdlib -nostdinc++
  -fno-pic -fno-pie -fno-stack-protector -fno-asynchronous-unwind-tables
  -fno-threadsafe-statics -fno-tree-loop-distribute-patterns
  # This g++ keeps EBP as a frame pointer for -m16 unless told; freed, it is one more register.
  -fomit-frame-pointer
  # Nothing in real mode needs a 16-byte aligned stack; 4 drops the padding around calls.
  -mpreferred-stack-boundary=2
  # The first three arguments in EAX, EDX, ECX; start.S calls only functions without arguments.
  -mregparm=3
  # Small structs come back in registers rather than through a hidden pointer.
  -freg-struct-return
  # Functions pop their own stack arguments: one ret $n instead of a clean-up after each call.
  -mrtd
  # Jump table entries are 32-bit addresses under -m16; compare chains come out shorter.
  -fno-jump-tables
  # Shrink-wrapping keeps the register saves off early-exit paths; the extra exit sequences it
  # needs cost more bytes than they save.
  -fno-shrink-wrap
  # A section per function and object, so that the link drops what the program never reaches.
  -ffunction-sections -fdata-sections
  # Arrays and records aligned as the ABI asks, not to 32 bytes for vector loads that the i386
  # has none of.
  -malign-data=abi)

if(NOT DEFINED PCSCREEN_DOS_CXX)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(_pcscreen_dos_default_cxx ${CMAKE_CXX_COMPILER})
  else()
    find_program(_pcscreen_dos_default_cxx NAMES g++)
  endif()
  set(PCSCREEN_DOS_CXX ${_pcscreen_dos_default_cxx} CACHE FILEPATH
    "g++ that compiles the real-mode DOS programs (-m16)")
endif()
find_program(PCSCREEN_DOS_OBJCOPY NAMES objcopy)
find_program(PCSCREEN_DOS_NM NAMES nm)
find_program(PCSCREEN_DOS_AR NAMES ar)

# Probed again whenever the compiler changes.
if(NOT PCSCREEN_DOS_CXX STREQUAL "${_PCSCREEN_DOS_PROBED_CXX}")
  set(_PCSCREEN_DOS_PROBED_CXX "${PCSCREEN_DOS_CXX}" CACHE INTERNAL "")
  set(_probe ${CMAKE_BINARY_DIR}/CMakeFiles/pcscreen_dos_probe.cpp)
  file(WRITE ${_probe} "int f(int x) { return x + 1; }\n")
  set(_works FALSE)
  if(PCSCREEN_DOS_CXX AND PCSCREEN_DOS_OBJCOPY AND PCSCREEN_DOS_NM AND PCSCREEN_DOS_AR)
    execute_process(COMMAND ${PCSCREEN_DOS_CXX} ${PCSCREEN_DOS_FLAGS} -c ${_probe}
        -o ${_probe}.o
      RESULT_VARIABLE _status OUTPUT_QUIET ERROR_QUIET)
    if(_status EQUAL 0)
      set(_works TRUE)
    endif()
  endif()
  set(PCSCREEN_DOS_AVAILABLE ${_works} CACHE INTERNAL
    "The real-mode compiler, objcopy, nm and ar work")
endif()

function(pcscreen_dos_objects variable)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DIRECTORY"
    "SOURCES;INCLUDE_DIRECTORIES;COMPILE_OPTIONS")
  if(NOT arg_DIRECTORY OR NOT arg_SOURCES)
    message(FATAL_ERROR "pcscreen_dos_objects: DIRECTORY and SOURCES are needed")
  endif()
  set(includes)
  foreach(dir IN LISTS arg_INCLUDE_DIRECTORIES PCSCREEN_DOS_KIT_INCLUDE_DIRS)
    get_filename_component(dir ${dir} ABSOLUTE)
    list(APPEND includes -I${dir})
  endforeach()
  set(objects)
  foreach(source IN LISTS arg_SOURCES)
    get_filename_component(source ${source} ABSOLUTE)
    # The object's name follows the source's place, so that two files of one name stay apart.
    file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${source})
    if(relative MATCHES "^\\.\\./")
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    endif()
    string(REPLACE "../" "__/" relative "${relative}")
    set(object ${CMAKE_CURRENT_BINARY_DIR}/${arg_DIRECTORY}/${relative}.o)
    get_filename_component(object_dir ${object} DIRECTORY)
    file(MAKE_DIRECTORY ${object_dir})
    if(source MATCHES "\\.S$")
      set(flags -m16)
    else()
      set(flags ${PCSCREEN_DOS_FLAGS} ${arg_COMPILE_OPTIONS})
    endif()
    add_custom_command(OUTPUT ${object}
      COMMAND ${PCSCREEN_DOS_CXX} ${flags} ${includes} -MD -MF ${object}.d -c ${source}
        -o ${object}
      DEPENDS ${source}
      DEPFILE ${object}.d
      COMMAND_EXPAND_LISTS VERBATIM
      COMMENT "Compiling ${relative} for real mode")
    list(APPEND objects ${object})
  endforeach()
  set(${variable} ${objects} PARENT_SCOPE)
endfunction()

function(pcscreen_add_dos_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT_NAME;STACK"
    "SOURCES;INCLUDE_DIRECTORIES;COMPILE_OPTIONS;OBJECTS")
  if(NOT PCSCREEN_DOS_AVAILABLE)
    message(FATAL_ERROR "pcscreen_add_dos_program(${name}): no real-mode compiler: "
      "'${PCSCREEN_DOS_CXX}' does not take -m16, or objcopy, nm or ar is missing "
      "(set PCSCREEN_DOS_CXX to a g++ that does)")
  endif()
  if(NOT arg_SOURCES AND NOT arg_OBJECTS)
    message(FATAL_ERROR "pcscreen_add_dos_program(${name}): no SOURCES")
  endif()
  if(arg_OUTPUT_NAME)
    set(output_name ${arg_OUTPUT_NAME})
  else()
    string(TOUPPER ${name} output_name)
  endif()
  string(LENGTH "${output_name}" length)
  if(length GREATER 8 OR NOT output_name MATCHES "^[A-Za-z0-9_-]+$")
    message(FATAL_ERROR "pcscreen_add_dos_program(${name}): '${output_name}' is no DOS name "
      "(at most eight letters, digits, - or _): give OUTPUT_NAME")
  endif()
  set(objects)
  if(arg_SOURCES)
    pcscreen_dos_objects(objects DIRECTORY ${name}.dir SOURCES ${arg_SOURCES}
      INCLUDE_DIRECTORIES ${arg_INCLUDE_DIRECTORIES} COMPILE_OPTIONS ${arg_COMPILE_OPTIONS})
  endif()
  set(stack)
  if(arg_STACK)
    set(stack -Wl,--defsym,__stack_request=${arg_STACK})
  endif()
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${output_name})
  set(elf ${base}.elf)
  set(com ${base}.COM)
  set(map ${base}.map)
  set(size ${base}.size.txt)
  set(link ${PCSCREEN_DOS_CXX} -m16 -nostdlib -static -no-pie ${stack}
    -Wl,-T,${PCSCREEN_DOS_KIT_LINKER_SCRIPT} -Wl,--build-id=none -Wl,--no-warn-rwx-segments
    -Wl,--gc-sections -Wl,-Map,${map}
    -o ${elf} ${PCSCREEN_DOS_KIT_START} ${objects} ${arg_OBJECTS} ${PCSCREEN_DOS_KIT_LIBRARY})
  string(REPLACE ";" "|" link "${link}")
  add_custom_command(OUTPUT ${com} ${size}
    BYPRODUCTS ${elf} ${map}
    COMMAND ${CMAKE_COMMAND} "-DLINK=${link}" -DNM=${PCSCREEN_DOS_NM} -DELF=${elf}
      -P ${_PCSCREEN_DOS_MODULE_DIR}/PcscreenDosLink.cmake
    COMMAND ${PCSCREEN_DOS_OBJCOPY} -O binary ${elf} ${com}
    COMMAND ${CMAKE_COMMAND} -DNM=${PCSCREEN_DOS_NM} -DELF=${elf} -DCOM=${com}
      -DOUTPUT=${size} -P ${_PCSCREEN_DOS_MODULE_DIR}/PcscreenDosSize.cmake
    DEPENDS ${objects} ${arg_OBJECTS} ${PCSCREEN_DOS_KIT_START} ${PCSCREEN_DOS_KIT_LIBRARY}
      ${PCSCREEN_DOS_KIT_LINKER_SCRIPT} ${_PCSCREEN_DOS_MODULE_DIR}/PcscreenDosSize.cmake
      ${_PCSCREEN_DOS_MODULE_DIR}/PcscreenDosLink.cmake
    COMMAND_EXPAND_LISTS VERBATIM
    COMMENT "Linking the DOS program ${output_name}.COM")
  add_custom_target(${name} ALL DEPENDS ${com} ${size})
  if(PCSCREEN_DOS_KIT_TARGETS)
    add_dependencies(${name} ${PCSCREEN_DOS_KIT_TARGETS})
  endif()
  set_target_properties(${name} PROPERTIES PCSCREEN_DOS_PROGRAM ${com})
endfunction()
