# Tests of the memory window(s).
m513_gtest(debug_memory_window_tests memory_model_test.cpp memory_edit_test.cpp)
target_link_libraries(debug_memory_window_tests PRIVATE m513_debug_windows)
