target_sources(m513_debugger PRIVATE
  engine/commands/stack_family.cpp)
