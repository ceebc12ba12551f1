# desk16_library(NAME DIR [DEPS...]): one static library from every .cpp in DIR.
function(desk16_library name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# desk16_tests(NAME DIR [DEPS...]): one GoogleTest program from every .cpp in DIR.
function(desk16_tests name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "DESK16_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# desk16_benchmark(NAME SOURCE [DEPS...])
function(desk16_benchmark name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark)
endfunction()

# desk16_fuzz_target(NAME SOURCE CORPUS_DIR [DEPS...]): SOURCE defines LLVMFuzzerTestOneInput.
# Always builds NAME_replay, a plain program that runs every file of CORPUS_DIR through the
# target, and registers it with ctest as NAME_corpus (under the sanitizers of the test build).
# With clang it also builds NAME_fuzzer, the libFuzzer binary, and records the binary and its corpus
# folder in fuzz-targets/NAME of the build tree for scripts/fuzz.sh.
function(desk16_fuzz_target name source corpus)
  get_filename_component(corpus ${corpus} ABSOLUTE)
  add_executable(${name}_replay ${source} ${PROJECT_SOURCE_DIR}/tests/fuzz/CorpusReplay.cpp)
  target_link_libraries(${name}_replay PRIVATE ${ARGN})
  if(DESK16_TESTS)
    add_test(NAME ${name}_corpus COMMAND ${name}_replay ${corpus})
  endif()
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_executable(${name}_fuzzer ${source})
    target_compile_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name}_fuzzer PRIVATE ${ARGN})
    file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/fuzz-targets/${name}
      CONTENT "$<TARGET_FILE:${name}_fuzzer> ${corpus}\n")
  endif()
endfunction()
