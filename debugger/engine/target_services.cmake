# The engine's services over the target's state: the emulator's analysis
# set-up (event tables, slots, sequencer, trace settings, run mode), the
# call stack, coverage measurement, the line assembler, the memory map,
# ports, interrupts and vectors, the kernel system call and the run hooks.
target_sources(m513_debugger PRIVATE
  engine/analysis/event_slots.cpp
  engine/analysis/sequencer_events.cpp
  engine/analysis/event_tables.cpp
  engine/analysis/run_mode.cpp
  engine/analysis/sequencer.cpp
  engine/analysis/trace_settings.cpp
  engine/callstack/call_stack.cpp
  engine/callstack/frame_text.cpp
  engine/coverage/coverage_areas.cpp
  engine/coverage/coverage_cells.cpp
  engine/coverage/coverage_texts.cpp
  engine/coverage/coverage_window_texts.cpp
  engine/lineasm/asm_table.cpp
  engine/lineasm/line_asm.cpp
  engine/memmap/memory_map.cpp
  engine/ports/interrupts.cpp
  engine/ports/user_memory.cpp
  engine/ports/vectors.cpp
  engine/rtos/syscall_issue.cpp
  engine/runhooks/run_hooks.cpp)
