# The debug information of a loaded program and what stands on it: the
# model and its loader with the record readers, the symbol and line
# lookups, source files, typed values and the expression evaluator.
target_sources(m513_debugger PRIVATE
  engine/debug_info/callback_info.cpp
  engine/debug_info/engine_hooks.cpp
  engine/debug_info/image.cpp
  engine/debug_info/indexes.cpp
  engine/debug_info/line_table.cpp
  engine/debug_info/loader.cpp
  engine/debug_info/model.cpp
  engine/debug_info/module_records.cpp
  engine/debug_info/name_set.cpp
  engine/debug_info/pool.cpp
  engine/debug_info/record_fields.cpp
  engine/debug_info/records.cpp
  engine/debug_info/sorts.cpp
  engine/debug_info/symbol_reader.cpp
  engine/debug_info/type_records.cpp
  engine/debug_info/type_table.cpp
  engine/debug_info/unload_hooks.cpp
  engine/eval/eval_operators.cpp
  engine/eval/evaluator.cpp
  engine/eval/expr_entry.cpp
  engine/eval/type_list.cpp
  engine/services/kept_texts.cpp
  engine/services/string_tokens.cpp
  engine/source/line_lookup.cpp
  engine/source/source_files.cpp
  engine/symbols/class_members.cpp
  engine/symbols/class_listing.cpp
  engine/symbols/engine_queries.cpp
  engine/symbols/decl_printer.cpp
  engine/symbols/demangle.cpp
  engine/symbols/module_queries.cpp
  engine/symbols/name_collector.cpp
  engine/symbols/name_search.cpp
  engine/symbols/scope_walk.cpp
  engine/symbols/sym_ref.cpp
  engine/symbols/symbol_info.cpp
  engine/symbols/symbol_lookup.cpp
  engine/symbols/symbol_texts.cpp
  engine/values/float_bridge.cpp
  engine/values/typed_values.cpp)
target_link_libraries(m513_debugger PUBLIC m513_omf m513_float)
