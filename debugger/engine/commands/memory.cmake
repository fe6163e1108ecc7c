target_sources(m513_debugger PRIVATE
  engine/commands/memory_family.cpp
  engine/commands/memory_dump.cpp
  engine/commands/memory_units.cpp
  engine/commands/memory_blocks.cpp
  engine/commands/register_commands.cpp)
