target_sources(m513_debugger PRIVATE
  engine/commands/trace_family.cpp)
