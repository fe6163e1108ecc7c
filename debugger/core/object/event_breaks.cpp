/*
 * Serves two kinds of break for the exported request: one on an emulator event and one on a pair
 * of kernel tasks. Setting an event break turns the record's expression into an address, looks for
 * a free event number, writes the event and then ties it to the sequencer's first level; if that
 * last step fails, the event is cancelled again. Cancelling, enabling and disabling work by event
 * number. The caller's record is rewritten only on success, and the windows are refreshed after
 * each event request made while a core exists.
 */
#include "debugger/core/object/event_breaks.h"

#include <cstring>

#include "debugger/core/object/core.h"
#include "debugger/engine/analysis/sequencer.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/eval/expr_entry.h"

namespace {

// The refusal value of both entry points; the record still holds the request when it is returned.
inline constexpr int kRefused = -2;
inline constexpr int32_t kActionSet = 0, kActionCancel = 1, kActionEnable = 2, kActionDisable = 3;
// A target's answers for an event number that holds nothing.
inline constexpr int kEventFree = 3, kEventUnused = 4;
inline constexpr int32_t kAccessRead = 1, kAccessWrite = 2;
inline constexpr int32_t kWidthByte = 0, kWidthHalf = 1, kWidthWord = 2;

// The length is bounded by the array, so a text that fills it without a terminator is still read
// correctly.
std::string text_of(const DebBreakpointRecord& r) { return std::string(r.text, strnlen(r.text, sizeof r.text)); }

void refresh_all() {
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
}

// Numbers run from 1 to the core's maximum, so 0 can mean that none is free. Each probe starts
// from an empty record, and the error list is cleared before returning because the probes were
// only questions.
int32_t first_free_event(CDebCore& core) {
  const int32_t max = core.GetEventMax();
  for (int32_t n = 1; n <= max; ++n) {
    EventRecord probe{};
    const int r = core.GetEventAndRefresh(n, &probe);
    if (r == kEventFree || r == kEventUnused) {
      err_clear();
      return n;
    }
  }
  err_clear();
  return 0;
}

// The data size of the symbol the text names; a leading "&" names the
// object itself.
int32_t symbol_width(const std::string& text) {
  const char* name = text.c_str();
  if (*name == '&') ++name;
  EvalResult value;
  // A text that does not evaluate, such as a plain address expression the evaluator refuses, falls
  // back to byte width, and its error is dropped.
  if (expr_to_value(name, &value) != 0) {
    err_clear();
    return kWidthByte;
  }
  const int size = expr_result_size(&value, nullptr);
  // Sizes without a width of their own go down or up to a neighbour: 8 becomes a word, 3 a byte.
  return size >= 4 ? kWidthWord : size == 2 ? kWidthHalf : kWidthByte;
}

// The lowest bit set wins: 6 (half and word) gives the half width, and no known bit gives a byte.
int32_t width_from_bits(uint32_t bits) {
  if (bits & 1) return kWidthByte;
  if (bits & 2) return kWidthHalf;
  if (bits & 4) return kWidthWord;
  return kWidthByte;
}

// The record is cleared first, so the caller gets back just the type, the number and the two
// flags, with nothing left of its request.
void answer(DebBreakpointRecord& record, int32_t number) {
  std::memset(&record, 0, sizeof record);
  record.flags = kBreakNumberGiven | kBreakRecordValid;
  record.type = kBreakTypeEvent;
  record.number = number;
}

int set_event(CDebCore& core, DebBreakpointRecord& record) {
  if (!(record.flags & kBreakByExpression)) return kRefused;
  const std::string text = text_of(record);
  EventRecord event{};
  deb_addr at{};
  if (text.empty() || expr_to_addr(text.c_str(), &at) != 0) return kRefused;
  const int32_t number = first_free_event(core);
  if (number == 0) return kRefused;
  event.has_address = 1;
  event.address = at;
  event.number = number;
  event.has_access = 1;
  uint32_t access = 0;
  if (record.flags & kBreakAccessGiven) access = record.access & (kAccessRead | kAccessWrite);
  // An access that is not given, or holds neither bit, means both reading and writing (3).
  event.access = access ? access : kAccessRead | kAccessWrite;
  event.data_size = (record.flags & kBreakSizeGiven) ? width_from_bits(record.size) : symbol_width(text);
  if (record.flags & kBreakCompareGiven) {
    event.has_data = 1;
    event.data = i64_from_int(static_cast<int32_t>(record.compare));
    event.has_data_mask = 1;
    event.data_mask = i64_from_int(-1);
  }
  if (record.flags & kBreakMaskGiven) event.data_negated = static_cast<int32_t>(record.mask);
  // The two words every event request carries.
  event.enabled = 1;
  event.address_mask = 0xFFFFFFFF;
  if (core.SetEventAndRefresh(&event) != 0) return kRefused;
  // The event has to exist before the level can refer to its number, so this call comes second.
  if (core.SetSequenceLevelAndRefresh(1, number, 1, 0, 1) != 0) {
    // An event without its sequencer level would stop nothing: it goes.
    const int32_t again[] = {number};
    core.CancelEventsAndRefresh(1, again);
    err_clear();
    return kRefused;
  }
  answer(record, number);
  return 0;
}

int switch_event(CDebCore& core, DebBreakpointRecord& record) {
  if (!(record.flags & kBreakNumberGiven)) return kRefused;
  const int32_t numbers[] = {record.number};
  const int r = record.operation == kActionCancel   ? core.CancelEventsAndRefresh(1, numbers)
                : record.operation == kActionEnable ? core.EnableEventsAndRefresh(1, numbers)
                                                    : core.DisableEventsAndRefresh(1, numbers);
  if (r != 0 || record.number == 0) return kRefused;
  answer(record, numbers[0]);
  return 0;
}

}  // namespace

int SetEventBreak(DebBreakpointRecord& record) {
  CDebCore* core = DebGetCore();
  if (!core) return kRefused;
  int r = kRefused;
  if (record.operation == kActionSet) r = set_event(*core, record);
  else if (record.operation >= kActionCancel && record.operation <= kActionDisable) r = switch_event(*core, record);
  // Runs after a refusal too, since a failed set may have written and cancelled an event on the
  // way.
  refresh_all();
  return r;
}

int SetOsBreak(DebBreakpointRecord& record) {
  if (record.operation == kActionSet) {
    if (!(record.flags & kBreakTasksGiven)) return kRefused;
    // Task numbers are cut to 16 bits before they reach the engine.
    return xbrk_set(static_cast<uint16_t>(record.first_task), static_cast<uint16_t>(record.second_task)) == 0
               ? 0
               : kRefused;
  }
  if (record.operation == kActionCancel) return xbrk_cancel();
  return kRefused;
}
