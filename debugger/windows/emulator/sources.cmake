# The emulator's feature dialogs: the sequencer's levels, control, delay
# count and latches, the coverage set-up and ratios, the performance
# measurement's controls and the execution timer's window; models without
# Qt in m513_debug_windows, their views in m513_debug_windows_qt,
# registered with the module's dialog runner.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/emulator_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/emulator_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/emulator_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sequencer/sequencer_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sequencer/latch_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coverage/coverage_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/performance/performance_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/timer/time_measure_dialog.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE ${CMAKE_CURRENT_LIST_DIR}/qt/emulator_views.cpp)
endif()
