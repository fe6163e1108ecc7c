target_sources(m513_debugger PRIVATE
  engine/commands/window_family.cpp)
