/*
 * Manages the start and end triggers of the measurement pairs, both in the target and in a list
 * ordered by number. Public calls check the pair, then work on triggers 2n and 2n + 1 one after
 * the other, so pair 1 uses 2 and 3. The target is asked first and the list follows only on
 * success, except in the reset, which clears the list in any case.
 */
#include "debugger/engine/breaks/performance_triggers.h"

#include <algorithm>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/errors.h"

namespace {

inline constexpr uint32_t kErrParameter = 6;
inline constexpr int32_t kModel336 = 336;

PfmTriggerState g_pfm;

bool bad_pair(int32_t pair) { return pair < 0 || pair >= kPfmPairs; }

// The engine counts its triggers from 0, the target's table from 1: every
// record the target gets carries the target's number.
DebBreakRecord target_record(int32_t number, const deb_addr& address) {
  DebBreakRecord r{};
  // Trigger 3 of the engine goes out as 4.
  r.number = static_cast<uint16_t>(number + 1);
  r.address = address;
  return r;
}
const uint32_t* words(const DebBreakRecord& r) { return reinterpret_cast<const uint32_t*>(&r); }

// The pointer leads into the vector and is good only until the next insert or erase.
PfmTrigger* find(int32_t number) {
  for (PfmTrigger& t : g_pfm.triggers)
    if (t.number == number) return &t;
  return nullptr;
}

// A listed trigger takes the new address and becomes enabled even if it was disabled. A new one
// goes before the first higher number, which keeps the order.
int set_one(int32_t number, const deb_addr& address) {
  const DebBreakRecord r = target_record(number, address);
  if (int result = CallWvdiTriggerSetPfm(words(r)); result != 0) return result;
  if (PfmTrigger* t = find(number)) {
    *t = {number, address, true};
  } else {
    const auto at = std::find_if(g_pfm.triggers.begin(), g_pfm.triggers.end(),
                                 [number](const PfmTrigger& t) { return t.number > number; });
    g_pfm.triggers.insert(at, {number, address, true});
  }
  g_pfm.changed = true;
  return 0;
}

int switch_one(int32_t number, bool on) {
  PfmTrigger* t = find(number);
  if (!t) return err_push(kErrParameter);
  // Already being in the wanted state is a success and makes no call to the target. A disabled
  // trigger stays listed with its address, which is what lets it be enabled again.
  if (t->enabled == on) return 0;
  const DebBreakRecord r = target_record(number, t->address);
  const int result = on ? CallWvdiTriggerSetPfm(words(r)) : CallWvdiTriggerCancelPfm(words(r), 1);
  if (result != 0) return result;
  t->enabled = on;
  g_pfm.changed = true;
  return 0;
}

int switch_pair(int32_t pair, bool on) {
  if (bad_pair(pair)) return err_push(kErrParameter);
  if (int r = switch_one(2 * pair, on); r != 0) return r;
  return switch_one(2 * pair + 1, on);
}

// 1 when not listed.
int cancel_one(int32_t number) {
  PfmTrigger* t = find(number);
  if (!t) return 1;
  // Disabling has already cancelled the trigger in the target, so only an enabled one needs the
  // call.
  if (t->enabled) {
    const DebBreakRecord r = target_record(number, t->address);
    if (int result = CallWvdiTriggerCancelPfm(words(r), 1); result != 0) return result;
  }
  g_pfm.triggers.erase(g_pfm.triggers.begin() + (t - g_pfm.triggers.data()));
  g_pfm.changed = true;
  return 0;
}

}  // namespace

PfmTriggerState& pfm_trigger_state() { return g_pfm; }

int32_t trg_pfm_max() { return CallWvdiTriggerGetPfmMax(); }
int32_t trg_pfm_pairs() { return kPfmPairs; }

// Both addresses are dereferenced and must not be null. Setting also enables both triggers.
int trg_pfm_set(int32_t pair, const deb_addr* start, const deb_addr* end) {
  if (bad_pair(pair)) return err_push(kErrParameter);
  if (int r = set_one(2 * pair, *start); r != 0) return r;
  return set_one(2 * pair + 1, *end);
}

int trg_pfm_get(int32_t pair, deb_addr* start, deb_addr* end, int32_t* enabled) {
  if (bad_pair(pair)) return err_push(kErrParameter);
  const PfmTrigger* s = find(2 * pair);
  const PfmTrigger* e = find(2 * pair + 1);
  if (!s || !e) return 1;
  *start = s->address;
  *end = e->address;
  *enabled = s->enabled ? 1 : 0;
  return 0;
}

int trg_pfm_enable(int32_t pair) { return switch_pair(pair, true); }
int trg_pfm_disable(int32_t pair) { return switch_pair(pair, false); }

int trg_pfm_cancel(int32_t pair) {
  if (bad_pair(pair)) return err_push(kErrParameter);
  // Only -1 counts as a failure here, so the 1 for a trigger that is not listed passes, and
  // cancelling an unset pair returns 0.
  if (cancel_one(2 * pair) == -1) return 1;
  return cancel_one(2 * pair + 1) == -1 ? 1 : 0;
}

int trg_pfm_reset() {
  if (g_pfm.triggers.empty()) return 0;
  int result = 0;
  if (DebInfoGetDebugType() == kDebugEmulator && CallWvdiEnvGetMonitorID() == kModel336) {
    const DebBreakRecord r{};
    // The count of 0 cancels all triggers in one call, so the record stays blank. Other targets
    // and models are not called, and the result is then 0.
    result = CallWvdiTriggerCancelPfm(words(r), 0);
  }
  g_pfm.triggers.clear();
  g_pfm.changed = true;
  return result;
}
