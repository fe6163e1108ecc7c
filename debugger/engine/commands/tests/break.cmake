# The break commands' unit tests over the fake target.
m513_gtest(break_command_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/../../tests/fake_target.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/break_running_test.cpp)
target_link_libraries(break_command_tests PRIVATE m513_debugger)
