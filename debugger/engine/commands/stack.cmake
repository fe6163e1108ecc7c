target_sources(m513_debugger PRIVATE
  engine/commands/stack_calls.cpp
  engine/commands/stack_rows.cpp
  engine/commands/stack_sampling.cpp
  engine/commands/stack_timer.cpp)
