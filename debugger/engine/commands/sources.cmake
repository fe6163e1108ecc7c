# The command handlers: the map from code to handler, and one list of
# sources for each command family.
target_sources(m513_debugger PRIVATE
  engine/commands/core_operations.cpp
  engine/commands/handler_map.cpp
  engine/commands/permissions.cpp
  engine/commands/permissions_gate.cpp
  engine/commands/qualifier_translation.cpp)
foreach(family memory value run stack break kernel code trace coverage file session window cmd environment)
  include(${CMAKE_CURRENT_LIST_DIR}/${family}.cmake)
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/analysis/analysis.cmake)
