# The permission check, the unit qualifiers' translation and the stack
# family's handlers over the fake target.
m513_gtest(debugger_command_gate_tests
  ${CMAKE_SOURCE_DIR}/debugger/engine/tests/fake_target.cpp
  ${CMAKE_CURRENT_LIST_DIR}/permissions_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stack_handlers_test.cpp)
target_link_libraries(debugger_command_gate_tests PRIVATE m513_debugger)
