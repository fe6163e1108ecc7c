m513_gtest(debugger_target_env_command_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/../../tests/fake_target.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/target_env_commands_test.cpp)
target_link_libraries(debugger_target_env_command_tests PRIVATE m513_debugger)
