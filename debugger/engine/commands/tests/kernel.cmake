# The kernel's commands over the fake target.
m513_gtest(debugger_kernel_command_tests
  ${PROJECT_SOURCE_DIR}/debugger/engine/tests/fake_target.cpp
  ${PROJECT_SOURCE_DIR}/debugger/engine/tests/program_image.cpp
  kernel_commands_test.cpp)
target_link_libraries(debugger_kernel_command_tests PRIVATE m513_debugger m513_wvdi_host m513_abs_image)
target_include_directories(debugger_kernel_command_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_definitions(debugger_kernel_command_tests PRIVATE M513_BIN_DIR="${M513_BIN_DIR}")
