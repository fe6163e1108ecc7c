/*
 * Offers the break list through simpler calls, by address or by number, and keeps the settings of
 * the two kernel breaks, XBREAK and SBREAK. code_break_at builds a code break from the target's
 * capabilities and the session's break mode, and brk_set puts it in the list; lookups by number
 * walk the list through brk_entry_at. The two kernel breaks share the os_ functions, which get a
 * table of state members and kernel calls. These functions change the stored state only after the
 * kernel call has succeeded, and disabling keeps the numbers so that enabling can arm them again.
 */
#include "debugger/engine/breaks/breaks_by_number.h"

#include "debugger/engine/breaks/break_entries.h"
#include "debugger/engine/breaks/break_table.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/rtos/kernel_breaks.h"

namespace {

BreakNumberState g_numbers;

inline constexpr uint32_t kErrBreakNumber = 22;

BreakRecord code_break_at(const deb_addr& address, bool counted, int32_t count) {
  const int32_t caps = brk_kind_flags();
  BreakRecord r{};
  r.address = address;
  // A software break where code breaks may be either, by the session's
  // break mode; a counted break by the capability alone.
  const bool software = (caps & 2) != 0 && (counted || g_numbers.soft_mode == 1);
  // With both capability bits set, a plain break is software in mode 1 and hardware in mode 0,
  // while a counted one is software in either mode. Without bit 1 this gives 1, which brk_set then
  // replaces by what the target takes.
  r.hardware = software ? 0 : 1;
  r.count = counted ? count : 1;
  r.enabled = 1;
  r.stop = 1;
  if (on_336()) r.end_address = 0xFFFFFF;
  return r;
}

int by_number(int32_t number, int32_t kind, BreakRecord* out) {
  for (int32_t i = 0;; ++i) {
    BreakListing l{};
    // Any nonzero answer ends the search. Entries passed on the way have their counts refreshed
    // too, as brk_entry_at does that for each one it returns.
    if (brk_entry_at(i, kind, &l) != 0) return kNotListed;
    if (l.number == number) {
      if (out) *out = l.record;
      return 0;
    }
  }
}

int32_t number_at(int32_t kind, const deb_addr* address) {
  const BreakEntry* e = address ? find_entry(kind, address->address) : nullptr;
  return e ? e->number : 0;
}

// What XBREAK and SBREAK share.
struct OsBreak {
  // The member pointers pick the XBREAK or SBREAK fields of g_numbers, so one set of functions
  // serves both.
  int32_t BreakNumberState::*state;
  uint16_t (BreakNumberState::*numbers)[2];
  int (*set)(uint16_t, uint16_t);
  int (*cancel)();
  int (*find_flag)();
  bool tells_ide;
};
int arm_sbreak(uint16_t code, uint16_t task) { return rtos_sbreak_arm(static_cast<int16_t>(code), task); }
constexpr OsBreak kXBreak{&BreakNumberState::xbreak_state, &BreakNumberState::xbreak_numbers, rtos_xbreak_arm,
                          rtos_xbreak_disarm, rtos_find_break_flag, true};
constexpr OsBreak kSBreak{&BreakNumberState::sbreak_state, &BreakNumberState::sbreak_numbers, arm_sbreak,
                          rtos_sbreak_disarm, rtos_find_break_flag2, false};

void tell(const OsBreak& b) {
  if (b.tells_ide) xbrk_change_broadcast();
}

int os_set(const OsBreak& b, uint16_t first, uint16_t second) {
  // A refused arm leaves the earlier state and numbers as they were.
  if (int r = b.set(first, second); r != 0) return r;
  g_numbers.*b.state = kOsBreakEnabled;
  (g_numbers.*b.numbers)[0] = first;
  (g_numbers.*b.numbers)[1] = second;
  tell(b);
  return 0;
}

int os_get(const OsBreak& b, uint16_t* first, uint16_t* second) {
  if (!first || !second) return err_push(kErrBreakNotFound);
  *first = (g_numbers.*b.numbers)[0];
  *second = (g_numbers.*b.numbers)[1];
  // The numbers are written in either case; kNotListed tells the caller that no setting stands
  // behind them.
  return g_numbers.*b.state == kOsBreakNone ? kNotListed : 0;
}

int os_is_enabled(const OsBreak& b, int32_t* out) {
  if (!out) return err_push(kErrBreakNotFound);
  *out = g_numbers.*b.state == kOsBreakEnabled ? 1 : 0;
  return g_numbers.*b.state == kOsBreakNone ? kNotListed : 0;
}

// Switching to the state already held succeeds without a kernel call. With no setting there are no
// numbers to arm or disarm, and that is an error.
int os_switch(const OsBreak& b, bool on) {
  int32_t& state = g_numbers.*b.state;
  if (state == (on ? kOsBreakEnabled : kOsBreakDisabled)) return 0;
  if (state == kOsBreakNone) return err_push(kErrBreakNumber);
  const int r = on ? b.set((g_numbers.*b.numbers)[0], (g_numbers.*b.numbers)[1]) : b.cancel();
  if (r != 0) return r;
  state = on ? kOsBreakEnabled : kOsBreakDisabled;
  tell(b);
  return 0;
}

int os_cancel(const OsBreak& b) {
  // Without the kernel's flag there is nothing to disarm, and the stored state is left alone.
  if (!b.find_flag()) return 0;
  // A setting whose arm bit stays in the kernel is not forgotten: the
  // kernel would go on stopping for it.
  if (int r = b.cancel(); r != 0) return r;
  g_numbers.*b.state = kOsBreakNone;
  (g_numbers.*b.numbers)[0] = (g_numbers.*b.numbers)[1] = 0;
  tell(b);
  return 0;
}

}  // namespace

BreakNumberState& break_number_state() { return g_numbers; }

int brk_set_at(const deb_addr* address) {
  if (!address) return err_push(kErrBreakNotFound);
  // A break without a pass count stops at its first arrival: a count of 0
  // would never stop on a target that counts passes.
  BreakRecord r = code_break_at(*address, false, 1);
  return brk_set(&r);
}

// The count goes on as given; brk_set raises one below 1 to 1 and holds it at 1 where passes are
// not counted.
int brk_set_at_count(const deb_addr* address, int32_t count) {
  if (!address) return err_push(kErrBreakNotFound);
  BreakRecord r = code_break_at(*address, true, count);
  return brk_set(&r);
}

// Any mode other than 1 is stored as 0. Breaks already set keep their sort.
void brk_set_soft_mode(int32_t mode) { g_numbers.soft_mode = mode == 1 ? 1 : 0; }
int32_t brk_get_soft_mode() { return g_numbers.soft_mode; }

int brk_code_at(const deb_addr* address) {
  for (int32_t k = kBreakCode; k <= kBreakKernelHook; ++k)
    if (find_entry(k, address->address)) return 1;
  return 0;
}

int brk_by_number(int32_t number, BreakRecord* out) { return by_number(number, kBreakCode, out); }
int brk_data_by_number(int32_t number, BreakRecord* out) { return by_number(number, kBreakData, out); }
// 0 means no break, since the pools number from 1.
int32_t brk_number_at(const deb_addr* address) { return number_at(kBreakCode, address); }
int32_t brk_data_number_at(const deb_addr* address) { return number_at(kBreakData, address); }
int brk_cancel_rec(const BreakRecord* record) { return brk_cancel(record); }
int brk_enable_rec(const BreakRecord* record) { return brk_enable(record); }
int brk_disable_rec(const BreakRecord* record) { return brk_disable(record); }
int32_t brk_code_count_get() { return brk_code_count(); }
int32_t brk_data_count_get() { return brk_data_count(); }

int brk_set_temp(const deb_addr* address) { return brk_set_run_control(address, kBreakGoUntil); }
int brk_set_call_return(const deb_addr* address) { return brk_set_run_control(address, kBreakCallReturn); }
int brk_set_step_return(const deb_addr* address) { return brk_set_run_control(address, kBreakStepReturn); }
int brk_cancel_temp() { return brk_cancel_all_kind(kBreakGoUntil); }
int brk_cancel_call_return() { return brk_cancel_all_kind(kBreakCallReturn); }
int brk_cancel_step_return() { return brk_cancel_all_kind(kBreakStepReturn); }

// Goes through all the steps even when an earlier one fails and joins the answers with |, so the
// result tells only zero from nonzero. The software mode returns to 1.
int brk_reset_session() {
  int r = brk_reset_all();
  if (rtos_find_break_flag()) r |= xbrk_cancel();
  if (rtos_find_break_flag2()) r |= sbrk_cancel();
  g_numbers.soft_mode = 1;
  return r;
}

int brk_set_reset_entry() { return brk_reset_entry_set(); }
int brk_cancel_reset_entry() { return brk_reset_entry_clear(); }

int xbrk_set(uint16_t first, uint16_t second) { return os_set(kXBreak, first, second); }
int xbrk_get(uint16_t* first, uint16_t* second) { return os_get(kXBreak, first, second); }
int xbrk_is_enabled(int32_t* out) { return os_is_enabled(kXBreak, out); }
int xbrk_enable() { return os_switch(kXBreak, true); }
int xbrk_disable() { return os_switch(kXBreak, false); }
int xbrk_cancel() { return os_cancel(kXBreak); }
// Unlike xbrk_is_enabled, this gives the same 0 for a disabled setting and for none.
int xbrk_active() { return g_numbers.xbreak_state == kOsBreakEnabled ? 1 : 0; }
int sbrk_set(uint16_t code, uint16_t qualifier) { return os_set(kSBreak, code, qualifier); }
int sbrk_get(uint16_t* code, uint16_t* qualifier) { return os_get(kSBreak, code, qualifier); }
int sbrk_is_enabled(int32_t* out) { return os_is_enabled(kSBreak, out); }
int sbrk_enable() { return os_switch(kSBreak, true); }
int sbrk_disable() { return os_switch(kSBreak, false); }
int sbrk_cancel() { return os_cancel(kSBreak); }
