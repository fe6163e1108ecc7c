target_sources(m513_debugger PRIVATE
  engine/commands/target_env/map_commands.cpp
  engine/commands/target_env/port_commands.cpp
  engine/commands/target_env/target_env_common.cpp
  engine/commands/target_env/target_env_family.cpp
  engine/commands/target_env/target_env_operations.cpp
  engine/commands/target_env/vector_commands.cpp)
