// The calls of a step into the debugger's port simulation and the change
// flags it raises, made in line on the module's copies (layer_state.h is
// the module's one target's layer): a step makes several of them each
// instruction, and the layer's forwarders would find the copies anew
// each time. What is called, with what and in which order stays as the
// layer's forwarders do it; an empty slot answers -1 as there.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"
#include "targets/iface/settings.h"
#include "targets/wd513s1/target.h"

namespace wd513s1::port {

// Every slot filled, an empty one by a stand-in that answers -1 as the
// layer's forwarders do for it.
inline const DebPortCallbacks& slots() { return target().layer.callbacks.port_answering; }

template <class Fn, class... A>
inline int32_t forward(Fn slot, A... args) {
  return slot(args...);
}

// A caller that makes several calls may find the slots once and pass them.
inline int32_t take_interrupt_request(const DebPortCallbacks& s = slots()) { return forward(s.take_interrupt_request); }
inline int32_t ack_interrupt(int32_t entry) { return forward(slots().ack_interrupt, entry); }
inline int32_t advance_cycles(uint32_t cycles, const DebPortCallbacks& s = slots()) {
  return forward(s.advance_cycles, cycles);
}
inline int32_t count_down_timers(uint32_t cycles, const DebPortCallbacks& s = slots()) {
  return forward(s.count_down_timers, cycles);
}
inline int32_t cycles_to_next_event() { return forward(slots().cycles_to_next_event); }
inline int32_t hold_flag(const DebPortCallbacks& s = slots()) { return forward(s.hold_flag); }
inline int32_t access(const deb_addr* address, int32_t direction, int32_t size_code, uint32_t cycles) {
  return forward(slots().port_access, address, direction, size_code, cycles);
}

}  // namespace wd513s1::port

namespace wd513s1 {

// wvdi::mark_changed, in line.
inline void note_change(wvdi::Change what) { target().layer.settings.changed[static_cast<int>(what)] = 1; }

// The same from within an instruction, which runs only once the module's
// target is made (every export that starts one asks for it first), so
// that a register write's notice is one load and one store.
inline void note_change_in_step(wvdi::Change what) {
  made_target->layer.settings.changed[static_cast<int>(what)] = 1;
}

}  // namespace wd513s1
