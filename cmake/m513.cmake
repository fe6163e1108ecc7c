# One rule for the texts in the sources: every C++ source is written in
# UTF-8 and its narrow string literals are compiled to Shift-JIS, so the
# programs carry the byte strings they print and show, whichever file -
# source or header - holds a Japanese text. The desktop programs' text
# layer (common/ui/model/text_code.h) reads those bytes as Shift-JIS in
# either language. A text meant to stay UTF-8 is written with numeric
# escapes.
# The compiler's code is IBM-943, the Shift-JIS that gives every character
# the sources use the bytes CP932 gives it (0x5C stays a backslash): a
# system header of C++20 writes "\u00b5s" (<chrono>), which CP932 has no
# byte for and which IBM-943 substitutes. The source scan of the tests
# (tests/texts) holds every literal to the characters both codes agree on.
# clang knows no other execution character set than UTF-8: the fuzzing
# build, made with AFL++'s clang, keeps those texts in UTF-8, which only
# changes the bytes of the Japanese messages it prints.
function(m513_text_encoding)
  if(M513_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fexec-charset=IBM943>)
endfunction()

# The test programs' own sources are compiled at -O1 in an optimised
# build: the assertions of a test expand into much code that -O3 spends
# twice the time on, for programs that run for a moment. What they test,
# the libraries, keeps the build's own level. M513_TEST_PROGRAM marks them
# for the sanitizers' share (cmake/sanitizer_share.cmake).
function(m513_test_program target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-O1>)
  set_target_properties(${target} PROPERTIES M513_TEST_PROGRAM ON)
  # Their scratch folders (tests/scratch.h) come from the platform layer.
  target_link_libraries(${target} PRIVATE m513_platform)
endfunction()

# A GoogleTest program kept out of the tool root's bin/.
function(m513_gtest name)
  cmake_parse_arguments(G "" "" "PROPERTIES" ${ARGN})
  add_executable(${name} ${G_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${M513_TEST_BIN_DIR})
  m513_test_program(${name})
  target_link_libraries(${name} PRIVATE GTest::gtest_main)
  if(G_PROPERTIES)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ${G_PROPERTIES})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
  endif()
  # The run of each program as a whole (tests/whole_programs.sh) keeps the
  # locks and fixtures its cases take from ctest.
  set(pairs "")
  while(G_PROPERTIES)
    list(POP_FRONT G_PROPERTIES property value)
    list(APPEND pairs "${property}=${value}")
  endwhile()
  list(JOIN pairs " " pairs)
  set_property(GLOBAL APPEND PROPERTY M513_GTEST_PROGRAMS "$<TARGET_FILE:${name}>\t${pairs}")
endfunction()

# Writes the build's GoogleTest programs to file, one a line: the program
# and, after a tab, its ctest properties as NAME=VALUE words.
function(m513_write_gtest_programs file)
  get_property(programs GLOBAL PROPERTY M513_GTEST_PROGRAMS)
  list(JOIN programs "\n" content)
  file(GENERATE OUTPUT ${file} CONTENT "${content}\n")
endfunction()

# A data file copied into the tool root's lib/513/ and installed beside it.
function(m513_data_file src dest_rel)
  set(out ${M513_LIB_DIR}/${dest_rel})
  get_filename_component(out_dir ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${src} ${out}
    DEPENDS ${src} VERBATIM)
  string(MAKE_C_IDENTIFIER "data_${dest_rel}" tgt)
  add_custom_target(${tgt} ALL DEPENDS ${out})
  get_filename_component(rel_dir ${dest_rel} DIRECTORY)
  install(FILES ${out} DESTINATION lib/513/${rel_dir})
endfunction()

# One CTest test per case folder under dir (all of its runs), run by the
# end-to-end runner against a built tool. With OBJECTS folder fixture, the
# runs keep the object modules they write under folder, and the tests set
# up the CTest fixture of that name, so a test that reads those modules
# runs after them.
function(m513_e2e_cases tool dir)
  cmake_parse_arguments(E "" "" "OBJECTS" ${ARGN})
  set(env "M513_TEST_BIN=${M513_TEST_BIN_DIR}")
  if(E_OBJECTS)
    list(GET E_OBJECTS 0 objects)
    list(GET E_OBJECTS 1 fixture)
    list(APPEND env "M513_E2E_OBJECTS=${objects}")
  endif()
  file(GLOB cases LIST_DIRECTORIES true ${dir}/*)
  foreach(case ${cases})
    if(IS_DIRECTORY ${case})
      get_filename_component(name ${case} NAME)
      add_test(NAME ${tool}.e2e.${name}
               COMMAND bash ${PROJECT_SOURCE_DIR}/tools/e2e/run_case.sh $<TARGET_FILE:${tool}> ${case})
      set_tests_properties(${tool}.e2e.${name} PROPERTIES ENVIRONMENT "${env}")
      if(E_OBJECTS)
        set_tests_properties(${tool}.e2e.${name} PROPERTIES FIXTURES_SETUP ${fixture})
      endif()
    endif()
  endforeach()
endfunction()

# m513_join_manager_module(LIBRARY [EXPORTS]): the manager module UxM513
# takes LIBRARY, and with EXPORTS the library of the module's exports
# (m513_manager_module, which the hosts and tests link) takes it too. The
# module is made in a folder read before the dialogs' folders, so the
# joins wait until every folder is read.
function(m513_join_manager_module library)
  set_property(GLOBAL APPEND PROPERTY M513_MANAGER_JOINS ${library})
  if("EXPORTS" IN_LIST ARGN)
    set_property(GLOBAL APPEND PROPERTY M513_MANAGER_EXPORT_JOINS ${library})
  endif()
  get_property(deferred GLOBAL PROPERTY M513_MANAGER_JOINS_DEFERRED)
  if(NOT deferred)
    set_property(GLOBAL PROPERTY M513_MANAGER_JOINS_DEFERRED TRUE)
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL m513_manager_module_joins)
  endif()
endfunction()

# m513_link_as_manager_module(TARGET): TARGET, a test over what the module
# holds, takes every library joined to the module as UxM513 does.
function(m513_link_as_manager_module target)
  set_property(GLOBAL APPEND PROPERTY M513_MANAGER_LIKE ${target})
endfunction()

function(m513_manager_module_joins)
  get_property(libraries GLOBAL PROPERTY M513_MANAGER_JOINS)
  get_property(exports GLOBAL PROPERTY M513_MANAGER_EXPORT_JOINS)
  get_property(alike GLOBAL PROPERTY M513_MANAGER_LIKE)
  if(TARGET UxM513 AND libraries)
    target_link_libraries(UxM513 PRIVATE ${libraries})
  endif()
  foreach(target ${alike})
    if(libraries)
      target_link_libraries(${target} PRIVATE ${libraries})
    endif()
  endforeach()
  if(TARGET m513_manager_module AND exports)
    target_link_libraries(m513_manager_module PUBLIC ${exports})
  endif()
endfunction()
