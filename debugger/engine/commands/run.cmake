target_sources(m513_debugger PRIVATE
  engine/commands/run_family.cpp)
