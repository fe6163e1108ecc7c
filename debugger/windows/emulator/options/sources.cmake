# The emulator's vector table, its option dialogs, the kernel's system
# call and the real-time memory display: models without Qt in m513_debug_windows, their views in
# m513_debug_windows_qt, registered with the module's dialog runner.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/option_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/option_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../vectors/vector_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../vectors/vector_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../sheets/rtos/syscall_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../sheets/rtos/syscall_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../sheets/rmem/rmem_display_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../sheets/rmem/rmem_templates.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE ${CMAKE_CURRENT_LIST_DIR}/qt/feature_views.cpp)
endif()
