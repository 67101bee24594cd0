# BENCH.COM, the real-mode benchmark program that bench/run runs under DOSBox: the core and
# bindings as PLAYER.COM carries them, the kit (its parameter interface, DOS services and
# start-up), and the hand-written limit kernels. Included by dos/CMakeLists.txt, whose kit it
# uses.
file(GLOB PCSCREEN_REALMODE_BENCH_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/bench/realmode/*.cpp)
pcscreen_add_dos_program(pcscreen_realmode_bench OUTPUT_NAME BENCH
  SOURCES ${PCSCREEN_REALMODE_BENCH_SOURCES}
  INCLUDE_DIRECTORIES ${inside} COMPILE_OPTIONS ${warnings}
  OBJECTS ${core_objects} ${kit_objects})
