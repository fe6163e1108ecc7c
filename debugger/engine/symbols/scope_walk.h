// The scope walk: the frames of the call stack as the engine steps
// through them (UP, DOWN, SCOPE, the call-stack window), the selected
// frame's position and frame pointer, and whether a variable's function
// is active.
#pragma once

#include <cstdint>

#include "debugger/engine/callstack/call_stack.h"
#include "targets/iface/records.h"

// The scope of a variable: whether it is a local, and where.
struct ScopeRecord {
  int is_local;
  const char* file_name;
  const char* function_name;
};

// The scope of the current position; 1 when it has a function and a module.
int scope_init(ScopeRecord* out);
int scope_first(call_frame* out);
int scope_next(const call_frame* frame, call_frame* out);
int scope_text(const call_frame* frame, char* buffer, int size, int with_arguments);
int scope_up();
int scope_down();
int scope_select(const call_frame* frame);
void scope_reset();
int scope_current(deb_addr* out);
int scope_current_fp(deb_addr* out);
int scope_return_addr(deb_addr* out, int* found);
int scope_frame_of(const ScopeRecord* scope, deb_addr* out);
int scope_check_active(const ScopeRecord* scope);

// The execution control's view: the walk reset at every stop and
// register change, and the selected frame's position or frame pointer.
void scope_walk_reset();
bool scope_frame_selected(bool position, deb_addr* out);
