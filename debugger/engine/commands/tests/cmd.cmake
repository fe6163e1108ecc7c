m513_gtest(debugger_cmd_command_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/../../tests/fake_target.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/cmd_commands_test.cpp)
target_link_libraries(debugger_cmd_command_tests PRIVATE m513_debugger)
