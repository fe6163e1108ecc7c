# DISASSEMBLE's ends and the command-state reset over the fake target.
m513_gtest(code_command_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/../../tests/fake_target.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/code_commands_test.cpp)
target_link_libraries(code_command_tests PRIVATE m513_debugger)
