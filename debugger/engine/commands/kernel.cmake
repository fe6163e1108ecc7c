target_sources(m513_debugger PRIVATE
  engine/commands/kernel_break_commands.cpp
  engine/commands/kernel_family.cpp
  engine/commands/kernel_lines.cpp
  engine/commands/kernel_object_views.cpp
  engine/commands/kernel_show_object.cpp
  engine/commands/kernel_systemcall.cpp)
