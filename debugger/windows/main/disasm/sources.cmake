# The disasm window: its model in m513_debug_windows, its Qt view in
# m513_debug_windows_qt.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/disasm_steps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/code_view_query.cpp
  ${CMAKE_CURRENT_LIST_DIR}/disasm_target.cpp
  ${CMAKE_CURRENT_LIST_DIR}/disasm_memory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/disasm_history.cpp
  ${CMAKE_CURRENT_LIST_DIR}/disasm_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/disasm_doc.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/disasm_widget.cpp)
endif()
