/*
 * Keeps one load state for the whole process, created on first use.
 */
#include "debugger/engine/load/load_state.h"

LoadState& load_state() {
  static LoadState s;
  return s;
}

int32_t load_loaded_flag_get() { return load_state().loaded; }
void load_loaded_flag_clear() { load_state().loaded = 0; }
uint32_t load_byte_count() { return load_state().byte_count; }
