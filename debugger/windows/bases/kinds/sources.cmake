# Sources of this folder: target_sources(m513_debug_windows ...) for the models, target_sources(m513_debug_windows_qt ...) inside if(M513_HAVE_GUI) for the views.
target_sources(m513_debug_windows PRIVATE ${CMAKE_CURRENT_LIST_DIR}/shared_template.cpp)
