target_sources(m513_debugger PRIVATE
  engine/commands/break_family.cpp)
