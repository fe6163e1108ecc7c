# The window-colour dialog (its view registers with the environment
# sheet's, sheets/environment/qt).
target_sources(m513_debug_windows PRIVATE ${CMAKE_CURRENT_LIST_DIR}/colour_dialog.cpp)
