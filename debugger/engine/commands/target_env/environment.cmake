target_sources(m513_debugger PRIVATE
  engine/commands/target_env/environment_family.cpp
  engine/commands/target_env/environment_modes.cpp
  engine/commands/target_env/environment_settings.cpp)
