// What a run owes after an instruction besides the instruction itself,
// as the run loop does it and as the element loops of the string and
// block instructions do it after every element: the cycles into the
// count, the plug-in's step, the events and the interval source, the stop
// flags.
#pragma once

#include <cstdint>

#include "targets/wv513f3/machine.h"
#include "targets/wv513f3/sim.h"

namespace wv513f3 {

// The plug-in's step at the end of an instruction (or element): what it
// answers, signed, goes into the cycle count.
inline void plugin_step(Machine& m) {
  m.run.cycles += static_cast<int64_t>(m.run.plugin->end(static_cast<uint32_t>(m.run.cycles)));
}

// How an element of a long instruction left the run.
enum class ElementEnd : uint8_t {
  kGoOn,
  kInterrupt,  // the events or the interval source have a request waiting or took it
  kStop,       // the stop flags are set
};

// Whether what the plug-in's step answers after an element goes into
// the count: on the first core it does; the second and third cores hear
// the plug-in's answer once an instruction, in the run loop.
enum class PluginAnswer : uint8_t { kCounted, kIgnored };

// The duties after one element that took the cycles: into the count, the
// plug-in's step, then the events and the interval source, either of
// which ends the instruction's execution early by answering true, then
// the stop flags.
template <PluginAnswer P>
[[gnu::noinline]] ElementEnd element_duties_in_full(Machine& m, uint32_t cycles) {
  RunState& r = m.run;
  if (r.attention & kAttendPlugin) [[unlikely]] {
    if constexpr (P == PluginAnswer::kCounted)
      plugin_step(m);
    else
      r.plugin->end(static_cast<uint32_t>(r.cycles));
  }
  if ((r.attention & kAttendEvents) && SimAdvanceEvents(m, cycles)) return ElementEnd::kInterrupt;
  if (m.events.interval_counter && SimTickIntervalInterrupt(m)) return ElementEnd::kInterrupt;
  return r.stop_flags ? ElementEnd::kStop : ElementEnd::kGoOn;
}

// The common element finds no duty at all: no attention bit, no stop
// flag, no interval count; one load of the first two tells it, and the
// rest goes out of line.
template <PluginAnswer P = PluginAnswer::kCounted>
inline ElementEnd element_duties(Machine& m, uint32_t cycles) {
  RunState& r = m.run;
  r.cycles += cycles;
  if (attention_and_stop_flags(r) == 0 && m.events.interval_counter == 0) [[likely]]
    return ElementEnd::kGoOn;
  return element_duties_in_full<P>(m, cycles);
}

}  // namespace wv513f3
