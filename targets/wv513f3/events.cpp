// Interrupt requests, timed by cycles or by the instruction-counted
// interval source, the interrupt entry, and the on-chip control registers
// modelled through hooks on their cells.
#include <algorithm>
#include <new>

#include "targets/wv513f3/sim.h"

namespace wv513f3 {
namespace {

inline constexpr uint32_t kTbrLow = 0x00039A;
inline constexpr uint32_t kTbrHigh = 0x00039B;
inline constexpr uint32_t kSoftwareReset = 0x00040C;
inline constexpr uint32_t kLevelCount = 256;
inline constexpr uint32_t kNeverTaken = 7;
inline constexpr uint32_t kFrameWords = 6;

// Stores one byte straight into the image: no hook runs, the decoded
// instructions over it are dropped. False when the byte is not mapped.
bool poke(Machine& m, uint32_t address, uint8_t value) { return store_bytes(m, address & kAddressMask, &value, 1); }

uint8_t peek(const Machine& m, uint32_t address) {
  uint8_t v = 0;
  read_bytes(m, address & kAddressMask, &v, 1);
  return v;
}

bool is_write(int32_t kind) { return (kind & 0x20) != 0; }

// The first core's own registers: TBR in memory, the software-reset byte,
// the level registers and the clear-on-write word. The other cores have
// none of them, and their standby byte works otherwise.
bool first_core_registers(const Machine& m) { return m.profile->kind == CoreKind::kFirst; }

// The other cores' standby byte: bit 7 stop, bit 6 sleep, bit 4 written
// as 0 a reset request; bits 6 and 7 always read back 0.
inline constexpr uint8_t kStandbyResetValue = 0x18;
inline constexpr uint8_t kStandbyStop = 0x80, kStandbySleep = 0x40, kStandbyKeepRunning = 0x10;

void write_standby_other_core(Machine& m, uint8_t v) {
  if (!(v & kStandbyKeepRunning))
    request_reset(m);
  else if (v & kStandbyStop)
    m.cpu.low_power = 3;
  else if (v & kStandbySleep)
    m.cpu.low_power = 1;
  poke(m, m.config.stbyc_address, v & 0x3F);
}

void load_tbr_from_image(Machine& m) {
  uint8_t low = peek(m, kTbrLow) & 0xFC;
  poke(m, kTbrLow, low);
  m.cpu.tbr = static_cast<uint16_t>(peek(m, kTbrHigh) << 8 | low);
}

void set_level(Machine& m, uint32_t index, uint8_t value) {
  const uint8_t level = value & 7;
  m.events.level[index & 0xFF] = level;
  poke(m, m.config.level_data_address, level);
  if ((index & 0xFF) >= m.config.first_level_number()) relevel_request(m, index & 0xFF, level);
}

void reload_level_data(Machine& m, uint8_t index) { poke(m, m.config.level_data_address, m.events.level[index]); }

void start_or_stop_interval(Machine& m) {
  const uint32_t number = static_cast<uint32_t>(m.config.dir_number) + m.config.first_level_number();
  if (peek(m, m.config.dir_address) & 1)
    set_interval_source(m, number, 1, kIntervalPeriodic);
  else
    set_interval_source(m, number, 0, kIntervalOff);
}

// ---- The register hooks; they act on program writes, after the image
// has been written.

// With a plug-in taking part, every register hook first hands it the
// access: its answer changes nothing here, the wait cycles it reports are
// the access's.
void hand_to_plugin(Machine* m, uint32_t address, void* data, int32_t kind, uint32_t cycles_low,
                    uint32_t cycles_high, uint32_t* extra, int32_t rmw) {
  if (SimCellHook dispatcher = m->value_hook)
    dispatcher(m, address, data, kind, cycles_low, cycles_high, extra, rmw);
}

int32_t tbr_hook(Machine* sim, uint32_t address, void* data, int32_t kind, uint32_t cycles_low,
                 uint32_t cycles_high, uint32_t* extra, int32_t rmw) {
  hand_to_plugin(sim, address, data, kind, cycles_low, cycles_high, extra, rmw);
  if (is_write(kind)) load_tbr_from_image(*sim);
  return 1;
}

int32_t software_reset_hook(Machine* sim, uint32_t address, void* data, int32_t kind, uint32_t cycles_low,
                            uint32_t cycles_high, uint32_t* extra, int32_t rmw) {
  hand_to_plugin(sim, address, data, kind, cycles_low, cycles_high, extra, rmw);
  Machine& m = *sim;
  if (!is_write(kind)) return 1;
  uint8_t v = peek(m, kSoftwareReset);
  if (v & 1) request_reset(m);
  poke(m, kSoftwareReset, v & 0xFE);
  return 1;
}

int32_t standby_hook(Machine* sim, uint32_t address, void* data, int32_t kind, uint32_t cycles_low,
                     uint32_t cycles_high, uint32_t* extra, int32_t rmw) {
  hand_to_plugin(sim, address, data, kind, cycles_low, cycles_high, extra, rmw);
  Machine& m = *sim;
  if (!is_write(kind)) return 1;
  uint8_t v = peek(m, m.config.stbyc_address);
  if (!first_core_registers(m)) {
    write_standby_other_core(m, v);
  } else {
    if (m.cpu.low_power == 0 && (v & 3) != 0) m.cpu.low_power = v & 3;
    poke(m, m.config.stbyc_address, v & 0xFC);
  }
  refresh_attention(m);
  return 1;
}

// The other cores' interrupt control registers: one byte an ICR from the
// first ICR address up to 0xBF of bank 0, bits 6 and 7 always set, the
// level of its interrupts in bits 0-2. The levels the requests are posted
// with follow every write.
inline constexpr uint8_t kIcrForced = 0xC0;
inline constexpr uint8_t kIcrResetValue = 0xC7;

// The first ICR; while the debugger has set none there is no ICR range
// (else every byte from 0 up would be one, the standby byte included).
uint32_t first_icr(const Machine& m) {
  return m.config.level_data_address ? m.config.level_data_address : kLastIcrAddress + 1;
}

bool in_icr_range(const Machine& m, uint32_t address) {
  return address >= first_icr(m) && address <= kLastIcrAddress;
}

// The ICR of interrupt index i, -1 for none. The chip kind whose ICR
// window is two bytes puts every interrupt on the first ICR.
int32_t icr_offset(const Machine& m, int64_t index) {
  return m.config.chip80() ? 0 : m.config.icr_assignment.icr[index];
}

void set_icr_level(Machine& m, uint32_t offset, uint8_t value) {
  const int64_t limit = std::min<int64_t>(int64_t{m.config.interrupt_count} + 16, kIcrAssignments);
  for (int64_t i = 0; i < limit; ++i) {
    if (icr_offset(m, i) != static_cast<int32_t>(offset)) continue;
    const auto number = static_cast<uint32_t>(i) + kFirstIcrNumber;
    m.events.level[number] = value & 7;
    relevel_request(m, number, value & 7);
  }
}

void write_icr(Machine& m, uint32_t address, uint8_t value) {
  const auto v = static_cast<uint8_t>(value | kIcrForced);
  set_icr_level(m, address - m.config.level_data_address, v);
  poke(m, address, v);
}

int32_t icr_hook(Machine* sim, uint32_t address, void* data, int32_t kind, uint32_t cycles_low, uint32_t cycles_high,
                 uint32_t* extra, int32_t rmw) {
  hand_to_plugin(sim, address, data, kind, cycles_low, cycles_high, extra, rmw);
  Machine& m = *sim;
  if ((kind & 0x70) != 0x20) return 1;
  for (int32_t i = 0; i < (kind & 7); ++i) {
    const uint32_t a = (address + i) & kAddressMask;
    if (in_icr_range(m, a)) write_icr(m, a, peek(m, a));
  }
  return 1;
}

int32_t dir_hook(Machine* sim, uint32_t address, void* data, int32_t kind, uint32_t cycles_low,
                 uint32_t cycles_high, uint32_t* extra, int32_t rmw) {
  hand_to_plugin(sim, address, data, kind, cycles_low, cycles_high, extra, rmw);
  if (is_write(kind)) start_or_stop_interval(*sim);
  return 1;
}

int32_t level_data_hook(Machine* sim, uint32_t address, void* data, int32_t kind, uint32_t cycles_low,
                        uint32_t cycles_high, uint32_t* extra, int32_t rmw) {
  hand_to_plugin(sim, address, data, kind, cycles_low, cycles_high, extra, rmw);
  Machine& m = *sim;
  if (!is_write(kind)) return 1;
  const auto* bytes = static_cast<const uint8_t*>(data);
  if ((kind & 0xF) == 1)
    set_level(m, peek(m, m.config.level_index_address()), bytes[0]);
  else
    set_level(m, bytes[1], bytes[0]);
  return 1;
}

int32_t level_index_hook(Machine* sim, uint32_t address, void* data, int32_t kind, uint32_t cycles_low,
                         uint32_t cycles_high, uint32_t* extra, int32_t rmw) {
  hand_to_plugin(sim, address, data, kind, cycles_low, cycles_high, extra, rmw);
  if (is_write(kind)) reload_level_data(*sim, static_cast<const uint8_t*>(data)[0]);
  return 1;
}

int32_t clear_on_write_hook(Machine* sim, uint32_t address, void* data, int32_t kind, uint32_t cycles_low,
                            uint32_t cycles_high, uint32_t* extra, int32_t rmw) {
  hand_to_plugin(sim, address, data, kind, cycles_low, cycles_high, extra, rmw);
  Machine& m = *sim;
  if (!is_write(kind)) return 1;
  const uint32_t first = m.config.clear_on_write_address;
  for (int32_t i = 0; i < (kind & 0xF); ++i) {
    uint32_t a = (address + i) & kAddressMask;
    if (a >= first && a < first + 4) poke(m, a, 0);
  }
  return 1;
}

void hook_if_mapped(Machine& m, uint32_t start, uint32_t length, SimCellHook hook) {
  for (uint32_t i = 0; i < length; ++i) {
    uint32_t a = (start + i) & kAddressMask;
    if (SimMemoryCell* c = cell_at(m, a); c && cell_mapped(*c)) {
      c->hook = hook;
      refresh_plain(*c);
    }
  }
  raise_hook_generation(m);
}

// ---- The request lists.

SimEventNode* unlink_number(SimEventNode*& head, uint32_t number, bool delta_encoded) {
  for (SimEventNode** p = &head; *p; p = &(*p)->next) {
    if ((*p)->number != number) continue;
    SimEventNode* n = *p;
    *p = n->next;
    if (delta_encoded && n->next) n->next->remaining += n->remaining;
    n->next = nullptr;
    return n;
  }
  return nullptr;
}

bool remove_request(Machine& m, uint32_t number) {
  SimEventNode* n = unlink_number(m.events.pending, number, false);
  if (!n) n = unlink_number(m.events.timer, number, true);
  delete n;
  return n != nullptr;
}

bool pending_has(const Machine& m, uint32_t number) {
  for (const SimEventNode* n = m.events.pending; n; n = n->next)
    if (n->number == number) return true;
  return false;
}

void insert_timed(Machine& m, SimEventNode* node) {
  uint32_t sum = 0;
  SimEventNode** p = &m.events.timer;
  while (*p && sum + (*p)->remaining <= node->remaining) {
    sum += (*p)->remaining;
    p = &(*p)->next;
  }
  node->remaining -= sum;
  if (*p) (*p)->remaining -= node->remaining;
  node->next = *p;
  *p = node;
}

void append_pending(Machine& m, SimEventNode* node) {
  node->next = nullptr;
  SimEventNode** p = &m.events.pending;
  while (*p) p = &(*p)->next;
  *p = node;
}

void free_list(SimEventNode*& head) {
  while (head) {
    SimEventNode* n = head->next;
    delete head;
    head = n;
  }
}

// The set operation of set_request.
bool place_request(Machine& m, uint32_t number, uint32_t level, uint32_t period, uint32_t flags) {
  number &= 0xFF;
  if (!(flags & kRequestSet)) {
    remove_request(m, number);
    return true;
  }
  auto* node = new (std::nothrow) SimEventNode{nullptr, period, period, period, static_cast<int32_t>(flags & 1),
                                               number, level, 0};
  if (!node) {
    if (m.run.in_run) raise_stop_flags(m.run, kStopNoEvent);
    return false;
  }
  const bool pending = period == 0 || pending_has(m, number);
  remove_request(m, number);
  if (pending) {
    node->in_pending = 1;
    node->next = m.events.pending;
    m.events.pending = node;
  } else {
    insert_timed(m, node);
  }
  return true;
}

}  // namespace

bool icr_level(const Machine& m, uint32_t number, uint32_t& level) {
  if (number < kFirstIcrNumber || number - kFirstIcrNumber >= kIcrAssignments || !m.config.level_data_address)
    return false;
  const int32_t offset = icr_offset(m, number - kFirstIcrNumber);
  uint8_t v = 0;
  if (offset < 0 || !read_bytes(m, (m.config.level_data_address + offset) & kAddressMask, &v, 1)) return false;
  level = v & 7;
  return true;
}

uint32_t request_level(const Machine& m, uint32_t number) {
  if (first_core_registers(m)) return m.events.level[number & 0xFF];
  uint32_t level = kNeverTaken;
  return icr_level(m, number, level) ? level : kNeverTaken;
}

void raise_highest_request(Machine& m, int32_t count, const int32_t* numbers) {
  uint32_t best_level = kNeverTaken;
  int32_t best = -1;
  for (int32_t i = 0; numbers && i < count; ++i) {
    if (numbers[i] < 0 || numbers[i] > 255) continue;
    const uint32_t level = request_level(m, static_cast<uint32_t>(numbers[i]));
    if (level < best_level) {
      best = i;
      best_level = level;
    }
  }
  if (best >= 0) set_request(m, static_cast<uint32_t>(numbers[best]), best_level, 0, kRequestSet);
}

void refresh_attention(Machine& m) {
  uint32_t a = 0;
  if (m.cpu.low_power) a |= kAttendLowPower;
  if (m.run.plugin) a |= kAttendPlugin;
  if (m.events.processing && (m.events.timer || m.events.pending)) a |= kAttendEvents;
  if (m.events.interval_counter) a |= kAttendInterval;
  m.run.attention = a;
  if (a) end_chain_early(m.run);
}

bool set_request(Machine& m, uint32_t number, uint32_t level, uint32_t period, uint32_t flags) {
  const bool made = place_request(m, number, level, period, flags);
  refresh_attention(m);
  return made;
}

void relevel_request(Machine& m, uint32_t number, uint32_t level) {
  // The first core sets again only a request that has a period; the
  // other cores' ICR writes post again whatever request is posted, one
  // due at once too.
  const bool any = !first_core_registers(m);
  for (SimEventNode* list : {m.events.pending, m.events.timer})
    for (SimEventNode* n = list; n; n = n->next)
      if (n->number == number && (any || n->period != 0)) {
        set_request(m, number, level, n->period, kRequestSet | (n->periodic ? kRequestPeriodic : 0));
        return;
      }
}

namespace {

// The advance of SimAdvanceEvents, which then works out the run loop's
// attention word.
bool advance_events(Machine& m, uint32_t c) {
  Events& e = m.events;
  for (SimEventNode* n = e.pending; n; n = n->next) {
    if (n->period == 0) continue;
    if (n->remaining > c)
      n->remaining -= c;
    else
      n->remaining = n->period - ((c - n->remaining) % n->period);
  }
  while (e.timer && e.timer->remaining <= c) {
    SimEventNode* n = e.timer;
    e.timer = n->next;
    c -= n->remaining;
    if (n->period) n->remaining = n->period - (c % n->period);
    n->in_pending = 1;
    if (pending_has(m, n->number))
      delete n;
    else
      append_pending(m, n);
  }
  if (e.timer) e.timer->remaining -= c;
  if (!e.pending) return false;

  SimEventNode* best = e.pending;
  for (SimEventNode* n = e.pending->next; n; n = n->next)
    if (n->level < best->level || (n->level == best->level && n->number < best->number)) best = n;
  bool consider = true;
  if (best->level != kNeverTaken) {
    // The wake-up clears the standby request bits: bits 0 and 1 on the
    // first core, 6 and 7 on the others.
    const uint8_t keep = first_core_registers(m) ? 0xFC : 0x3F;
    poke(m, m.config.stbyc_address, peek(m, m.config.stbyc_address) & keep);
    m.cpu.low_power = 0;
  } else if (m.cpu.low_power) {
    consider = false;
  }
  if (consider && !e.suppression && m.cpu.i == 1 && best->level < m.cpu.ilm) {
    // The request leaves the list before its entry: the entry's stack
    // writes can land on a level register, whose hook re-issues requests
    // of that number and would free this node under us.
    unlink_number(e.pending, best->number, false);
    try {
      interrupt_entry(m, best->number, best->level);
    } catch (...) {
      // The run stops inside the entry: the request stays pending, as it
      // was before the entry began.
      best->next = e.pending;
      e.pending = best;
      throw;
    }
    if (best->periodic && best->period) {
      best->in_pending = 0;
      insert_timed(m, best);
    } else {
      delete best;
    }
  }
  for (SimEventNode** p = &e.pending; *p;) {
    if ((*p)->period == 0) {
      SimEventNode* n = *p;
      *p = n->next;
      delete n;
    } else {
      p = &(*p)->next;
    }
  }
  return true;
}

// The plug-in hears of the interrupt once the CPU is at its handler; the
// cycles it asks for are the entry's.
[[gnu::noinline]] void tell_plugin_of_interrupt(Machine& m, uint32_t number) {
  m.run.cycles += static_cast<int64_t>(m.run.plugin->interrupt(number, static_cast<uint32_t>(m.run.cycles)));
}

}  // namespace

bool SimAdvanceEvents(Machine& m, uint32_t cycles) {
  const bool pending = advance_events(m, cycles);
  refresh_attention(m);
  return pending;
}

void set_interval_source(Machine& m, uint32_t number, uint32_t count, int kind) {
  Events& e = m.events;
  e.interval_number = number & 0xFF;
  if (kind == kIntervalOff) {
    e.interval_counter = 0;
  } else {
    e.interval_counter = count + 1;
    e.interval_reload = kind == kIntervalPeriodic ? count : 0;
  }
  refresh_attention(m);
}

bool SimTickIntervalInterrupt(Machine& m) {
  Events& e = m.events;
  if (e.interval_counter == 0 || --e.interval_counter != 0) return false;
  e.interval_counter = e.interval_reload;
  if (e.interval_counter == 0) refresh_attention(m);
  const uint32_t level = request_level(m, e.interval_number);
  if (m.cpu.i != 1 || level >= m.cpu.ilm) return false;
  interrupt_entry(m, e.interval_number, level);
  return true;
}

void interrupt_entry(Machine& m, uint32_t number, uint32_t level) {
  const uint32_t at = vector_address(*m.profile, m.cpu.tbr, number);
  const uint32_t bank = at >> 16;
  const uint32_t offset = at & 0xFFFF;
  uint32_t vector = 0;
  m.run.cycles += SimReadVectorAt(m, bank, m.banks.data[bank], m.banks.cells[bank], offset, &vector);

  // The program goes on at the current cell, which in a run is ahead of
  // PC: PC follows the cells of decoded instructions only when the run
  // ends.
  const SimMemoryCell* here = m.run.current_cell;
  if (here && (here->address >> 16) == m.cpu.pcb) m.cpu.pc = static_cast<uint16_t>(here->address);
  const uint16_t frame[kFrameWords] = {
      static_cast<uint16_t>(m.cpu.a >> 16),
      static_cast<uint16_t>(m.cpu.a),
      static_cast<uint16_t>(m.cpu.dpr << 8 | m.cpu.adb),
      static_cast<uint16_t>(m.cpu.dtb << 8 | m.cpu.pcb),
      m.cpu.pc,
      compose_ps(m.cpu),
  };
  for (uint16_t w : frame) {
    m.cpu.ssp = static_cast<uint16_t>(m.cpu.ssp - 2);
    m.run.cycles += SimWriteWordAt(m, m.cpu.ssb, m.cpu.ssp, &w);
  }
  SimUseSystemStack(m);
  m.cpu.ilm = level & 7;

  const uint32_t target = vector & kAddressMask;
  trace_branch(m, target);
  m.cpu.pcb = static_cast<uint8_t>(target >> 16);
  m.cpu.pc = static_cast<uint16_t>(target);
  refresh_bank_cache(m);
  SimMemoryCell* cell = cell_at(m, target);
  if (!cell) {
    record_abandoning_stop(m.run, kStopNoCode, target);
    throw RunExit{};
  }
  m.run.current_cell = cell;
  if (m.run.plugin && m.run.plugin->interrupt) [[unlikely]]
    tell_plugin_of_interrupt(m, number);
}

void free_events(Machine& m) {
  free_list(m.events.timer);
  free_list(m.events.pending);
  refresh_attention(m);
}

void install_internal_hooks(Machine& m, bool bank_zero, uint32_t map_bank) {
  const CpuConfig& cfg = m.config;
  hook_if_mapped(m, cfg.stbyc_address, 1, standby_hook);
  if (!first_core_registers(m)) {
    if (bank_zero) {
      poke(m, cfg.stbyc_address, kStandbyResetValue);
      m.cpu.low_power = 0;
      refresh_attention(m);
      m.run.stop_flags = 0;
      m.run.stop_address = 0;
    }
    if (first_icr(m) <= kLastIcrAddress)
      hook_if_mapped(m, first_icr(m), kLastIcrAddress - first_icr(m) + 1, icr_hook);
    hook_if_mapped(m, cfg.dir_address, 1, dir_hook);
    return;
  }
  hook_if_mapped(m, kSoftwareReset, 1, software_reset_hook);
  hook_if_mapped(m, kTbrLow, 2, tbr_hook);
  if (bank_zero) {
    poke(m, cfg.stbyc_address, 0);
    m.cpu.low_power = 0;
    refresh_attention(m);
    poke(m, kSoftwareReset, 6);
    m.cpu.tbr = 0xFFFC;
    poke(m, kTbrLow, 0xFC);
    poke(m, kTbrHigh, 0xFF);
    m.run.stop_flags = 0;
  }
  hook_if_mapped(m, cfg.level_data_address, 1, level_data_hook);
  hook_if_mapped(m, cfg.level_index_address(), 1, level_index_hook);
  hook_if_mapped(m, cfg.dir_address, 1, dir_hook);
  if (cfg.clear_on_write_enabled) {
    hook_if_mapped(m, cfg.clear_on_write_address, 4, clear_on_write_hook);
    if ((cfg.clear_on_write_address >> 16) == map_bank)
      for (uint32_t i = 0; i < 4; ++i) poke(m, cfg.clear_on_write_address + i, 0);
  }
}

bool reset_internal_registers(Machine& m) {
  const CpuConfig& cfg = m.config;
  if (!first_core_registers(m)) {
    poke(m, cfg.dir_address, 0);
    // The first ICR that cannot be written ends the peripheral reset.
    for (uint32_t a = first_icr(m); a <= kLastIcrAddress; ++a)
      if (!poke(m, a, kIcrResetValue)) return false;
    for (int32_t o = 0; o < cfg.interrupt_count && o < kIcrAssignments; ++o)
      set_icr_level(m, static_cast<uint32_t>(o), kNeverTaken);
    poke(m, cfg.stbyc_address, kStandbyResetValue);
    return true;
  }
  poke(m, kTbrLow, 0xFC);
  poke(m, kTbrHigh, 0xFF);
  poke(m, cfg.dir_address, 0);
  // Without the level registers the rest of the reset values are not
  // written either; the reset itself completes.
  if (!poke(m, cfg.level_data_address, kNeverTaken) || !poke(m, cfg.level_index_address(), 12)) return true;
  // The table has 256 levels whatever count the debugger gave.
  const uint64_t last = std::min<uint64_t>(
      kLevelCount - 1, static_cast<uint64_t>(std::max(cfg.interrupt_count, 0)) + cfg.first_level_number() - 1);
  for (uint32_t n = 0; n <= last; ++n) {
    m.events.level[n] = kNeverTaken;
    if (n >= cfg.first_level_number()) relevel_request(m, n, kNeverTaken);
  }
  poke(m, cfg.stbyc_address, 0);
  poke(m, kSoftwareReset, 6);
  return true;
}

void after_debugger_write(Machine& m, uint32_t start, uint32_t end, const uint8_t* data) {
  const CpuConfig& cfg = m.config;
  auto covers = [&](uint32_t a) { return start <= a && a <= end; };
  if (!first_core_registers(m)) {
    if (covers(cfg.dir_address)) start_or_stop_interval(m);
    // Only the bytes inside the ICR range get bits 6 and 7.
    for (uint32_t a = std::max(start, first_icr(m)); a <= std::min(end, kLastIcrAddress); ++a)
      write_icr(m, a, data[a - start]);
    return;
  }
  if (covers(kTbrLow) || covers(kTbrHigh)) load_tbr_from_image(m);
  if (cfg.clear_on_write_enabled && start < cfg.clear_on_write_address + 4 && end >= cfg.clear_on_write_address)
    for (uint32_t i = 0; i < 4; ++i) poke(m, cfg.clear_on_write_address + i, 0);
  if (covers(cfg.dir_address)) start_or_stop_interval(m);
  if (start == cfg.level_data_address && end == start) set_level(m, peek(m, cfg.level_index_address()), data[0]);
  if (start == cfg.level_index_address()) reload_level_data(m, data[0]);
}

}  // namespace wv513f3
