target_sources(m513_debugger PRIVATE
  engine/commands/environment_family.cpp)
