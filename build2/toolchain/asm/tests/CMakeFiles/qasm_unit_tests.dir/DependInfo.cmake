
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/toolchain/asm/be/tests/be_passes_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/be/tests/be_passes_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/be/tests/be_passes_test.cpp.o.d"
  "/work/h58b/toolchain/asm/be/tests/core_check_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/be/tests/core_check_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/be/tests/core_check_test.cpp.o.d"
  "/work/h58b/toolchain/asm/be/tests/encoding_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/be/tests/encoding_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/be/tests/encoding_test.cpp.o.d"
  "/work/h58b/toolchain/asm/be/tests/evaluate_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/be/tests/evaluate_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/be/tests/evaluate_test.cpp.o.d"
  "/work/h58b/toolchain/asm/be/tests/osy_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/be/tests/osy_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/be/tests/osy_test.cpp.o.d"
  "/work/h58b/toolchain/asm/fe/tests/bank_directives_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/bank_directives_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/bank_directives_test.cpp.o.d"
  "/work/h58b/toolchain/asm/fe/tests/data_directives_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/data_directives_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/data_directives_test.cpp.o.d"
  "/work/h58b/toolchain/asm/fe/tests/debug_directives_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/debug_directives_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/debug_directives_test.cpp.o.d"
  "/work/h58b/toolchain/asm/fe/tests/directive_table_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/directive_table_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/directive_table_test.cpp.o.d"
  "/work/h58b/toolchain/asm/fe/tests/directives_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/directives_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/directives_test.cpp.o.d"
  "/work/h58b/toolchain/asm/fe/tests/expr_parser_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/expr_parser_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/expr_parser_test.cpp.o.d"
  "/work/h58b/toolchain/asm/fe/tests/fe_pass_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/fe_pass_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/fe_pass_test.cpp.o.d"
  "/work/h58b/toolchain/asm/fe/tests/fold_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/fold_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/fold_test.cpp.o.d"
  "/work/h58b/toolchain/asm/fe/tests/insn_table_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/insn_table_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/insn_table_test.cpp.o.d"
  "/work/h58b/toolchain/asm/fe/tests/item_list_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/item_list_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/item_list_test.cpp.o.d"
  "/work/h58b/toolchain/asm/fe/tests/operands_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/operands_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/operands_test.cpp.o.d"
  "/work/h58b/toolchain/asm/fe/tests/scanner_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/scanner_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/scanner_test.cpp.o.d"
  "/work/h58b/toolchain/asm/fe/tests/sections_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/sections_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/sections_test.cpp.o.d"
  "/work/h58b/toolchain/asm/fe/tests/statement_reader_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/statement_reader_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/statement_reader_test.cpp.o.d"
  "/work/h58b/toolchain/asm/fe/tests/statements_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/statements_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/statements_test.cpp.o.d"
  "/work/h58b/toolchain/asm/fe/tests/symbols_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/symbols_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/fe/tests/symbols_test.cpp.o.d"
  "/work/h58b/toolchain/asm/lst/tests/lines_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/lst/tests/lines_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/lst/tests/lines_test.cpp.o.d"
  "/work/h58b/toolchain/asm/lst/tests/object_part_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/lst/tests/object_part_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/lst/tests/object_part_test.cpp.o.d"
  "/work/h58b/toolchain/asm/obj/tests/obj_writer_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/obj/tests/obj_writer_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/obj/tests/obj_writer_test.cpp.o.d"
  "/work/h58b/toolchain/asm/pp/tests/macro_table_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/pp/tests/macro_table_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/pp/tests/macro_table_test.cpp.o.d"
  "/work/h58b/toolchain/asm/pp/tests/pending_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/pp/tests/pending_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/pp/tests/pending_test.cpp.o.d"
  "/work/h58b/toolchain/asm/pp/tests/pp_area_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/pp/tests/pp_area_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/pp/tests/pp_area_test.cpp.o.d"
  "/work/h58b/toolchain/asm/pp/tests/structured_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/pp/tests/structured_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/__/pp/tests/structured_test.cpp.o.d"
  "/work/h58b/toolchain/asm/tests/char_constant_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/char_constant_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/char_constant_test.cpp.o.d"
  "/work/h58b/toolchain/asm/tests/cpu_select_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/cpu_select_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/cpu_select_test.cpp.o.d"
  "/work/h58b/toolchain/asm/tests/diag_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/diag_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/diag_test.cpp.o.d"
  "/work/h58b/toolchain/asm/tests/file_names_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/file_names_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/file_names_test.cpp.o.d"
  "/work/h58b/toolchain/asm/tests/file_table_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/file_table_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/file_table_test.cpp.o.d"
  "/work/h58b/toolchain/asm/tests/heap_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/heap_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/heap_test.cpp.o.d"
  "/work/h58b/toolchain/asm/tests/option_table_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/option_table_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/option_table_test.cpp.o.d"
  "/work/h58b/toolchain/asm/tests/time_text_test.cpp" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/time_text_test.cpp.o" "gcc" "toolchain/asm/tests/CMakeFiles/qasm_unit_tests.dir/time_text_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/toolchain/asm/CMakeFiles/qasm_core.dir/DependInfo.cmake"
  "/work/h58b/build2/common/frame/CMakeFiles/m513_frame.dir/DependInfo.cmake"
  "/work/h58b/build2/common/msg/CMakeFiles/m513_msg.dir/DependInfo.cmake"
  "/work/h58b/build2/common/omf/CMakeFiles/m513_omf.dir/DependInfo.cmake"
  "/work/h58b/build2/common/cpuinfo/CMakeFiles/m513_cpuinfo.dir/DependInfo.cmake"
  "/work/h58b/build2/common/CMakeFiles/m513_float.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
