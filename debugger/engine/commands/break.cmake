target_sources(m513_debugger PRIVATE
  engine/commands/break_family.cpp
  engine/commands/break_common.cpp
  engine/commands/break_set.cpp
  engine/commands/break_switch.cpp
  engine/commands/break_show.cpp
  engine/commands/break_lines.cpp
  engine/commands/databreak_set.cpp
  engine/commands/databreak_switch.cpp
  engine/commands/databreak_show.cpp)
