// The port watches of the debugger's port and timer simulation: every
// access to a watched address is told to the port callbacks (slot 2 the
// cycles since the previous port access, slot 6 the access itself), and
// then proceeds on the memory image. Two tables, one a watch kind, record
// the watched addresses; the hook on the cells is shared by both.
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/wv513f3/engine.h"
#include "targets/wv513f3/exports_common.h"

namespace wv513f3 {
namespace {

inline constexpr uint32_t kErrTableFull = 773;
inline constexpr int32_t kAnswerNotFound = 4;
inline constexpr int kTableCount = 2;
inline constexpr int kTableSize = 4096;
// A watch covers at most a bank.
inline constexpr int32_t kLargestExponent = 16;

struct PortWatch {
  uint32_t address;
  int32_t exponent;
  bool in_use;
};

struct PortWatches {
  PortWatch table[kTableCount][kTableSize];
  // The low cycle word at the previous port access.
  uint32_t last_cycles;
};

PortWatches& watches() {
  static PortWatches w{};
  return w;
}

inline constexpr int32_t kDirectionRead = 1, kDirectionWrite = 2;
inline constexpr int32_t kHookWrite = 0x20;

int32_t size_code(int32_t kind) {
  switch (kind & 0x0F) {
    case 1: return 0;
    case 2: return 1;
    default: return 2;
  }
}

int32_t port_hook(Machine*, uint32_t address, void*, int32_t kind, uint32_t cycles_low, uint32_t, uint32_t*, int32_t) {
  PortWatches& w = watches();
  wvdi::cb::port_advance_cycles(cycles_low - w.last_cycles);
  w.last_cycles = cycles_low;
  const deb_addr a{address & kAddressMask, 0, 0};
  wvdi::cb::port_access(&a, (kind & 0xF0) == kHookWrite ? kDirectionWrite : kDirectionRead, size_code(kind), cycles_low);
  return 0;
}

bool recorded(int table, uint32_t address) {
  for (const PortWatch& e : watches().table[table])
    if (e.in_use && e.address == address) return true;
  return false;
}

uint32_t last_of(uint32_t address, int32_t exponent) {
  return (address + (uint32_t{1} << exponent) - 1) & kAddressMask;
}

}  // namespace

namespace plugin {

void clear_port_watches() {
  for (auto& table : watches().table)
    for (PortWatch& e : table) e = PortWatch{};
}

void clear_port_cycles() { watches().last_cycles = 0; }

}  // namespace plugin
}  // namespace wv513f3

using namespace wv513f3;

extern "C" int32_t WvdiEnvSetPortAddr(const deb_addr* at, int32_t kind, int32_t exponent) {
  if (!at || kind < 0 || kind >= kTableCount || exponent < 0 || exponent > kLargestExponent)
    return wvdi::cb::err_push(wvdi::kErrParameter);
  Machine& m = machine();
  const uint32_t start = at->address & kAddressMask;
  const uint32_t count = uint32_t{1} << exponent;
  m.port_hook = port_hook;
  // The cells are hooked in ascending order; those before an unmapped one
  // keep their hook.
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t a = (start + i) & kAddressMask;
    SimMemoryCell* c = cell_at(m, a);
    if (!c || !cell_mapped(*c)) {
      raise_hook_generation(m);
      return push_with_address(wvdi::kErrOutsideMap, a);
    }
    c->hook = port_hook;
    refresh_plain(*c);
  }
  raise_hook_generation(m);
  PortWatch* free_entry = nullptr;
  for (PortWatch& e : watches().table[kind]) {
    if (e.in_use && e.address == start) {
      e.exponent = exponent;
      return 0;
    }
    if (!e.in_use && !free_entry) free_entry = &e;
  }
  if (!free_entry) return wvdi::cb::err_push(kErrTableFull);
  *free_entry = {start, exponent, true};
  return 0;
}

extern "C" int32_t WvdiEnvClrPortAddr(const deb_addr* at, int32_t kind, int32_t exponent) {
  if (!at || kind < 0 || kind >= kTableCount || exponent < 0 || exponent > kLargestExponent)
    return wvdi::cb::err_push(wvdi::kErrParameter);
  Machine& m = machine();
  const uint32_t start = at->address & kAddressMask;
  if (!recorded(1 - kind, start)) {
    for (uint32_t a = start;; a = (a + 1) & kAddressMask) {
      SimMemoryCell* c = cell_at(m, a);
      if (c && c->hook == port_hook) {
        c->hook = nullptr;
        refresh_plain(*c);
      }
      if (a == last_of(start, exponent)) break;
    }
    raise_hook_generation(m);
  }
  bool found = false;
  for (PortWatch& e : watches().table[kind])
    if (e.in_use && e.address == start) {
      e = PortWatch{};
      found = true;
    }
  return found ? 0 : kAnswerNotFound;
}

extern "C" int32_t WvdiEnvInitPort() {
  plugin::clear_port_watches();
  return 0;
}
