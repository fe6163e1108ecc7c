# Tests of the symbol window.
m513_gtest(debug_symbol_window_tests
  symbol_tree_test.cpp)
target_link_libraries(debug_symbol_window_tests PRIVATE m513_debug_windows)
