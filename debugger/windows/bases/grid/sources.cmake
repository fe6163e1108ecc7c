target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/text_grid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_selection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_ctrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_ctrl_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_view.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/grid_widget.cpp)
endif()
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/grid_ctrl_widget.cpp)
endif()
