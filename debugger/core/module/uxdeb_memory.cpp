// The service calls on target memory: units of one, two or four bytes in
// the target's byte order, block reads and pattern fills.
#include <cstring>
#include <string>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/module/entry.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/target/target_queries.h"

namespace {

deb_addr at(uint32_t address) { return deb_addr{address, 0, 0}; }

// A unit's bytes in the target's order, and back.
void to_target(uint32_t value, unsigned size, uint8_t* bytes) {
  const bool big = tgt_big_endian() != 0;
  for (unsigned i = 0; i < size; ++i) {
    const unsigned shift = 8 * (big ? size - 1 - i : i);
    bytes[i] = static_cast<uint8_t>(value >> shift);
  }
}
uint32_t from_target(const uint8_t* bytes, unsigned size) {
  const bool big = tgt_big_endian() != 0;
  uint32_t value = 0;
  for (unsigned i = 0; i < size; ++i) value |= static_cast<uint32_t>(bytes[i]) << (8 * (big ? size - 1 - i : i));
  return value;
}

bool unit_size(unsigned size) { return size == 1 || size == 2 || size == 4; }

}  // namespace

uint16_t UxDebSetMemory(uint32_t address, intptr_t value, unsigned size) {
  return DebEntry(uint16_t{0}, [&]() -> uint16_t {
    const deb_addr where = at(address);
    uint16_t count = 0;
    if (size == 0) {
      const char* text = reinterpret_cast<const char*>(value);
      const size_t length = text ? std::strlen(text) : 0;
      if (length > 0 && length <= 0xFFFF)
        count = mem_write(&where, 1, static_cast<uint16_t>(length), reinterpret_cast<const uint8_t*>(text));
    } else if (unit_size(size)) {
      uint8_t bytes[4];
      to_target(static_cast<uint32_t>(value), size, bytes);
      count = mem_write(&where, static_cast<int>(size), 1, bytes);
    }
    DebShowPendingMessages();
    return count;
  });
}

uint16_t UxDebGetMemory(uint32_t address, int* out, unsigned size) {
  return DebEntry(uint16_t{0}, [&]() -> uint16_t {
    if (!out) return 0;
    *out = 0;
    if (size == 0) size = 1;
    uint16_t count = 0;
    if (unit_size(size)) {
      const deb_addr where = at(address);
      uint8_t bytes[4] = {};
      count = mem_read(&where, static_cast<int>(size), 1, bytes);
      if (count == 1) *out = static_cast<int>(from_target(bytes, size));
    }
    DebShowPendingMessages();
    return count;
  });
}

// The monitor path: the target's own memory calls with the space the
// caller names, the messages left to the caller.
uint16_t UxDebSetMemoryMon(uint32_t address, intptr_t value, unsigned size, int space) {
  return DebEntry(uint16_t{0}, [&]() -> uint16_t {
    std::string bytes;
    int unit = static_cast<int>(size);
    if (size == 0) {
      const char* text = reinterpret_cast<const char*>(value);
      bytes = text ? text : "";
      unit = 1;
    } else if (unit_size(size)) {
      bytes.resize(size);
      to_target(static_cast<uint32_t>(value), size, reinterpret_cast<uint8_t*>(bytes.data()));
    }
    if (bytes.empty() || bytes.size() > 0xFFFF) return 0;
    const uint16_t count = static_cast<uint16_t>(bytes.size() / static_cast<size_t>(unit));
    const int32_t result = CallWvdiMemWriteMon(address, width_code(unit), count,
                                               reinterpret_cast<const uint8_t*>(bytes.data()), space);
    return result == 0 ? count : 0;
  });
}

uint16_t UxDebGetMemoryMon(uint32_t address, int* out, unsigned size, int space) {
  return DebEntry(uint16_t{0}, [&]() -> uint16_t {
    if (!out) return 0;
    *out = 0;
    if (size == 0) size = 1;
    if (!unit_size(size)) return 0;
    uint8_t bytes[4] = {};
    uint16_t count = 1;
    if (CallWvdiMemReadMon(address, width_code(static_cast<int>(size)), &count, bytes, space) != 0 || count != 1)
      return 0;
    *out = static_cast<int>(from_target(bytes, size));
    return 1;
  });
}

uint16_t UxDebReadMemory(uint32_t address, int unit, int count, void* buffer) {
  return DebEntry(uint16_t{0}, [&]() -> uint16_t {
    if (!buffer || count <= 0 || count > 0xFFFF || width_code(unit) < 0) return 0;
    const deb_addr where = at(address);
    return mem_read(&where, unit, static_cast<uint16_t>(count), static_cast<uint8_t*>(buffer));
  });
}

int UxDebFillMemoryWithData(const DebFillRequest* request) {
  return DebEntry(kFailed, [&] {
    if (!request) return kFailed;
    const int unit = request->unit == 0 ? 1 : request->unit;
    if (!unit_size(static_cast<unsigned>(unit)) || !request->pattern || request->length == 0 ||
        request->last < request->first)
      return kFailed;
    const deb_addr_range range{at(request->first), at(request->last)};
    const int result = mem_fill(&range, unit, request->length, reinterpret_cast<const uint8_t*>(request->pattern));
    CDebCore* core = DebGetCore();
    if (core) core->EndProgress();
    DebShowPendingMessages();
    if (core) core->window_list().RefreshForSession();
    return result == 0 ? 0 : kFailed;
  });
}
