# The sequencer events and the analysis commands over the fake emulator.
m513_gtest(analysis_command_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/../../tests/fake_target.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/analysis_fixture.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sequencer_events_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/event_commands_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sequence_commands_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/emulator_settings_commands_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/trace_analysis_commands_test.cpp)
target_link_libraries(analysis_command_tests PRIVATE m513_debugger)
