
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/targets/iface/tests/analyzer_errors_test.cpp" "targets/iface/tests/CMakeFiles/target_layer_tests.dir/analyzer_errors_test.cpp.o" "gcc" "targets/iface/tests/CMakeFiles/target_layer_tests.dir/analyzer_errors_test.cpp.o.d"
  "/work/h58b/targets/iface/tests/callbacks_test.cpp" "targets/iface/tests/CMakeFiles/target_layer_tests.dir/callbacks_test.cpp.o" "gcc" "targets/iface/tests/CMakeFiles/target_layer_tests.dir/callbacks_test.cpp.o.d"
  "/work/h58b/targets/iface/tests/catalogue_test.cpp" "targets/iface/tests/CMakeFiles/target_layer_tests.dir/catalogue_test.cpp.o" "gcc" "targets/iface/tests/CMakeFiles/target_layer_tests.dir/catalogue_test.cpp.o.d"
  "/work/h58b/targets/iface/tests/dasm_cross_test.cpp" "targets/iface/tests/CMakeFiles/target_layer_tests.dir/dasm_cross_test.cpp.o" "gcc" "targets/iface/tests/CMakeFiles/target_layer_tests.dir/dasm_cross_test.cpp.o.d"
  "/work/h58b/targets/iface/tests/dasm_sweep_test.cpp" "targets/iface/tests/CMakeFiles/target_layer_tests.dir/dasm_sweep_test.cpp.o" "gcc" "targets/iface/tests/CMakeFiles/target_layer_tests.dir/dasm_sweep_test.cpp.o.d"
  "/work/h58b/targets/iface/tests/dasm_test.cpp" "targets/iface/tests/CMakeFiles/target_layer_tests.dir/dasm_test.cpp.o" "gcc" "targets/iface/tests/CMakeFiles/target_layer_tests.dir/dasm_test.cpp.o.d"
  "/work/h58b/targets/iface/tests/file_reader_test.cpp" "targets/iface/tests/CMakeFiles/target_layer_tests.dir/file_reader_test.cpp.o" "gcc" "targets/iface/tests/CMakeFiles/target_layer_tests.dir/file_reader_test.cpp.o.d"
  "/work/h58b/targets/iface/tests/helpers_test.cpp" "targets/iface/tests/CMakeFiles/target_layer_tests.dir/helpers_test.cpp.o" "gcc" "targets/iface/tests/CMakeFiles/target_layer_tests.dir/helpers_test.cpp.o.d"
  "/work/h58b/targets/iface/tests/instruction_group_test.cpp" "targets/iface/tests/CMakeFiles/target_layer_tests.dir/instruction_group_test.cpp.o" "gcc" "targets/iface/tests/CMakeFiles/target_layer_tests.dir/instruction_group_test.cpp.o.d"
  "/work/h58b/targets/iface/tests/settings_test.cpp" "targets/iface/tests/CMakeFiles/target_layer_tests.dir/settings_test.cpp.o" "gcc" "targets/iface/tests/CMakeFiles/target_layer_tests.dir/settings_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/tools/simrun/CMakeFiles/m513_wvdi_host.dir/DependInfo.cmake"
  "/work/h58b/build2/targets/iface/CMakeFiles/m513_target_layer.dir/DependInfo.cmake"
  "/work/h58b/build2/common/i64/CMakeFiles/m513_i64.dir/DependInfo.cmake"
  "/work/h58b/build2/targets/iface/CMakeFiles/m513_wvdi_callers.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  "/work/h58b/build2/common/abs_image/CMakeFiles/m513_abs_image.dir/DependInfo.cmake"
  "/work/h58b/build2/common/omf/CMakeFiles/m513_omf.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
