// The scripted emulator's one answer: every entry of the module hands its
// export's catalogue position and its arguments as words here.
#pragma once

#include <cstddef>
#include <cstdint>

#include "targets/iface/records.h"

namespace scripted {

intptr_t answer(size_t index, const uintptr_t* words);

inline uintptr_t word(int32_t v) { return static_cast<uintptr_t>(static_cast<intptr_t>(v)); }
inline uintptr_t word(uint32_t v) { return v; }
inline uintptr_t word(uint16_t v) { return v; }
inline uintptr_t word(uint8_t v) { return v; }
inline uintptr_t word(intptr_t v) { return static_cast<uintptr_t>(v); }
inline uintptr_t word(deb_addr a) { return a.address; }
template <class T>
uintptr_t word(T* p) {
  return reinterpret_cast<uintptr_t>(p);
}

}  // namespace scripted
