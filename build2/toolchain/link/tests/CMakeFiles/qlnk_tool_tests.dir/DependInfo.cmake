
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/tests/tool_run.cpp" "toolchain/link/tests/CMakeFiles/qlnk_tool_tests.dir/__/__/__/tests/tool_run.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_tool_tests.dir/__/__/__/tests/tool_run.cpp.o.d"
  "/work/h58b/toolchain/link/tests/damage_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_tool_tests.dir/damage_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_tool_tests.dir/damage_test.cpp.o.d"
  "/work/h58b/toolchain/link/tests/library_search_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_tool_tests.dir/library_search_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_tool_tests.dir/library_search_test.cpp.o.d"
  "/work/h58b/toolchain/link/tests/symbol_damage_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_tool_tests.dir/symbol_damage_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_tool_tests.dir/symbol_damage_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/common/omf/CMakeFiles/m513_omf.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
