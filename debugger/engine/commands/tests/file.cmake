# The files a save refuses.
m513_gtest(debugger_file_command_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/../../tests/fake_target.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/file_commands_test.cpp)
target_link_libraries(debugger_file_command_tests PRIVATE m513_debugger)
