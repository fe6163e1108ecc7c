
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/toolchain/link/driver/cpu_information.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/cpu_information.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/cpu_information.cpp.o.d"
  "/work/h58b/toolchain/link/driver/defaults.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/defaults.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/defaults.cpp.o.d"
  "/work/h58b/toolchain/link/driver/diagnostics.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/diagnostics.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/diagnostics.cpp.o.d"
  "/work/h58b/toolchain/link/driver/driver.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/driver.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/driver.cpp.o.d"
  "/work/h58b/toolchain/link/driver/list_options.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/list_options.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/list_options.cpp.o.d"
  "/work/h58b/toolchain/link/driver/name_lists.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/name_lists.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/name_lists.cpp.o.d"
  "/work/h58b/toolchain/link/driver/option_handlers.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/option_handlers.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/option_handlers.cpp.o.d"
  "/work/h58b/toolchain/link/driver/option_table.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/option_table.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/option_table.cpp.o.d"
  "/work/h58b/toolchain/link/driver/option_text.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/option_text.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/option_text.cpp.o.d"
  "/work/h58b/toolchain/link/driver/options.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/options.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/options.cpp.o.d"
  "/work/h58b/toolchain/link/driver/phases.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/phases.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/phases.cpp.o.d"
  "/work/h58b/toolchain/link/driver/runtime_log.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/runtime_log.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/runtime_log.cpp.o.d"
  "/work/h58b/toolchain/link/driver/structured_args.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/structured_args.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/structured_args.cpp.o.d"
  "/work/h58b/toolchain/link/driver/work_files.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/work_files.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/driver/work_files.cpp.o.d"
  "/work/h58b/toolchain/link/input/input_records.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/input/input_records.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/input/input_records.cpp.o.d"
  "/work/h58b/toolchain/link/input/library_file.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/input/library_file.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/input/library_file.cpp.o.d"
  "/work/h58b/toolchain/link/input/library_search.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/input/library_search.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/input/library_search.cpp.o.d"
  "/work/h58b/toolchain/link/input/names.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/input/names.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/input/names.cpp.o.d"
  "/work/h58b/toolchain/link/input/object_input.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/input/object_input.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/input/object_input.cpp.o.d"
  "/work/h58b/toolchain/link/layout/allocation.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/layout/allocation.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/layout/allocation.cpp.o.d"
  "/work/h58b/toolchain/link/layout/area_allocation.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/layout/area_allocation.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/layout/area_allocation.cpp.o.d"
  "/work/h58b/toolchain/link/layout/generated_sections.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/layout/generated_sections.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/layout/generated_sections.cpp.o.d"
  "/work/h58b/toolchain/link/layout/link_control.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/layout/link_control.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/layout/link_control.cpp.o.d"
  "/work/h58b/toolchain/link/layout/memory_checks.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/layout/memory_checks.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/layout/memory_checks.cpp.o.d"
  "/work/h58b/toolchain/link/layout/sections.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/layout/sections.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/layout/sections.cpp.o.d"
  "/work/h58b/toolchain/link/lists/absolute_list.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/absolute_list.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/absolute_list.cpp.o.d"
  "/work/h58b/toolchain/link/lists/absolute_list_body.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/absolute_list_body.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/absolute_list_body.cpp.o.d"
  "/work/h58b/toolchain/link/lists/absolute_list_header.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/absolute_list_header.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/absolute_list_header.cpp.o.d"
  "/work/h58b/toolchain/link/lists/absolute_list_image.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/absolute_list_image.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/absolute_list_image.cpp.o.d"
  "/work/h58b/toolchain/link/lists/absolute_list_state.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/absolute_list_state.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/absolute_list_state.cpp.o.d"
  "/work/h58b/toolchain/link/lists/debug_symbols.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/debug_symbols.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/debug_symbols.cpp.o.d"
  "/work/h58b/toolchain/link/lists/list_completion.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/list_completion.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/list_completion.cpp.o.d"
  "/work/h58b/toolchain/link/lists/list_modules.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/list_modules.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/list_modules.cpp.o.d"
  "/work/h58b/toolchain/link/lists/list_page.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/list_page.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/list_page.cpp.o.d"
  "/work/h58b/toolchain/link/lists/list_tables.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/list_tables.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/list_tables.cpp.o.d"
  "/work/h58b/toolchain/link/lists/listing_lines.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/listing_lines.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/listing_lines.cpp.o.d"
  "/work/h58b/toolchain/link/lists/load_module.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/load_module.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/load_module.cpp.o.d"
  "/work/h58b/toolchain/link/lists/local_symbol_list.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/local_symbol_list.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/local_symbol_list.cpp.o.d"
  "/work/h58b/toolchain/link/lists/map_list.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/map_list.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/map_list.cpp.o.d"
  "/work/h58b/toolchain/link/lists/map_list_sections.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/map_list_sections.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/map_list_sections.cpp.o.d"
  "/work/h58b/toolchain/link/lists/map_list_symbols.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/map_list_symbols.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/map_list_symbols.cpp.o.d"
  "/work/h58b/toolchain/link/lists/map_list_usage.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/map_list_usage.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/map_list_usage.cpp.o.d"
  "/work/h58b/toolchain/link/lists/section_map_list.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/section_map_list.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/section_map_list.cpp.o.d"
  "/work/h58b/toolchain/link/lists/symbol_listings.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/symbol_listings.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/symbol_listings.cpp.o.d"
  "/work/h58b/toolchain/link/lists/symbol_tables.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/symbol_tables.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/symbol_tables.cpp.o.d"
  "/work/h58b/toolchain/link/lists/symbol_values.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/symbol_values.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/symbol_values.cpp.o.d"
  "/work/h58b/toolchain/link/lists/xref_list.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/xref_list.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/lists/xref_list.cpp.o.d"
  "/work/h58b/toolchain/link/output/check_sums.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/output/check_sums.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/output/check_sums.cpp.o.d"
  "/work/h58b/toolchain/link/output/fill_patterns.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/output/fill_patterns.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/output/fill_patterns.cpp.o.d"
  "/work/h58b/toolchain/link/output/output_file.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/output/output_file.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/output/output_file.cpp.o.d"
  "/work/h58b/toolchain/link/output/output_image.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/output/output_image.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/output/output_image.cpp.o.d"
  "/work/h58b/toolchain/link/output/output_writer.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/output/output_writer.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/output/output_writer.cpp.o.d"
  "/work/h58b/toolchain/link/output/standby_check.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/output/standby_check.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/output/standby_check.cpp.o.d"
  "/work/h58b/toolchain/link/resolve/fixup_eval.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/resolve/fixup_eval.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/resolve/fixup_eval.cpp.o.d"
  "/work/h58b/toolchain/link/resolve/relocation.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/resolve/relocation.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/resolve/relocation.cpp.o.d"
  "/work/h58b/toolchain/link/resolve/symbols.cpp" "toolchain/link/CMakeFiles/qlnk_core.dir/resolve/symbols.cpp.o" "gcc" "toolchain/link/CMakeFiles/qlnk_core.dir/resolve/symbols.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/common/frame/CMakeFiles/m513_frame.dir/DependInfo.cmake"
  "/work/h58b/build2/common/msg/CMakeFiles/m513_msg.dir/DependInfo.cmake"
  "/work/h58b/build2/common/cpuinfo/CMakeFiles/m513_cpuinfo.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  "/work/h58b/build2/common/omf/CMakeFiles/m513_omf.dir/DependInfo.cmake"
  "/work/h58b/build2/common/lib513/CMakeFiles/m513_lib513.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
