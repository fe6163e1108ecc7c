target_sources(m513_debugger PRIVATE
  engine/commands/cmd_family.cpp)
