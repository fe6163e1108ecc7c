target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/command_captions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/document.cpp
  ${CMAKE_CURRENT_LIST_DIR}/holder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popup_menus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/placement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shared_template.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tip_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_titles.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/frame_host.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt/common_frame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt/split_frame.cpp)
endif()
