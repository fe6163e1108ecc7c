target_sources(m513_debugger PRIVATE
  engine/commands/window_family.cpp
  engine/commands/window_logging.cpp
  engine/commands/window_names.cpp
  engine/commands/window_printf.cpp)
