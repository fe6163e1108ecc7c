target_sources(m513_debugger PRIVATE
  engine/commands/session_family.cpp
  engine/commands/session_commands.cpp)
