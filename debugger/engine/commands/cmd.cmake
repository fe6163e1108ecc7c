target_sources(m513_debugger PRIVATE
  engine/commands/cmd_family.cpp
  engine/commands/cmd_session.cpp
  engine/commands/cmd_target.cpp)
