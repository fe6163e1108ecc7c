# The coverage file's layout and the coverage commands' emulator paths
# over the fake target.
m513_gtest(debugger_coverage_command_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/../../tests/fake_target.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/coverage_commands_test.cpp)
target_link_libraries(debugger_coverage_command_tests PRIVATE m513_debugger)
