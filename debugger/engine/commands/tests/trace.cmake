# The trace search's condition records and the emulator models' refusals.
m513_gtest(trace_command_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/../../tests/fake_target.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/trace_search_test.cpp)
target_link_libraries(trace_command_tests PRIVATE m513_debugger)
