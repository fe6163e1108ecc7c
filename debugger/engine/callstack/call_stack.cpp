/*
 * Rebuilds the target's call stack as a linked list of frames, one at a time and on demand.
 * build_next takes the innermost frame from the registers and each further one through unwind,
 * which reads the saved frame pointer and return address from the stack; frame_ok and
 * mark_function then accept or refuse it. g_stack holds the list and the selected frame: stack_up,
 * stack_down and stack_select move the selection, and apply_scope makes symbol lookup follow it.
 * The frames describe one stopped state, so stack_reset has to drop them when that state changes.
 */
#include "debugger/engine/callstack/call_stack.h"

#include <cstring>
#include <new>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/callstack/frame_params.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/symbols/module_queries.h"
#include "debugger/engine/symbols/symbol_lookup.h"
#include "debugger/engine/text/byte_order.h"

namespace callstack {

namespace {
constexpr bool is_param(const dbg_symbol* s) {
  return s && !(s->flags & kFlagInBody) && ((s->flags & kFlagParamDepth) >> 1) == 1;
}
// Steps over parameter symbols that are not of kind kSymAlias and gives null at the first symbol
// that is no parameter.
const dbg_symbol* param_from(const dbg_symbol* s) {
  for (; is_param(s); s = s->next)
    if (sym_kind(s) == kSymAlias) return s;
  return nullptr;
}
}  // namespace

const dbg_symbol* first_param(const dbg_symbol* function) { return function ? param_from(function->next) : nullptr; }
const dbg_symbol* next_param(const dbg_symbol* p) { return p ? param_from(p->next) : nullptr; }

// For such a function the entry code puts its register arguments on the stack below the return
// address, and unwind has to step over them.
bool pushes_own_args(const dbg_symbol* function) {
  return function && function->block_byte == 0 && dbg_language_byte() == 1;
}

}  // namespace callstack

namespace {

using callstack::first_param;
using callstack::next_param;
using callstack::param_class;

inline constexpr uint32_t kRegIp = 0x4006, kRegFp = 0x4028, kRegSp = 0x6003, kRegCcr = 0x2005;
inline constexpr uint32_t kRegUsb = 0x000A, kRegSsb = 0x000B;
inline constexpr uint32_t kErrNotActive = 31, kErrNoMemory = 264, kErrNoCaller = 277, kErrNoCallee = 278;
inline constexpr int kMainFrame = 4;
inline constexpr uint32_t kStackFlag = 0x20;  // CCR's S: the system stack is in use
inline constexpr int32_t kMemRead = 1, kMemWrite = 2, kMemCode = 4;

CallStackState g_stack;

// Callers note err_count() before a step that may fail and cut back to it afterwards, so errors
// that were already there survive.
void drop_errors_above(int count) {
  while (err_count() > count) err_remove(err_count() - 1);
}

constexpr uint32_t bank_of(uint32_t a) { return a & 0xFF0000; }
// A bank source of 0x01FFFE and a low word of 0x2345 give 0x012345.
constexpr uint32_t with_bank(uint32_t bank_source, uint32_t low) { return bank_of(bank_source) | (low & 0xFFFF); }

void copy_data(const call_frame& from, call_frame* to) {
  *to = from;
  // The copy leaves the list, so it must not carry pointers to nodes that stack_reset deletes.
  to->caller = to->callee = nullptr;
}

const dbg_symbol* function_at(uint32_t code) {
  const dbg_scope* s = func_of_addr(code & 0xFFFFFF);
  return s ? s->function : nullptr;
}

bool read_word(uint32_t at, uint32_t* out) {
  const deb_addr a{at & 0xFFFFFF, 0, 0};
  uint8_t b[2];
  if (mem_read(&a, 2, 1, b) != 1) return false;
  tgt_get16(b, out);
  return true;
}

// The low word lies at the lower address: the words 0x5678 and 0x0012 give 0x00125678.
bool read_long(uint32_t at, uint32_t* out) {
  uint32_t low = 0, high = 0;
  if (!read_word(at, &low) || !read_word(at + 2, &high)) return false;
  *out = low | (high << 16);
  return true;
}

int32_t mem_check(uint32_t address) {
  const deb_addr a{address & 0xFFFFFF, 0, 0};
  return CallWvdiMapMemChk(&a);
}

// Step 3 of building a frame: what the function at the code position
// makes of it. False when a caller frame would sit at a function entry.
bool mark_function(call_frame* f, bool innermost) {
  const dbg_scope* s = func_of_addr(f->code.address & 0xFFFFFF);
  if (!s || !s->function) return true;
  const dbg_symbol* fn = s->function;
  f->fn_word = s->frame_value;
  const uint32_t code = f->code.address & 0xFFFFFF;
  // At entry the function has not saved a frame pointer yet, so unwinding must start from SP. With
  // own arguments to push, the position 2 bytes in still counts as entry.
  const bool entry = code == s->start ||
                     (code == s->start + 2 && callstack::pushes_own_args(fn) && stack_arg_offset(code) != 0);
  if (entry) {
    // A return address lies behind a call instruction, so a caller at a function's first address
    // comes from a misread stack.
    if (!innermost) return false;
    f->flags |= kFrameAtEntry;
  }
  if (fn->name && std::strcmp(fn->name, "main") == 0) f->flags |= kFrameMain;
  if (fn->qualifiers & kQualInterrupt) f->flags |= kFrameInterrupt;
  return true;
}

// The return-address kinds of unwinding.
enum class ReturnKind { kInterrupt, kFar, kNear, kUnknown };

// The interrupt qualifier decides first, then an explicit far or near, then the call model. Only
// code without a known function is left to guessing.
ReturnKind return_kind(const call_frame& l) {
  if (l.flags & kFrameInterrupt) return ReturnKind::kInterrupt;
  const dbg_symbol* fn = function_at(l.code.address);
  if (!fn) return ReturnKind::kUnknown;
  if (fn->qualifiers & kQualFar) return ReturnKind::kFar;
  if (fn->qualifiers & kQualNear) return ReturnKind::kNear;
  return g_stack.call_model == 1 ? ReturnKind::kFar : ReturnKind::kNear;
}

// A known function counts 4 and code memory 2. The two candidates get bases of 0 and 1, so their
// scores cannot tie, and the base decides only when the rest is equal.
int candidate_score(uint32_t address, int base) {
  if (func_of_addr(address & 0xFFFFFF)) base += 4;
  if (mem_check(address) & kMemCode) base += 2;
  return base;
}

// The caller's record from the callee's; false on a failed read.
bool unwind(const call_frame& l, call_frame* f) {
  *f = l;
  // The record starts as a copy so that the stack bank and alternate address carry over where
  // nothing new is found; flags and links belong to the callee and are cleared.
  f->flags = 0;
  f->caller = f->callee = nullptr;
  const bool at_entry = (l.flags & kFrameAtEntry) != 0;
  uint32_t sp = 0;
  // At entry the return address is still at SP, and the frame pointer in the copied record is
  // already the caller's.
  if (at_entry && reg_read(kRegSp, &sp) != 0) return false;
  if (!at_entry) {
    // The callee's frame base points at the word where the caller's frame pointer was saved. With
    // base 0x012000 and 0x2040 stored there, the caller's base is 0x012040 and the return address
    // follows at 0x012002.
    f->link = {l.frame_base.address, 0, 0};
    uint32_t saved = 0;
    if (!read_word(f->link.address, &saved)) return false;
    f->frame_base = {with_bank(l.frame_base.address, saved), 0, 0};
  }
  if (l.flags & kFrameInterrupt) {
    uint32_t ps = 0;
    if (!read_word(at_entry ? sp : f->link.address + 2, &ps)) return false;
    if (((ps & kStackFlag) != 0) != ((f->flags & kFrameOtherStack) != 0)) {
      f->flags ^= kFrameOtherStack;
      // The two stack banks trade places: the base keeps its offset but moves to the other bank,
      // and the bank it leaves is remembered for a later crossing.
      const uint32_t bank = bank_of(f->frame_base.address);
      f->frame_base.address = bank_of(f->other_bank) | (f->frame_base.address & 0xFFFF);
      f->other_bank = bank;
    }
  }
  uint32_t r = at_entry ? sp : f->link.address + 2;
  const dbg_symbol* fn = function_at(l.code.address);
  const dbg_scope* scope = func_of_addr(l.code.address & 0xFFFFFF);
  // At the very start nothing has been pushed yet. After that, two 2-byte register arguments move
  // the return address 4 bytes further up.
  if (scope && scope->start != (l.code.address & 0xFFFFFF) && callstack::pushes_own_args(fn))
    r += static_cast<uint32_t>(stack_arg_offset(l.code.address));
  uint32_t value = 0;
  switch (return_kind(l)) {
    case ReturnKind::kInterrupt:
      // PS fills the first word of the interrupt frame, and the return address with its bank
      // follows.
      if (!read_long(r + 2, &value)) return false;
      f->code.address = f->alt_code.address = value & 0xFFFFFF;
      break;
    case ReturnKind::kFar:
      if (!read_long(r, &value)) return false;
      f->code.address = value & 0xFFFFFF;
      break;
    case ReturnKind::kNear:
      if (!read_word(r, &value)) return false;
      // A near call stores only the offset, so the caller lies in the same bank as the callee.
      f->code.address = with_bank(l.code.address, value);
      break;
    // Nothing tells how this code was called, so the stack words are read both ways and scored:
    // 0x2345 followed by 0x0012 is far 0x122345, or near 0x2345 in the current bank.
    case ReturnKind::kUnknown: {
      uint32_t low = 0, high = 0;
      if (!read_word(r, &low)) return false;
      const int errors_before_second = err_count();
      const bool second = read_word(r + 2, &high);
      const uint32_t far = (low | (high << 16)) & 0xFFFFFF;
      const uint32_t near = with_bank(l.alt_code.address, low);
      uint32_t winner = near;
      if (!second) {
        // An unreadable second word only rules out the far reading, so its errors are dropped and
        // near wins.
        drop_errors_above(errors_before_second);
      } else {
        const bool guarded = CallWvdiMapChkGuard() != 0;
        if (candidate_score(far, guarded ? 1 : 0) > candidate_score(near, guarded ? 0 : 1)) winner = far;
      }
      f->code.address = f->alt_code.address = winner;
      break;
    }
  }
  if (!(l.flags & kFrameInterrupt)) {
    f->shown = f->code.address;
    f->flags &= ~1u;
  }
  return true;
}

bool frame_ok(const call_frame& f, const call_frame& l) {
  // The stack grows down, so a caller's base must lie above its link; this also keeps the walk
  // from going in circles. Across an interrupt the stack may change, and the comparison says
  // nothing.
  if (!(l.flags & kFrameInterrupt) && !(f.link.address < f.frame_base.address)) return false;
  if ((mem_check(f.frame_base.address) & (kMemRead | kMemWrite)) != (kMemRead | kMemWrite)) return false;
  return (mem_check(f.code.address) & kMemCode) != 0;
}

call_frame* outermost() {
  call_frame* f = g_stack.innermost;
  while (f && f->caller) f = f->caller;
  return f;
}

int build_innermost(call_frame* f) {
  uint32_t fp = 0, ip = 0, ccr = 0, other = 0;
  if (reg_read(kRegFp, &fp) || reg_read(kRegIp, &ip)) return -1;
  f->frame_base = {fp & 0xFFFFFF, 0, 0};
  // One below the base, so that the order test in frame_ok holds when a frame at function entry is
  // unwound and passes on both values unchanged.
  f->link = {(fp - 1) & 0xFFFFFF, 0, 0};
  f->code = f->alt_code = {ip & 0xFFFFFF, 0, 0};
  f->shown = f->code.address;
  // The bank of the stack that S does not select: a frame that runs on
  // it needs it once unwinding crosses an interrupt.
  const int errors = err_count();
  // With S set the system stack is in use and the other bank is USB, otherwise SSB. A failed read
  // is tolerated: the bank stays 0 and the frame is still built.
  if (reg_read(kRegCcr, &ccr) == 0 && reg_read(ccr & kStackFlag ? kRegUsb : kRegSsb, &other) == 0)
    f->other_bank = (other & 0xFF) << 16;
  else
    drop_errors_above(errors);
  return 0;
}

// Appends one frame at the outer end of the list, or the innermost one to an empty list. The frame
// is put together in a local record and moved to the heap only when accepted, so a refused one
// never enters the list.
int build_next() {
  call_frame* l = outermost();
  call_frame f{};
  if (l) {
    // main counts as the outermost function; the code that called it is not walked.
    if (l->flags & kFrameMain) return err_push(kErrNoCaller);
    const int errors = err_count();
    if (!unwind(*l, &f)) {
      // A failed read while unwinding means that the stack ends here, so the memory errors give
      // way to the single one for no caller.
      drop_errors_above(errors);
      return err_push(kErrNoCaller);
    }
    if (!frame_ok(f, *l)) return err_push(kErrNoCaller);
  } else if (build_innermost(&f) != 0) {
    return -1;
  }
  if (!mark_function(&f, l == nullptr)) return err_push(kErrNoCaller);
  auto* node = new (std::nothrow) call_frame(f);
  if (!node) return err_push(kErrNoMemory);
  node->callee = l;
  node->caller = nullptr;
  if (l)
    l->caller = node;
  else
    g_stack.innermost = node;
  return 0;
}

void apply_scope() {
  CallStackState& s = g_stack;
  s.scope_changed = 1;
  deb_addr at{};
  if (s.current) {
    at = s.current->code;
  } else {
    uint32_t ip = 0;
    const int errors = err_count();
    if (reg_read(kRegIp, &ip) != 0) {
      // The scope stays where it was; only the failed read's errors go,
      // not those of the operation that reset the walk.
      drop_errors_above(errors);
      return;
    }
    at = {ip & 0xFFFFFF, 0, 0};
  }
  sym_set_current_position(&at);
}

// Clients hold copies, so a frame is recognized by its contents. The base is needed besides the
// code address, because recursion can repeat the address.
call_frame* find_built(const call_frame* f) {
  for (call_frame* n = g_stack.innermost; n; n = n->caller)
    if (n->code.address == f->code.address && n->frame_base.address == f->frame_base.address) return n;
  return nullptr;
}

bool same_name(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

}  // namespace

CallStackState& call_stack_state() { return g_stack; }

void stack_reset() {
  CallStackState& s = g_stack;
  // Model 1 makes return_kind read a function without near or far as far, model 0 as near.
  s.call_model = dbg_info_flags() == 2 ? 0 : 1;
  for (call_frame* f = s.innermost; f;) {
    // The link is read before the node that holds it is deleted.
    call_frame* next = f->caller;
    delete f;
    f = next;
  }
  s.innermost = s.current = nullptr;
  // With no frame selected the scope is IP's, which the engine core sets
  // itself after a stop or a register write; reading IP here would fill
  // the register cache with the value the write is about to replace.
  s.scope_changed = 1;
}

int stack_up() {
  CallStackState& s = g_stack;
  // With nothing selected the move starts at the innermost frame, so the first step up selects its
  // caller.
  if (!s.current) {
    if (!s.innermost && build_next() != 0) return -1;
    s.current = s.innermost;
  }
  // A frame without a caller is the last of the list, which is where build_next attaches the new
  // one.
  if (!s.current->caller && build_next() != 0) return -1;
  s.current = s.current->caller;
  apply_scope();
  return 0;
}

int stack_down() {
  CallStackState& s = g_stack;
  // Nothing is built on the way down: every frame but the innermost already has its callee.
  if (!s.current || !s.current->callee) return err_push(kErrNoCallee);
  s.current = s.current->callee;
  apply_scope();
  return 0;
}

int stack_first(call_frame* out) {
  if (!g_stack.innermost && build_next() != 0) return -1;
  copy_data(*g_stack.innermost, out);
  return 0;
}

int stack_next(const call_frame* f, call_frame* out) {
  call_frame* n = find_built(f);
  if (!n) return err_push(kErrNoCaller);
  if (!n->caller) {
    // Reaching main is answered with a code of its own and no pushed error, so a client can tell
    // the regular end from a stack that cannot be followed.
    if (n->flags & kFrameMain) return kMainFrame;
    if (build_next() != 0) return -1;
  }
  copy_data(*n->caller, out);
  return 0;
}

int stack_select(const call_frame* f) {
  call_frame* n = find_built(f);
  if (!n) return -1;
  // A null selection means that the scope follows IP; once set, it is the frame's code address
  // that apply_scope passes on.
  g_stack.current = n;
  apply_scope();
  return 0;
}

int stack_current_pc(deb_addr* out) {
  if (!g_stack.current) return 0;
  *out = g_stack.current->code;
  return 1;
}

int stack_current_base(deb_addr* out) {
  if (!g_stack.current) return 0;
  *out = g_stack.current->frame_base;
  return 1;
}

int stack_caller_pc(deb_addr* out, int* found) {
  *found = 0;
  CallStackState& s = g_stack;
  if (!s.innermost && build_next() != 0) return -1;
  // This works from the innermost frame, whatever is selected. In main the answer is success with
  // nothing found.
  if (s.innermost->flags & kFrameMain) return 0;
  if (!s.innermost->caller && build_next() != 0) return -1;
  *out = s.innermost->caller->code;
  *found = 1;
  return 0;
}

// The selected frame is tried first, so the chosen activation of a recursive function wins. Then
// the search goes from the innermost frame outward, building frames as needed.
int stack_find_module_frame(const char* module, const char* function, deb_addr* out) {
  CallStackState& s = g_stack;
  const auto runs = [&](const call_frame* f) {
    const dbg_scope* scope = func_of_addr(f->code.address & 0xFFFFFF);
    if (!scope || !scope->function || !same_name(scope->function->name, function)) return false;
    if (!module) return true;
    const dbg_module* m = dbg_module_at(scope->module);
    // A module that is unknown or has no name does not rule the frame out.
    return !m || !m->name || std::strcmp(m->name, module) == 0;
  };
  const call_frame* hit = nullptr;
  if (s.current && runs(s.current)) hit = s.current;
  if (!hit) {
    if (!s.innermost) {
    const int errors = err_count();
    if (build_next() != 0) drop_errors_above(errors);
  }
    for (const call_frame* f = s.innermost; f && !hit; f = f->caller) {
      if (runs(f)) {
        hit = f;
        break;
      }
      if (!f->caller && !(f->flags & kFrameMain)) {
        const int errors = err_count();
        // A stack that cannot be followed further only ends the search; its errors are dropped,
        // and the caller gets just the one for a function that is not active.
        if (build_next() != 0) {
          drop_errors_above(errors);
          break;
        }
      }
    }
  }
  // At entry the base is still the caller's, so it cannot serve to locate this function's
  // variables.
  if (!hit || (hit->flags & kFrameAtEntry)) return err_push(kErrNotActive);
  *out = hit->frame_base;
  return 0;
}

// Works out from the first two parameters how many bytes of register arguments the entry code puts
// on the stack. The result is at most one 4-byte parameter or two small ones.
int stack_arg_offset(uint32_t code) {
  const dbg_symbol* fn = function_at(code);
  if (!fn) return 0;
  int offset = 0;
  const dbg_symbol* p = first_param(fn);
  if (!p) return 0;
  // A 1-byte parameter takes a 2-byte stack slot.
  const auto size_of = [](const dbg_symbol* s) { return s->size == 1 ? 2 : static_cast<int>(s->size); };
  if (p->storage == kStorageFrame && param_class(p) == 2) {
    offset = size_of(p);
    // A 4-byte first parameter uses up the registers, so the second is not looked at; a larger one
    // is not passed in them at all.
    if (offset == 4) return offset;
    if (offset > 4) return 0;
  }
  // The second parameter counts if it is the first to use a register or fits beside a 2-byte one:
  // sizes 1 and 2 give 2 + 2 = 4.
  p = next_param(p);
  if (p && p->storage == kStorageFrame &&
      ((param_class(p) == 2 && offset == 0) || (param_class(p) == 4 && offset == 2)))
    offset += size_of(p);
  return offset;
}

// Set by apply_scope and stack_reset, and stays set until the reader clears it, so several moves
// in a row show up as one change.
int scope_changed_get() { return g_stack.scope_changed; }
void scope_changed_clear() { g_stack.scope_changed = 0; }
