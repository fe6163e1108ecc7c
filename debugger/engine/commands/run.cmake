target_sources(m513_debugger PRIVATE
  engine/commands/run_family.cpp
  engine/commands/run_call.cpp
  engine/commands/run_go.cpp
  engine/commands/run_go_settings.cpp
  engine/commands/run_operations.cpp
  engine/commands/run_settings.cpp
  engine/commands/run_status.cpp
  engine/commands/run_step.cpp
  engine/commands/run_watch.cpp)
