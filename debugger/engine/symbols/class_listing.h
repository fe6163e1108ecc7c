// The classes of the loaded debug information as the symbol window lists
// them: every global type name of a record type (class, structure or
// union), and the entries of a class's body one by one.
#pragma once

#include <cstdint>

#include "debugger/engine/debug_info/model.h"

struct ClassEntry {
  // Null while the class's module has not been read (on-demand mode).
  const dbg_symbol* symbol = nullptr;
  const char* name = nullptr;
  int32_t module = -1;
};

// The next class by name; position starts at 0. 1, or 0 at the end. No
// module is read for the listing.
int class_next(int* position, ClassEntry* out);
// The class of that name when its module is read now; null when none.
const dbg_symbol* class_find(const char* name);
// The next entry of the named class's body (members and member
// functions); position starts at 0. Null at the end. The tag name of the
// entry's own type is kept for dbg_last_tag_name.
const dbg_symbol* class_member_next(const char* class_name, int* position);
// The tag name of the type of the member read last; "" for a member of
// no named record type.
const char* dbg_last_tag_name();
