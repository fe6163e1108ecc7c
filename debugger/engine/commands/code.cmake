target_sources(m513_debugger PRIVATE
  engine/commands/code_assemble.cpp
  engine/commands/code_disassemble.cpp
  engine/commands/code_family.cpp
  engine/commands/code_lines.cpp
  engine/commands/code_state_reset.cpp)
