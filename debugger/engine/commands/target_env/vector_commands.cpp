// The interrupt vectors: their addresses, the symbols there and the names
// of their interrupt sources.
#include <algorithm>
#include <cstdio>
#include <string>

#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/target_env/target_env_commands.h"
#include "debugger/engine/commands/target_env/target_env_common.h"
#include "debugger/engine/commands/target_env/target_env_operations.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/ports/port_services.h"
#include "debugger/engine/symbols/symbol_lookup.h"

using namespace tenv;

namespace {

inline constexpr size_t kSymbolField = 33;
inline constexpr size_t kLineRoom = 2048;
inline constexpr int kSingleSpan = 7;

// Where SHOW VECTOR without an argument goes on.
int g_next_vector = 0;

std::string symbol_field(uint32_t address) {
  SymbolAtAddress at{};
  std::string name;
  if (sym_at_address(address & 0xFFFFFF, &at) && at.symbol_name) name = at.symbol_name;
  if (name.size() > kSymbolField - 1) name.resize(kSymbolField - 1);
  name.resize(kSymbolField, ' ');
  return name;
}

// The first and last vector to list; false after an error was pushed.
bool listing_span(const cmd_args* args, int last_vector, int* first, int* last) {
  const cmd_arg* a = arg_of_kind(args, 0, kind_num);
  if (!a) {
    *first = g_next_vector;
    *last = last_vector;
    return true;
  }
  int64_t from = 0, to = 0;
  bool ranged = false;
  if (cmd_arg_is_num_range(a)) {
    const cmd_num_range* r = cmd_arg_num_range(a);
    from = r->first;
    to = r->last;
    ranged = r->is_range != 0;
  } else if (!int_arg(args, 0, &from)) {
    return err_push(kErrParameter), false;
  }
  if (!ranged) to = std::min<int64_t>(from + kSingleSpan, last_vector);
  if (from < 0 || from > last_vector || to < from || to > last_vector) return err_push(kErrParameter), false;
  *first = static_cast<int>(from);
  *last = static_cast<int>(to);
  return true;
}

}  // namespace

void vector_listing_reset() { g_next_vector = 0; }

int cmd_set_vector(const cmd_args* args) {
  int64_t n = 0;
  const cmd_arg* address = arg_of_kind(args, 1, kind_addr);
  if (!int_arg(args, 0, &n) || n < 0 || n >= vec_count() || !address) return err_push(kErrParameter);
  return vec_write(static_cast<int>(n), cmd_arg_expr(address)->start.address);
}

int cmd_show_vector(const cmd_args* args) {
  const int last_vector = vec_count() - 1;
  int first = 0, last = 0;
  if (!listing_span(args, last_vector, &first, &last)) return kCmdFailed;
  DebPrintText(" VectorNo.    address  Symbol                           Factor");
  int next = last + 1;
  for (int v = first; v <= last; ++v) {
    uint32_t address = 0;
    if (int r = vec_read(v, &address); r != 0) return r;
    char head[48];
    std::snprintf(head, sizeof head, "      %3u      %06lx  ", unsigned(v), static_cast<unsigned long>(address));
    std::string line = head + symbol_field(address);
    const char* factor = DebVectorFactorText(v);
    line += factor ? factor : "System reserved";
    if (line.size() > kLineRoom - 1) line.resize(kLineRoom - 1);
    DebPrintText(line.c_str());
    if (DebProgressCheckAbort()) {
      next = v;
      break;
    }
  }
  g_next_vector = next >= last_vector ? 0 : next;
  return kCmdDone;
}
