# BENCH.COM, the real-mode benchmark program that bench/run runs under DOSBox: the core and
# bindings as PLAYER.COM carries them, the player's parameter interface, and the hand-written
# limit kernels. Included by dos/CMakeLists.txt, whose real-mode flags and start-up it uses.
file(GLOB PCSCREEN_REALMODE_BENCH_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/bench/realmode/*.cpp)
pcscreen_realmode_objects(pcscreen_realmode_bench_objects ${PCSCREEN_REALMODE_BENCH_SOURCES}
  ${PROJECT_SOURCE_DIR}/dos/extend.cpp ${PROJECT_SOURCE_DIR}/dos/c_runtime.cpp
  ${PROJECT_SOURCE_DIR}/dos/dos_services.cpp)

set(bench_elf ${CMAKE_CURRENT_BINARY_DIR}/bench.elf)
set(bench_com ${CMAKE_CURRENT_BINARY_DIR}/BENCH.COM)
add_custom_command(OUTPUT ${bench_com}
  COMMAND ${CMAKE_CXX_COMPILER} -m16 -nostdlib -static -no-pie
    -Wl,-T,${PROJECT_SOURCE_DIR}/dos/com.ld -Wl,--build-id=none -Wl,--no-warn-rwx-segments
    -Wl,--gc-sections -o ${bench_elf} ${start_object}
    $<TARGET_OBJECTS:pcscreen_realmode_bench_objects> $<TARGET_OBJECTS:pcscreen_realmode_core>
  COMMAND ${CMAKE_OBJCOPY} -O binary ${bench_elf} ${bench_com}
  DEPENDS ${start_object} ${PROJECT_SOURCE_DIR}/dos/com.ld pcscreen_realmode_bench_objects
    pcscreen_realmode_core $<TARGET_OBJECTS:pcscreen_realmode_bench_objects>
    $<TARGET_OBJECTS:pcscreen_realmode_core>
  COMMAND_EXPAND_LISTS VERBATIM
  COMMENT "Linking the real-mode benchmark BENCH.COM")
add_custom_target(pcscreen_realmode_bench ALL DEPENDS ${bench_com})
