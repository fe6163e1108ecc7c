# Tests of the symbol window.
m513_gtest(debug_symbol_window_tests
  symbol_tree_test.cpp)
target_link_libraries(debug_symbol_window_tests PRIVATE m513_debug_windows)

set(core_tests ${PROJECT_SOURCE_DIR}/debugger/core/tests)
m513_gtest(debug_symbol_doc_tests symbol_doc_test.cpp windows_fixture.cpp ${core_tests}/host_fixture.cpp)
target_link_libraries(debug_symbol_doc_tests PRIVATE m513_debug_windows)
add_dependencies(debug_symbol_doc_tests stand_in_common stand_in_manager stand_in_wvboot Wv513f3 Wd513s1 Wd513e2
                 scripted_emulator UxUSB data_513_csv debugger_variable_programs)
# The symbols of a compiled program.
target_compile_definitions(debug_symbol_doc_tests PRIVATE
                           M513_MODULE_PROGRAMS="${CMAKE_BINARY_DIR}/debugger/core/tests/programs")
# Classes of hand-made C++ debug records.
target_sources(debug_symbol_doc_tests PRIVATE symbol_classes_test.cpp
               ${PROJECT_SOURCE_DIR}/debugger/engine/tests/debug_fixture.cpp)
target_link_libraries(debug_symbol_doc_tests PRIVATE m513_omf_builder)
