#include "debugger/engine/symbols/scope_walk.h"

#include <cstring>

#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/source/line_lookup.h"
#include "debugger/engine/symbols/module_queries.h"

namespace {

inline constexpr uint32_t kRegIp = 0x4006;
inline constexpr uint32_t kErrNotActive = 31;

}  // namespace

int scope_init(ScopeRecord* out) {
  *out = ScopeRecord{};
  const dbg_info* info = dbg_model();
  if (!info) return 0;
  out->function_name = info->current_function_name.get();
  out->is_local = out->function_name ? 1 : 0;
  const dbg_module* m = info->current_module >= 0 ? dbg_module_at(static_cast<uint32_t>(info->current_module)) : nullptr;
  out->file_name = m && !m->sources.empty() ? m->sources[0].file_name : nullptr;
  return out->function_name && m ? 1 : 0;
}

int scope_first(call_frame* out) { return stack_first(out); }
int scope_next(const call_frame* frame, call_frame* out) { return stack_next(frame, out); }
int scope_text(const call_frame* frame, char* buffer, int size, int with_arguments) {
  return stack_frame_text(frame, buffer, size, with_arguments);
}
int scope_up() { return stack_up(); }
int scope_down() { return stack_down(); }
int scope_select(const call_frame* frame) { return stack_select(frame); }
void scope_reset() { stack_reset(); }
int scope_current(deb_addr* out) { return stack_current_pc(out); }
int scope_current_fp(deb_addr* out) { return stack_current_base(out); }
int scope_return_addr(deb_addr* out, int* found) { return stack_caller_pc(out, found); }

int scope_frame_of(const ScopeRecord* scope, deb_addr* out) {
  return stack_find_module_frame(nullptr, scope ? scope->function_name : nullptr, out);
}

int scope_check_active(const ScopeRecord* scope) {
  uint32_t ip = 0;
  if (!scope || reg_read(kRegIp, &ip)) return err_push(kErrNotActive);
  ip &= 0xFFFFFF;
  if (scope->function_name) {
    const dbg_scope* f = func_of_addr(ip);
    if (!f || !f->function || std::strcmp(f->function->name, scope->function_name) != 0) return err_push(kErrNotActive);
    return 0;
  }
  if (scope->file_name) {
    SourcePosition pos{};
    if (!addr_line_info(&pos, ip, 1) || !pos.file || strcasecmp(pos.file, scope->file_name) != 0)
      return err_push(kErrNotActive);
  }
  return 0;
}

void scope_walk_reset() { scope_reset(); }

bool scope_frame_selected(bool position, deb_addr* out) {
  return (position ? scope_current(out) : scope_current_fp(out)) == 1;
}
