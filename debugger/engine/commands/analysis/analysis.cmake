# The emulator's analysis commands: events, sequencer, trigger and delay,
# trace triggers, data trace areas, RAM checker, multi-trace and
# performance measurement.
target_sources(m513_debugger PRIVATE
  engine/commands/analysis/analysis_common.cpp
  engine/commands/analysis/analysis_family.cpp
  engine/commands/analysis/event_commands.cpp
  engine/commands/analysis/sequence_commands.cpp
  engine/commands/analysis/trigger_delay_commands.cpp
  engine/commands/analysis/datatrace_commands.cpp
  engine/commands/analysis/ramcheck_commands.cpp
  engine/commands/analysis/performance_commands.cpp
  engine/commands/analysis/tracetrigger_commands.cpp
  engine/commands/analysis/multitrace_commands.cpp)
