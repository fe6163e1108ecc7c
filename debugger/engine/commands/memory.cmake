target_sources(m513_debugger PRIVATE
  engine/commands/memory_family.cpp)
