toolchain/cc/CMakeFiles/cc_core.dir/common/catalogue.cpp.o: \
 /work/h58b/toolchain/cc/common/catalogue.cpp /usr/include/stdc-predef.h \
 /work/h58b/toolchain/cc/common/catalogue.h /usr/include/c++/12/cstddef \
 /usr/include/x86_64-linux-gnu/c++/12/bits/c++config.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/os_defines.h \
 /usr/include/features.h /usr/include/features-time64.h \
 /usr/include/x86_64-linux-gnu/bits/wordsize.h \
 /usr/include/x86_64-linux-gnu/bits/timesize.h \
 /usr/include/x86_64-linux-gnu/sys/cdefs.h \
 /usr/include/x86_64-linux-gnu/bits/long-double.h \
 /usr/include/x86_64-linux-gnu/gnu/stubs.h \
 /usr/include/x86_64-linux-gnu/gnu/stubs-64.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/cpu_defines.h \
 /usr/include/c++/12/pstl/pstl_config.h \
 /usr/lib/gcc/x86_64-linux-gnu/12/include/stddef.h \
 /usr/include/c++/12/cstdint \
 /usr/lib/gcc/x86_64-linux-gnu/12/include/stdint.h /usr/include/stdint.h \
 /usr/include/x86_64-linux-gnu/bits/libc-header-start.h \
 /usr/include/x86_64-linux-gnu/bits/types.h \
 /usr/include/x86_64-linux-gnu/bits/typesizes.h \
 /usr/include/x86_64-linux-gnu/bits/time64.h \
 /usr/include/x86_64-linux-gnu/bits/wchar.h \
 /usr/include/x86_64-linux-gnu/bits/stdint-intn.h \
 /usr/include/x86_64-linux-gnu/bits/stdint-uintn.h \
 /usr/include/c++/12/span /usr/include/c++/12/array \
 /usr/include/c++/12/compare /usr/include/c++/12/concepts \
 /usr/include/c++/12/type_traits /usr/include/c++/12/initializer_list \
 /usr/include/c++/12/bits/functexcept.h \
 /usr/include/c++/12/bits/exception_defines.h \
 /usr/include/c++/12/bits/stl_algobase.h \
 /usr/include/c++/12/bits/cpp_type_traits.h \
 /usr/include/c++/12/ext/type_traits.h \
 /usr/include/c++/12/ext/numeric_traits.h \
 /usr/include/c++/12/bits/stl_pair.h /usr/include/c++/12/bits/move.h \
 /usr/include/c++/12/bits/utility.h \
 /usr/include/c++/12/bits/stl_iterator_base_types.h \
 /usr/include/c++/12/bits/iterator_concepts.h \
 /usr/include/c++/12/bits/ptr_traits.h \
 /usr/include/c++/12/bits/ranges_cmp.h \
 /usr/include/c++/12/bits/stl_iterator_base_funcs.h \
 /usr/include/c++/12/bits/concept_check.h \
 /usr/include/c++/12/debug/assertions.h \
 /usr/include/c++/12/bits/stl_iterator.h /usr/include/c++/12/new \
 /usr/include/c++/12/bits/exception.h \
 /usr/include/c++/12/bits/stl_construct.h \
 /usr/include/c++/12/debug/debug.h \
 /usr/include/c++/12/bits/predefined_ops.h \
 /usr/include/c++/12/bits/range_access.h \
 /usr/include/c++/12/bits/ranges_base.h \
 /usr/include/c++/12/bits/max_size_type.h /usr/include/c++/12/numbers \
 /work/h58b/toolchain/cc/parser/messages/conversion_ids.h \
 /work/h58b/toolchain/cc/parser/messages/declaration_ids.h \
 /work/h58b/toolchain/cc/parser/messages/declarator_ids.h \
 /work/h58b/toolchain/cc/parser/messages/directive_ids.h \
 /work/h58b/toolchain/cc/parser/messages/grammar_ids.h \
 /work/h58b/toolchain/cc/parser/messages/lexer_ids.h \
 /work/h58b/toolchain/cc/parser/messages/type_size_ids.h \
 /work/h58b/toolchain/cc/parser/messages/operator_ids.h \
 /work/h58b/toolchain/cc/parser/messages/folding_ids.h \
 /work/h58b/toolchain/cc/parser/messages/call_ids.h \
 /work/h58b/toolchain/cc/parser/messages/builtin_ids.h \
 /work/h58b/toolchain/cc/parser/messages/statement_ids.h \
 /work/h58b/toolchain/cc/parser/messages/label_ids.h \
 /work/h58b/toolchain/cc/parser/messages/function_definition_ids.h \
 /work/h58b/toolchain/cc/parser/messages/member_ids.h \
 /work/h58b/toolchain/cc/parser/messages/layout_ids.h \
 /work/h58b/toolchain/cc/parser/messages/initializer_ids.h \
 /work/h58b/toolchain/cc/parser/messages/ir_record_ids.h \
 /work/h58b/toolchain/cc/parser/messages/asm_ids.h \
 /work/h58b/toolchain/cc/parser/messages/lexer_raised.inc \
 /work/h58b/toolchain/cc/parser/messages/directive_raised.inc \
 /work/h58b/toolchain/cc/parser/messages/grammar_raised.inc \
 /work/h58b/toolchain/cc/parser/messages/declarator_raised.inc \
 /work/h58b/toolchain/cc/parser/messages/declaration_raised.inc \
 /work/h58b/toolchain/cc/parser/messages/conversion_raised.inc \
 /work/h58b/toolchain/cc/parser/messages/type_size_raised.inc \
 /work/h58b/toolchain/cc/parser/messages/operator_raised.inc \
 /work/h58b/toolchain/cc/parser/messages/folding_raised.inc \
 /work/h58b/toolchain/cc/parser/messages/call_raised.inc \
 /work/h58b/toolchain/cc/parser/messages/builtin_raised.inc \
 /work/h58b/toolchain/cc/parser/messages/statement_raised.inc \
 /work/h58b/toolchain/cc/parser/messages/label_raised.inc \
 /work/h58b/toolchain/cc/parser/messages/function_definition_raised.inc \
 /work/h58b/toolchain/cc/parser/messages/member_raised.inc \
 /work/h58b/toolchain/cc/parser/messages/layout_raised.inc \
 /work/h58b/toolchain/cc/parser/messages/initializer_raised.inc \
 /work/h58b/toolchain/cc/parser/messages/ir_record_raised.inc \
 /work/h58b/toolchain/cc/parser/messages/asm_raised.inc \
 /usr/include/c++/12/algorithm /usr/include/c++/12/bits/stl_algo.h \
 /usr/include/c++/12/bits/algorithmfwd.h \
 /usr/include/c++/12/bits/stl_heap.h \
 /usr/include/c++/12/bits/stl_tempbuf.h \
 /usr/include/c++/12/bits/uniform_int_dist.h /usr/include/c++/12/cstdlib \
 /usr/include/stdlib.h /usr/include/x86_64-linux-gnu/bits/waitflags.h \
 /usr/include/x86_64-linux-gnu/bits/waitstatus.h \
 /usr/include/x86_64-linux-gnu/bits/floatn.h \
 /usr/include/x86_64-linux-gnu/bits/floatn-common.h \
 /usr/include/x86_64-linux-gnu/bits/types/locale_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/__locale_t.h \
 /usr/include/x86_64-linux-gnu/sys/types.h \
 /usr/include/x86_64-linux-gnu/bits/types/clock_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/clockid_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/time_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/timer_t.h /usr/include/endian.h \
 /usr/include/x86_64-linux-gnu/bits/endian.h \
 /usr/include/x86_64-linux-gnu/bits/endianness.h \
 /usr/include/x86_64-linux-gnu/bits/byteswap.h \
 /usr/include/x86_64-linux-gnu/bits/uintn-identity.h \
 /usr/include/x86_64-linux-gnu/sys/select.h \
 /usr/include/x86_64-linux-gnu/bits/select.h \
 /usr/include/x86_64-linux-gnu/bits/types/sigset_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/__sigset_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_timeval.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_timespec.h \
 /usr/include/x86_64-linux-gnu/bits/pthreadtypes.h \
 /usr/include/x86_64-linux-gnu/bits/thread-shared-types.h \
 /usr/include/x86_64-linux-gnu/bits/pthreadtypes-arch.h \
 /usr/include/x86_64-linux-gnu/bits/atomic_wide_counter.h \
 /usr/include/x86_64-linux-gnu/bits/struct_mutex.h \
 /usr/include/x86_64-linux-gnu/bits/struct_rwlock.h /usr/include/alloca.h \
 /usr/include/x86_64-linux-gnu/bits/stdlib-bsearch.h \
 /usr/include/x86_64-linux-gnu/bits/stdlib-float.h \
 /usr/include/c++/12/bits/std_abs.h \
 /usr/include/c++/12/bits/ranges_algo.h \
 /usr/include/c++/12/bits/ranges_algobase.h \
 /usr/include/c++/12/bits/invoke.h /usr/include/c++/12/bits/ranges_util.h \
 /usr/include/c++/12/pstl/glue_algorithm_defs.h \
 /usr/include/c++/12/pstl/execution_defs.h \
 /work/h58b/toolchain/cc/parser/messages/lexer_rows.inc \
 /work/h58b/toolchain/cc/parser/messages/directive_rows.inc \
 /work/h58b/toolchain/cc/parser/messages/grammar_rows.inc \
 /work/h58b/toolchain/cc/parser/messages/declarator_rows.inc \
 /work/h58b/toolchain/cc/parser/messages/declaration_rows.inc \
 /work/h58b/toolchain/cc/parser/messages/conversion_rows.inc \
 /work/h58b/toolchain/cc/parser/messages/type_size_rows.inc \
 /work/h58b/toolchain/cc/parser/messages/operator_rows.inc \
 /work/h58b/toolchain/cc/parser/messages/folding_rows.inc \
 /work/h58b/toolchain/cc/parser/messages/call_rows.inc \
 /work/h58b/toolchain/cc/parser/messages/builtin_rows.inc \
 /work/h58b/toolchain/cc/parser/messages/statement_rows.inc \
 /work/h58b/toolchain/cc/parser/messages/label_rows.inc \
 /work/h58b/toolchain/cc/parser/messages/function_definition_rows.inc \
 /work/h58b/toolchain/cc/parser/messages/member_rows.inc \
 /work/h58b/toolchain/cc/parser/messages/layout_rows.inc \
 /work/h58b/toolchain/cc/parser/messages/initializer_rows.inc \
 /work/h58b/toolchain/cc/parser/messages/ir_record_rows.inc \
 /work/h58b/toolchain/cc/parser/messages/asm_rows.inc
