target_sources(m513_debugger PRIVATE
  engine/commands/value_family.cpp
  engine/commands/examine_display.cpp
  engine/commands/enter_writers.cpp)
