
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/toolchain/link/driver/tests/cpu_information_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/driver/tests/cpu_information_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/driver/tests/cpu_information_test.cpp.o.d"
  "/work/h58b/toolchain/link/driver/tests/defaults_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/driver/tests/defaults_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/driver/tests/defaults_test.cpp.o.d"
  "/work/h58b/toolchain/link/driver/tests/diagnostics_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/driver/tests/diagnostics_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/driver/tests/diagnostics_test.cpp.o.d"
  "/work/h58b/toolchain/link/driver/tests/finish_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/driver/tests/finish_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/driver/tests/finish_test.cpp.o.d"
  "/work/h58b/toolchain/link/driver/tests/options_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/driver/tests/options_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/driver/tests/options_test.cpp.o.d"
  "/work/h58b/toolchain/link/driver/tests/structured_args_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/driver/tests/structured_args_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/driver/tests/structured_args_test.cpp.o.d"
  "/work/h58b/toolchain/link/input/tests/input_records_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/input/tests/input_records_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/input/tests/input_records_test.cpp.o.d"
  "/work/h58b/toolchain/link/input/tests/names_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/input/tests/names_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/input/tests/names_test.cpp.o.d"
  "/work/h58b/toolchain/link/layout/tests/allocation_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/layout/tests/allocation_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/layout/tests/allocation_test.cpp.o.d"
  "/work/h58b/toolchain/link/layout/tests/area_allocation_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/layout/tests/area_allocation_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/layout/tests/area_allocation_test.cpp.o.d"
  "/work/h58b/toolchain/link/layout/tests/generated_sections_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/layout/tests/generated_sections_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/layout/tests/generated_sections_test.cpp.o.d"
  "/work/h58b/toolchain/link/layout/tests/link_control_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/layout/tests/link_control_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/layout/tests/link_control_test.cpp.o.d"
  "/work/h58b/toolchain/link/lists/tests/debug_symbols_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/lists/tests/debug_symbols_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/lists/tests/debug_symbols_test.cpp.o.d"
  "/work/h58b/toolchain/link/lists/tests/list_page_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/lists/tests/list_page_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/lists/tests/list_page_test.cpp.o.d"
  "/work/h58b/toolchain/link/lists/tests/list_tables_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/lists/tests/list_tables_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/lists/tests/list_tables_test.cpp.o.d"
  "/work/h58b/toolchain/link/lists/tests/listing_lines_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/lists/tests/listing_lines_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/lists/tests/listing_lines_test.cpp.o.d"
  "/work/h58b/toolchain/link/lists/tests/load_module_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/lists/tests/load_module_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/lists/tests/load_module_test.cpp.o.d"
  "/work/h58b/toolchain/link/lists/tests/map_list_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/lists/tests/map_list_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/lists/tests/map_list_test.cpp.o.d"
  "/work/h58b/toolchain/link/lists/tests/symbol_listings_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/lists/tests/symbol_listings_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/lists/tests/symbol_listings_test.cpp.o.d"
  "/work/h58b/toolchain/link/output/tests/check_sums_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/output/tests/check_sums_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/output/tests/check_sums_test.cpp.o.d"
  "/work/h58b/toolchain/link/output/tests/fill_patterns_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/output/tests/fill_patterns_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/output/tests/fill_patterns_test.cpp.o.d"
  "/work/h58b/toolchain/link/output/tests/output_image_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/output/tests/output_image_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/output/tests/output_image_test.cpp.o.d"
  "/work/h58b/toolchain/link/output/tests/standby_check_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/output/tests/standby_check_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/output/tests/standby_check_test.cpp.o.d"
  "/work/h58b/toolchain/link/resolve/tests/fixup_eval_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/resolve/tests/fixup_eval_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/resolve/tests/fixup_eval_test.cpp.o.d"
  "/work/h58b/toolchain/link/resolve/tests/name_table_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/resolve/tests/name_table_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/resolve/tests/name_table_test.cpp.o.d"
  "/work/h58b/toolchain/link/resolve/tests/symbols_test.cpp" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/resolve/tests/symbols_test.cpp.o" "gcc" "toolchain/link/tests/CMakeFiles/qlnk_unit_tests.dir/__/resolve/tests/symbols_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/toolchain/link/CMakeFiles/qlnk_core.dir/DependInfo.cmake"
  "/work/h58b/build2/common/frame/CMakeFiles/m513_frame.dir/DependInfo.cmake"
  "/work/h58b/build2/common/msg/CMakeFiles/m513_msg.dir/DependInfo.cmake"
  "/work/h58b/build2/common/cpuinfo/CMakeFiles/m513_cpuinfo.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  "/work/h58b/build2/common/lib513/CMakeFiles/m513_lib513.dir/DependInfo.cmake"
  "/work/h58b/build2/common/omf/CMakeFiles/m513_omf.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
