
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/toolchain/cc/tests/assignments_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/assignments_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/assignments_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/be_option_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/be_option_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/be_option_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/builtins_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/builtins_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/builtins_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/calls_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/calls_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/calls_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/co_branch_sizes_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_branch_sizes_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_branch_sizes_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/co_codegen_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_codegen_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_codegen_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/co_final_rules_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_final_rules_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_final_rules_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/co_frame_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_frame_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_frame_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/co_library_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_library_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_library_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/co_local_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_local_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_local_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/co_lower_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_lower_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_lower_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/co_move_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_move_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_move_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/co_nodes_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_nodes_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_nodes_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/co_output_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_output_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_output_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/co_peephole_rules_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_peephole_rules_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_peephole_rules_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/co_peephole_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_peephole_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_peephole_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/co_regalloc_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_regalloc_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_regalloc_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/co_select_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_select_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_select_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/co_text_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_text_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/co_text_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/condition_branches_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/condition_branches_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/condition_branches_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/constant_conversion_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/constant_conversion_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/constant_conversion_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/constant_folding_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/constant_folding_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/constant_folding_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/conversions_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/conversions_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/conversions_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/declaration_records_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/declaration_records_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/declaration_records_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/declarations_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/declarations_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/declarations_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/declarators_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/declarators_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/declarators_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/diag_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/diag_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/diag_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/directives_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/directives_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/directives_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/front_end_contract_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/front_end_contract_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/front_end_contract_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/front_end_settings_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/front_end_settings_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/front_end_settings_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/grammar_tables_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/grammar_tables_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/grammar_tables_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/initializers_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/initializers_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/initializers_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/ir_constants_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/ir_constants_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/ir_constants_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/ir_descriptors_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/ir_descriptors_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/ir_descriptors_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/ir_dump_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/ir_dump_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/ir_dump_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/ir_records_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/ir_records_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/ir_records_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/lexer_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/lexer_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/lexer_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/lower_blocks_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/lower_blocks_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/lower_blocks_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/lower_expressions_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/lower_expressions_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/lower_expressions_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/message_files_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/message_files_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/message_files_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/operators_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/operators_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/operators_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/options_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/options_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/options_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/parse_driver_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/parse_driver_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/parse_driver_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/phases_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/phases_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/phases_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/pools_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/pools_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/pools_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/response_file_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/response_file_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/response_file_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/scopes_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/scopes_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/scopes_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/statements_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/statements_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/statements_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/struct_layout_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/struct_layout_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/struct_layout_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/tree_rewrites_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/tree_rewrites_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/tree_rewrites_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/trees_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/trees_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/trees_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/type_compat_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/type_compat_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/type_compat_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/type_sizes_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/type_sizes_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/type_sizes_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/type_text_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/type_text_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/type_text_test.cpp.o.d"
  "/work/h58b/toolchain/cc/tests/types_test.cpp" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/types_test.cpp.o" "gcc" "toolchain/cc/tests/CMakeFiles/cc_tests.dir/types_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/toolchain/cc/CMakeFiles/cc_core.dir/DependInfo.cmake"
  "/work/h58b/build2/common/frame/CMakeFiles/m513_frame.dir/DependInfo.cmake"
  "/work/h58b/build2/common/msg/CMakeFiles/m513_msg.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
