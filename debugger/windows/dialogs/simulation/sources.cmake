# The simulation dialogs (the external interrupts, the input a port asks for): models in
# m513_debug_windows, their registration with the module's dialog runner
# (from the environment sheet's) in m513_debug_windows_qt.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ambiguity_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/interrupt_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/simulation_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/simulation_text.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE ${CMAKE_CURRENT_LIST_DIR}/qt/simulation_views.cpp)
endif()
