// LIST: source lines by position, address or the program counter; a
// LIST without arguments goes on where the last one stopped until the
// program counter moves.
#include <cstdio>
#include <string>

#include "debugger/engine/commands/coverage_args.h"
#include "debugger/engine/commands/file_handlers.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/source/line_lookup.h"
#include "debugger/engine/source/source_files.h"

namespace {

inline constexpr uint32_t kErrSourceLine = 19, kErrLineOrder = 20, kErrNoLine = 517;
inline constexpr uint32_t kRegIp = 0x4006;
inline constexpr size_t kSourceLineRoom = 2042;
inline constexpr uint32_t kLineModulus = 1000000;

struct ListPosition {
  std::string file;  // listed last; empty at the start
  uint32_t next_line = 0;
  uint32_t pc = 0;
  bool pc_seen = false;
};

ListPosition& position() {
  static ListPosition p;
  return p;
}

struct ListSpan {
  std::string file;
  uint32_t first = 0;
  bool has_last = false;
  uint32_t last = 0;
};

int span_at(uint32_t address, ListSpan* s) {
  SourcePosition pos{};
  if (!addr_line_info(&pos, address & 0xFFFFFF, 1) || !pos.file) return err_push(kErrNoLine);
  s->file = pos.file;
  s->first = pos.line;
  return 0;
}

int choose_span(const cmd_args* args, uint32_t pc, bool pc_ok, bool moved, ListSpan* s) {
  const ListPosition& p = position();
  if (const cmd_arg* l = cmd_arg_of_kind(args, 0, kind_line)) {
    const cmd_line_arg* line = reinterpret_cast<const cmd_line_arg*>(*l->cell);
    const char* module = line->is_range ? line->module : line->module_single;
    if (module && *module) {
      s->file = module;
    } else if (!p.file.empty()) {
      s->file = p.file;
    } else {
      ListSpan at_pc;
      if (!pc_ok) return err_push(kErrNoLine);
      if (int r = span_at(pc, &at_pc); r != 0) return r;
      s->file = at_pc.file;
    }
    s->first = uint32_t(line->first);
    s->has_last = line->is_range != 0;
    s->last = uint32_t(line->last);
    return 0;
  }
  if (const cmd_arg* a = cmd_arg_of_kind(args, 0, kind_addr)) return span_at(cmd_arg_expr(a)->start.address, s);
  if (cmd_arg_of_kind(args, 0, kind_here) || cmd_arg_of_kind(args, 0, kind_dot) || moved || p.file.empty()) {
    if (!pc_ok) return err_push(kErrNoLine);
    return span_at(pc, s);
  }
  s->file = p.file;
  s->first = p.next_line;
  return 0;
}

}  // namespace

void list_reset() {
  position() = ListPosition{};
  pos_set_first_valid(0);
}

int cmd_list(const cmd_args* args) {
  ListPosition& p = position();
  deb_addr pc_addr{};
  const bool pc_ok = reg_get_addr(kRegIp, &pc_addr) == 0;
  if (!pc_ok) err_clear();
  const uint32_t pc = pc_addr.address & 0xFFFFFF;
  const bool moved = pc_ok && (!p.pc_seen || pc != p.pc);
  ListSpan span;
  if (int r = choose_span(args, pc, pc_ok, moved, &span); r != 0) return r;
  const bool same_file = span.file == p.file;
  // A new file's name takes the page's first line.
  if (!span.has_last) span.last = span.first + uint32_t(DebGetPageLines()) - 2 + (same_file ? 1 : 0);
  if (int r = src_open(span.file.c_str()); r != 0) return err_push(uint32_t(r));
  if (span.last < span.first) {
    src_close();
    return err_push(kErrLineOrder);
  }
  uint32_t printed = 0, line = span.first;
  int result = kCmdDone;
  for (; line <= span.last; ++line) {
    const char* text = src_get_line(line, kSourceLineRoom);
    if (!text) break;
    if (printed == 0 && !same_file) DebPrintText(span.file.c_str());
    char out[kSourceLineRoom + 16];
    std::snprintf(out, sizeof out, "%6u: %s", line % kLineModulus, text);
    DebPrintText(out);
    if (printed++ > 0 && DebProgressCheckAbort()) {
      result = kCmdStop;
      ++line;
      break;
    }
    if (line == UINT32_MAX) break;
  }
  src_close();
  if (printed == 0) return err_push(kErrSourceLine);
  p.file = span.file;
  p.next_line = line;
  if (pc_ok) {
    p.pc = pc;
    p.pc_seen = true;
  }
  return result;
}
