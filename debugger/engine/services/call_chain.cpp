#include "debugger/engine/services/call_chain.h"

#include <cstdio>
#include <cstring>

#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/symbols/module_queries.h"

namespace {

inline constexpr uint32_t kRegIp = 0x4006, kRegFp = 0x4028;
inline constexpr uint32_t kErrNoParent = 277, kErrNoLower = 278, kErrNotActive = 31;
inline constexpr int kOutermost = 4;

struct ChainState {
  bool built = false;
  CallFrame innermost{};
  bool selected = false;
};
ChainState g_chain;

int build() {
  ChainState& c = g_chain;
  if (c.built) return 0;
  uint32_t ip = 0, fp = 0;
  if (reg_read(kRegIp, &ip) || reg_read(kRegFp, &fp)) return -1;
  c.innermost = CallFrame{{fp & 0xFFFFFF, 0, 0}, {ip & 0xFFFFFF, 0, 0}, kFrameOutermost, nullptr};
  if (const dbg_scope* f = func_of_addr(ip & 0xFFFFFF); f && f->start == (ip & 0xFFFFFF))
    c.innermost.flags |= kFrameNoArguments;
  c.built = true;
  return 0;
}

bool same_frame(const CallFrame* a, const CallFrame* b) {
  return a->position.address == b->position.address && a->frame_pointer.address == b->frame_pointer.address;
}

}  // namespace

int chain_first(CallFrame* out) {
  if (build()) return -1;
  *out = g_chain.innermost;
  return 0;
}

int chain_next(const CallFrame* frame, CallFrame* out) {
  (void)out;
  if (build() || !same_frame(frame, &g_chain.innermost)) return err_push(kErrNoParent);
  return kOutermost;
}

int chain_up() {
  if (build()) return -1;
  return err_push(kErrNoParent);
}

int chain_down() { return err_push(kErrNoLower); }

int chain_select(const deb_addr* position, const deb_addr* frame_pointer) {
  if (build()) return -1;
  if (position->address != g_chain.innermost.position.address ||
      frame_pointer->address != g_chain.innermost.frame_pointer.address)
    return -1;
  g_chain.selected = true;
  return 0;
}

void chain_reset() { g_chain = ChainState{}; }

int chain_current_pc(deb_addr* out) {
  if (!g_chain.selected) return 0;
  *out = g_chain.innermost.position;
  return 1;
}

int chain_current_fp(deb_addr* out) {
  if (!g_chain.selected) return 0;
  *out = g_chain.innermost.frame_pointer;
  return 1;
}

int chain_return_addr(deb_addr* out, int* found) {
  (void)out;
  if (found) *found = 0;
  return build();
}

int chain_frame_of(const char* module, const char* function, deb_addr* out) {
  if (build()) return -1;
  const dbg_scope* f = func_of_addr(g_chain.innermost.position.address);
  const dbg_symbol* s = f ? f->function : nullptr;
  const dbg_module* m = f ? dbg_module_at(f->module) : nullptr;
  if (!s || !function || std::strcmp(s->name, function) != 0 || (module && m && std::strcmp(m->name, module) != 0) ||
      (g_chain.innermost.flags & kFrameNoArguments))
    return err_push(kErrNotActive);
  *out = g_chain.innermost.frame_pointer;
  return 0;
}

int chain_frame_text(const CallFrame* frame, char* buffer, int size, int with_arguments) {
  if (size <= 0) return -1;
  const dbg_scope* f = func_of_addr(frame->position.address);
  char text[2048];
  if (f && f->function)
    std::snprintf(text, sizeof text, "%s(%s)", f->function->name, with_arguments ? "???" : "");
  else
    std::snprintf(text, sizeof text, "%06lX(%s)", static_cast<unsigned long>(frame->position.address),
                  with_arguments ? "???" : "");
  std::snprintf(buffer, static_cast<size_t>(size), "%s", text);
  return 0;
}
