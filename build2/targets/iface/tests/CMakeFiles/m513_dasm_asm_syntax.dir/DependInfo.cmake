
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/targets/iface/dasm_asm_syntax.cpp" "targets/iface/tests/CMakeFiles/m513_dasm_asm_syntax.dir/__/dasm_asm_syntax.cpp.o" "gcc" "targets/iface/tests/CMakeFiles/m513_dasm_asm_syntax.dir/__/dasm_asm_syntax.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/targets/iface/CMakeFiles/m513_target_layer.dir/DependInfo.cmake"
  "/work/h58b/build2/common/i64/CMakeFiles/m513_i64.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
