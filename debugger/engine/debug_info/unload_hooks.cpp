/*
 * Drops what lookups, the source file, the scope walk and a pending target call hold, for use when
 * the debug information goes; a call is ended only if active.
 */
#include "debugger/engine/debug_info/unload_hooks.h"

#include "debugger/engine/call/call_frame.h"
#include "debugger/engine/debug_info/image.h"
#include "debugger/engine/services/kept_texts.h"
#include "debugger/engine/source/line_lookup.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/symbols/scope_walk.h"
#include "debugger/engine/symbols/symbol_lookup.h"

void run_unload_hooks() {
  sym_lookup_reset();
  stack_top_mark_reset();
  line_lookup_reset();
  src_close();
  scope_walk_reset();
  if (call_func_active()) call_func_end_quiet();
  txt_list_reset(0);
}
