# desk16_include_root(VARIABLE NAME DIRS...): a folder of the build tree holding links to the
# headers of DIRS (not of their subfolders), each at its own place under the project root, and
# nothing else; its path goes into VARIABLE. A library puts only its own root on the include
# path and sees those of the libraries it links, so an include of a header from a library it
# does not depend on, above it or beside it, fails to compile ("No such file or directory").
function(desk16_include_root variable name)
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${root})
  foreach(dir ${ARGN})
    get_filename_component(dir ${dir} ABSOLUTE)
    file(RELATIVE_PATH place ${PROJECT_SOURCE_DIR} ${dir})
    file(MAKE_DIRECTORY ${root}/${place})
    file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)
    foreach(header ${headers})
      get_filename_component(file ${header} NAME)
      file(CREATE_LINK ${header} ${root}/${place}/${file} SYMBOLIC)
    endforeach()
  endforeach()
  set(${variable} ${root} PARENT_SCOPE)
endfunction()

# desk16_library(NAME DIR [DEPS...]): one static library from every .cpp in DIR, whose users see
# the headers of DIR and of DEPS only.
function(desk16_library name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  desk16_include_root(root ${name} ${dir})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# desk16_tests(NAME DIR [DEPS...] [SHARED FILES...]): one GoogleTest program from every .cpp in
# DIR but the SHARED ones, which a test support library (among DEPS) compiles once for every
# program that uses them.
function(desk16_tests name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SHARED")
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(shared ${arg_SHARED})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${shared})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${DESK16_TESTS_ROOT})
  target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gtest GTest::gtest_main)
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
  target_include_directories(${name}_replay PRIVATE ${DESK16_TESTS_ROOT})
  target_link_libraries(${name}_replay PRIVATE ${ARGN})
  if(DESK16_TESTS)
    add_test(NAME ${name}_corpus COMMAND ${name}_replay ${corpus})
  endif()
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_executable(${name}_fuzzer ${source})
    target_include_directories(${name}_fuzzer PRIVATE ${DESK16_TESTS_ROOT})
    target_compile_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name}_fuzzer PRIVATE ${ARGN})
    file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/fuzz-targets/${name}
      CONTENT "$<TARGET_FILE:${name}_fuzzer> ${corpus}\n")
  endif()
endfunction()

# desk16_resources(TARGET SCRIPT [INCLUDE_DIRS...]): compiles the resource script SCRIPT with
# desk16_rc into a generated source whose templates register themselves in the module's name
# table, and adds it to TARGET. An #include "name" of the script is looked for beside the
# including file, then in each of INCLUDE_DIRS; the script and every file it included are
# dependencies, so editing any of them compiles it again. A mistake in the script fails the
# build with FILE:LINE:COLUMN: message.
#
# Nothing refers to the generated templates by symbol, so a static library would lose them at
# link time: for a library target they are compiled as an object library whose objects go onto
# the link line of every program that links TARGET.
function(desk16_resources target script)
  get_filename_component(script ${script} ABSOLUTE)
  get_filename_component(stem ${script} NAME_WE)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_${stem}_resources.cpp)
  set(include_arguments)
  foreach(folder ${ARGN})
    get_filename_component(folder ${folder} ABSOLUTE)
    list(APPEND include_arguments -I ${folder})
  endforeach()
  add_custom_command(OUTPUT ${output}
    COMMAND desk16_rc ${script} -o ${output} --depfile ${output}.d ${include_arguments}
    DEPENDS desk16_rc ${script}
    DEPFILE ${output}.d
    COMMENT "Compiling resource script ${script}"
    VERBATIM)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE" OR type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
    target_sources(${target} PRIVATE ${output})
    target_link_libraries(${target} PRIVATE desk16_kernel)
  else()
    set(objects ${target}_${stem}_resources)
    add_library(${objects} OBJECT ${output})
    target_link_libraries(${objects} PRIVATE desk16_kernel)
    target_link_libraries(${target} INTERFACE ${objects} $<TARGET_OBJECTS:${objects}>)
  endif()
endfunction()

# desk16_web_files(TARGET DIR): in the web build, the files of DIR go into TARGET's file system
# as /files, where the program starts (platform/display/web/WebLauncher.h).
function(desk16_web_files target dir)
  get_filename_component(dir ${dir} ABSOLUTE)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*)
  target_link_options(${target} PRIVATE "SHELL:--embed-file ${dir}@/files")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${files})
endfunction()
