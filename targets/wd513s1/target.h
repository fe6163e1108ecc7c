// The interpretive simulator's whole mutable state: one processor of the
// family with its memory image, run control, counters, breaks, ports,
// trace and settings. A module holds exactly one Target; the tests make
// their own.
#pragma once

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

#include "common/cpuinfo/core.h"
#include "targets/iface/layer_state.h"
#include "targets/iface/records.h"
#include "targets/memmap/area_list.h"
#include "targets/memmap/page_store.h"
#include "targets/wd513s1/cycle_tables.h"
#include "targets/wd513s1/page_views.h"

namespace wd513s1 {

// Register indexes of the core (the interface numbers them differently,
// see registers.h).
enum Reg : uint8_t {
  kAH,
  kAL,
  kUSP,
  kSSP,
  kPS,
  kPC,
  kDPR,
  kPCB,
  kDTB,
  kUSB,
  kSSB,
  kADB,
  kUSPCU,
  kUSPCL,
  kSSPCU,
  kSSPCL,
  kDelayedRequest,
  kInterruptTaken,
  kRegCount
};

// CCR bits of PS.
inline constexpr uint32_t kFlagC = 0x01, kFlagV = 0x02, kFlagZ = 0x04, kFlagN = 0x08, kFlagT = 0x10,
                          kFlagS = 0x20, kFlagI = 0x40;

// Stop codes of a step.
inline constexpr int32_t kStopNone = 0;
inline constexpr int32_t kStopCodeEvent = 900;
inline constexpr int32_t kStopDataRead = 901;
inline constexpr int32_t kStopDataWrite = 902;
inline constexpr int32_t kStopAborted = 903;
inline constexpr int32_t kStopRefusedPrefix = 905;
inline constexpr int32_t kStopFetch = 907;
inline constexpr int32_t kStopRead = 908;
inline constexpr int32_t kStopWrite = 909;
inline constexpr int32_t kStopTraceFull = 912;

// Run states of the status read.
inline constexpr int32_t kStateStopped = 2;
inline constexpr int32_t kStateSleep = 5;
inline constexpr int32_t kStateStopMode = 6;
inline constexpr int32_t kStateRunning = 10;

// Low-power states.
inline constexpr uint8_t kPowerReset = 16, kPowerSleep = 64, kPowerStop = 128;

// A prefix flag's age: set by the prefix, active for the next instruction.
inline constexpr uint8_t kOff = 0, kJustSet = 1, kActive = 2;

// The four ages side by side, so that the dispatcher tells whether any is
// on in one test.
struct PrefixState {
  uint8_t bank = kOff;
  uint8_t ncc = kOff;
  uint8_t cmr = kOff;
  uint8_t pending = kOff;
  uint8_t selector = 0;  // register index of the chosen bank
};

// The marks of a step, cleared before its instruction; the last four
// are the ones the short way tests together with the prefix ages.
struct StepFlags {
  bool this_step_prefix = false;  // the step's instruction was a prefix
  bool idle = false;
  bool io_written = false;
  bool stopped = false;     // a stop code was set (set_stop)
  bool check_done = false;  // the instruction ran the interrupt check itself
  uint8_t spare = 0;        // cleared with the rest, so that the clearing is whole words
};

enum RunMode : uint8_t { kRunGo, kRunStep, kRunStepOver };

// The first eight bytes are all 0 between the steps of a plain go (run
// mode, not within a step, no abort, no low-power state, no stop), so
// that the status read tests that answer with one load; the step tests
// the last six (no abort, low-power state or stop) with the same one.
struct RunControl {
  RunMode mode = kRunGo;
  bool running = false;
  bool abort = false;
  uint8_t low_power = 0;
  int32_t stop = kStopNone;
  uint32_t fault_address = 0;
  bool step_over_pending = false;
  uint32_t step_over_return = 0;
  bool pin_state = false;
};

// What a step owes besides the instruction and the checks every step
// makes (Target::step_duties): while none is set the step takes its short
// way.
inline constexpr uint8_t kDutyPrepare = 1;      // views, plain accesses and the DIR's place to be found again
inline constexpr uint8_t kDutyStackLimits = 2;  // core kind 66: the stack-limit check
inline constexpr uint8_t kDutyInRamTrap = 4;    // core kinds 64 and 66: the in-RAM trap

// Ten words as the timer record carries them.
enum Counter : uint8_t {
  kTotalCyclesOverflow,
  kZero1,
  kTotalCycles,
  kRunCyclesOverflow,
  kZero4,
  kRunCycles,
  kTotalInsnsOverflow,
  kTotalInsns,
  kRunInsnsOverflow,
  kRunInsns,
  kCounterCount
};

// The counters as two 64-bit totals since the last clear and the totals
// at the start of the run, so that a step adds to each once; a word
// (counter[w]) is worked out when read. A value word wraps at 2^32 and
// its overflow word says whether it ever did, as a count of 64 bits shows.
struct Counters {
  uint64_t cycles = 0;
  uint64_t insns = 0;
  uint64_t run_cycles_from = 0;
  uint64_t run_insns_from = 0;

  uint32_t operator[](int word) const {
    switch (word) {
      case kTotalCyclesOverflow: return cycles >> 32 != 0;
      case kTotalCycles: return static_cast<uint32_t>(cycles);
      case kRunCyclesOverflow: return (cycles - run_cycles_from) >> 32 != 0;
      case kRunCycles: return static_cast<uint32_t>(cycles - run_cycles_from);
      case kTotalInsnsOverflow: return insns >> 32 != 0;
      case kTotalInsns: return static_cast<uint32_t>(insns);
      case kRunInsnsOverflow: return (insns - run_insns_from) >> 32 != 0;
      case kRunInsns: return static_cast<uint32_t>(insns - run_insns_from);
      default: return 0;
    }
  }
  void clear_run() {
    run_cycles_from = cycles;
    run_insns_from = insns;
  }
};

// What an addressing-mode routine of the handler table is asked and
// answers.
struct EaState {
  uint8_t size = 1;
  bool for_modify = false;
  uint8_t operand_offset = 0;  // displacements start at byte 2 plus this
  uint32_t value = 0;          // read or to be written
};

// The add and subtract routines leave their flags here before a commit.
struct AluFlags {
  uint32_t c = 0, n = 0, v = 0, z = 0;
};

// Stack-limit check of core kind 66.
struct StackLimit {
  bool enabled = false;
  bool check_again = false;
  uint8_t moved = 0;  // 1 system, 2 user
  uint8_t last_moved = 0;
  uint8_t failed = 0;
  uint32_t ssp_before = 0, usp_before = 0;
};

inline constexpr uint64_t kNoPlainDir = ~uint64_t{0};

// The chip set-up the debugger hands down.
struct ChipSettings {
  uint32_t io_max[3] = {0xBF, 0, 0};
  uint32_t in_ram[3] = {0xBF, 0, 0};
  uint32_t further_setting = 895;
  uint32_t further_address = 0xFFC00;
  uint32_t further_word = 0xDF0030;
  uint32_t further_flag = 1;
  int64_t standby_address = -1;  // the copy the core compares with
  uint32_t standby_setting = 0xFFFFFFFF;
  uint32_t icr_start = 0xB0;
  uint32_t dir_address[3] = {0, 0, 0};
  // dir_address[0] while it names a byte of the internal RAM that is
  // neither an ICR nor the standby byte, found when a step prepares; else
  // kNoPlainDir, which no 32-bit address equals.
  uint64_t dir_plain_address = kNoPlainDir;
  uint32_t dir_offset = 0;
  int32_t irq_icr[256];
  int32_t iios = 0;
  int32_t max_int = 0;
  int32_t reset_vector_number = 0;
  uint32_t reset_vector_address = 0;
  uint32_t masked_read_config = 0xFFFFFFFF;
  uint8_t bus_width = 16;
  uint8_t region_word = 0;
  bool in_ram_trap = true;
  int32_t hit_interrupt = -1;
  int32_t window_check = 0;
  int32_t skip_intp = 0;

  ChipSettings() {
    for (int32_t& v : irq_icr) v = -1;
  }
};

// A copied break record in the break list.
inline constexpr int kBreakWords = 26;
struct BreakNode {
  int32_t key;  // 1 software, 2 data
  uint32_t word[kBreakWords];
  BreakNode* next;
};
inline constexpr int32_t kSoftBreak = 1, kDataBreak = 2;

struct EventState {
  int32_t state = 0;  // 0, or the pending 900-902
  int32_t hit = -1;
  deb_addr address{};
};

// Port tables: input ports checked on reads, output ports on writes.
inline constexpr int kPortEntries = 4096;
struct PortEntry {
  bool in_use = false;
  uint32_t address = 0;
  uint32_t zero = 0;
  uint32_t value = 0;
  uint32_t further = 0;
  int16_t next = -1;
};
struct PortTable {
  PortEntry entry[kPortEntries];
  int16_t first = -1;
};

// The instruction trace ring.
inline constexpr int kTraceSlots = 1001;
inline constexpr int kTraceWords = 39;
struct TraceRecord {
  uint32_t word[kTraceWords];
};
inline constexpr int32_t kTraceOff = 1, kTraceRecording = 2, kTraceSuspended = 3;
struct Trace {
  std::unique_ptr<TraceRecord[]> ring;
  uint16_t write_index = 0;
  uint16_t count = 0;
  uint16_t start_index = 0;
  int32_t state = kTraceOff;
  int32_t mode = 0;  // 0 every instruction, 2 source lines
  const char* last_file = nullptr;
  uint32_t last_line = 0;
  int32_t buffer_full_mode = 0;
};

// The page file that is open at the moment.
struct OpenPageFile {
  std::FILE* file = nullptr;
  uint16_t page = memmap::kNoPage;
  int64_t next_position = -1;
  enum Direction : uint8_t { kNone, kRead, kWrite } direction = kNone;
};

inline constexpr uint8_t kPlainReads = 1, kPlainWrites = 2;

// No page executable as a whole, for the fetch while the views may be out
// of date.
inline constinit const uint8_t* no_fetch_pages[kViewPages] = {};

struct MemoryImage {
  memmap::MapAreaList areas{};
  memmap::MapAreaList access_kinds{};  // external-bus areas: kind 1 costs waits
  memmap::MapPageStore pages;
  OpenPageFile open_file;
  // Aligned, so that the page views' write pointers have bit 0 free (so
  // has every page buffer, an allocation).
  alignas(8) uint8_t in_ram[0x10000] = {};
  alignas(8) uint8_t vector_area[0x400] = {};
  // Counts the changes of the areas, of the page store and of the
  // special bytes' places (views_may_change), which the page views are
  // checked against.
  uint32_t view_generation = 0;
  PageViews views;
  // Set by a step once it has brought the views up to date, so that its
  // accesses need not compare the key again; cleared when the step ends
  // and by every change of what the views are built from.
  bool views_checked = false;
  // views.plain_fetch while views_checked is set, else a table of no
  // page: what the instruction fetch takes with no further test.
  const uint8_t* const* fetch_pages = no_fetch_pages;
  // The page of fetch_pages the last fetch found for its address (null
  // when none), whose bytes the instruction's operands are while they
  // lie in it; null again after any change of what the views are built
  // from, which may give the page other bytes or none.
  const uint8_t* code_page = nullptr;
  // The accesses of a step that may take the page views' plain pointers
  // with no other test (kPlainReads, kPlainWrites): set by the step once
  // the views are up to date when no break is listed, the core tells the
  // bus by area and no input (output) port is listed; cleared when the
  // step ends and by every change of any of these.
  uint8_t plain = 0;
  // What plain allows but for the breaks, kept by every change of the
  // core kind and of the port lists (ports_changed).
  uint8_t plain_base = kPlainReads | kPlainWrites;
};

inline constexpr int kInterruptTable = 256;

// The current register bank's 16 bytes as a step's plain accesses reach
// them (register_bank, core.h): made for the RP bits of PS in rp_bits
// while CMR is off and the step allows plain reads and writes of the
// bank's page; emptied (rp_bits no RP value) by the changes that clear
// the step's plain accesses and by CMR.
inline constexpr uint32_t kNoRegisterBank = ~0u;
struct RegisterBankView {
  uint8_t* bytes = nullptr;
  uint32_t rp_bits = kNoRegisterBank;
  // How many of the bank's bytes lie at or below the I/O limit, whose
  // writes mark the I/O written: found with the bytes, and emptied by a
  // change of the limit too (set_io_limit).
  uint32_t io_bytes = 0;
};

struct Target {
  // Core.
  // What a step clears before its instruction, side by side after the
  // last register (the interrupt-taken mark), twelve bytes, so that the
  // clearing is two stores.
  uint32_t r[kRegCount] = {};
  uint16_t step_cycles = 0;
  StepFlags flags;
  PrefixState prefix;
  uint8_t fetch[7] = {};
  uint32_t insn_address = 0;
  const uint8_t* cycles = kCycleTables[kTable68].data();
  int32_t core_kind = cpui::kChipCodeBase;
  bool io_kind_66 = false;
  RunControl run;
  uint8_t step_duties = kDutyPrepare;
  // The port simulation's slots (port::slots()), found by the step's
  // preparation, so that the short way reaches them with one load.
  const DebPortCallbacks* port_slots = nullptr;
  Counters counter;
  RegisterBankView bank;
  EaState ea;
  AluFlags alu;
  StackLimit stack;
  // The ICRs as written, and apart from them the end status of the I/O
  // service that reads in bits 4-5, so that the status never overwrites
  // the descriptor number written there.
  uint8_t icr[16] = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
  uint8_t icr_status[16] = {};
  uint32_t last_write_value = 0;
  uint32_t last_write_count = 0;

  // Memory, breaks, ports, trace, settings.
  MemoryImage memory;
  ChipSettings chip;
  BreakNode* breaks = nullptr;
  EventState event;
  PortTable input_ports;
  PortTable output_ports;
  Trace trace;
  WvdiExecStatus status{};
  int32_t step_range = 1;
  int32_t interrupt_table[kInterruptTable] = {};
  int32_t chip_value = -1;  // what WvdiEnvGetChip reports; -1 until set
  bool executing = false;  // the layer's execution flag
  bool debug_session = false;
  std::string arch_file;
  // The interface layer's callback copies, file reader and settings.
  wvdi::LayerState layer;

  Target();
  ~Target();
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
};

// The module's one target, made on first use (target.cpp). In line, since
// every export and every call of a step into the debugger asks for it:
// once it is made, a load and a test, with the making out of the way.
[[gnu::cold]] Target& make_target();
inline constinit Target* made_target = nullptr;
inline Target& target() {
  if (Target* t = made_target) [[likely]]
    return *t;
  return make_target();
}

// Helpers every part of the core uses.
inline uint32_t ps(const Target& t) { return t.r[kPS]; }
inline bool flag(const Target& t, uint32_t bit) { return (t.r[kPS] & bit) != 0; }
inline void set_flag(Target& t, uint32_t bit, bool on) {
  if (on)
    t.r[kPS] |= bit;
  else
    t.r[kPS] &= ~bit;
}
inline uint32_t ilm(const Target& t) { return t.r[kPS] >> 13 & 7; }
inline uint32_t rp(const Target& t) { return t.r[kPS] >> 8 & 0x1F; }
inline bool ncc_active(const Target& t) { return t.prefix.ncc != kOff; }
inline bool bank_prefix_active(const Target& t) { return t.prefix.bank != kOff; }

inline uint32_t sp(const Target& t) { return flag(t, kFlagS) ? t.r[kSSP] : t.r[kUSP]; }
inline Reg sp_index(const Target& t) { return flag(t, kFlagS) ? kSSP : kUSP; }
// SSB follows USB, so that S picks the bank register without a branch.
static_assert(kSSB == kUSB + 1 && kFlagS == 1u << 5);
inline Reg stack_bank_index(const Target& t) { return static_cast<Reg>(kUSB + (t.r[kPS] >> 5 & 1)); }

inline uint32_t full_pc(const Target& t) { return t.r[kPCB] << 16 | t.r[kPC]; }
// An address a few bytes on, within its bank.
inline uint32_t bank_step(uint32_t address, uint32_t n) {
  return (address & 0xFF0000) | ((address + n) & 0xFFFF);
}

inline void add_cycles(Target& t, uint32_t n) { t.step_cycles = static_cast<uint16_t>(t.step_cycles + n); }
inline void add_entry(Target& t, int entry) { add_cycles(t, t.cycles[entry]); }

// Sets a stop code the step ends with, and marks the step as stopped,
// which the short way tests with the instruction's other marks. Every
// stop code other than none is set here.
inline void set_stop(Target& t, int32_t code) {
  t.run.stop = code;
  t.flags.stopped = true;
}

// The page views of the target's memory as it is now, rebuilt when the
// map, the page store or a special byte's place changed since the last
// build (page_views.cpp).
[[gnu::cold]] void build_page_views(Target& t);
inline PageViewKey page_view_key(const Target& t) {
  return {t.memory.view_generation};
}
inline const PageViews& page_views(Target& t) {
  if (!t.memory.views_checked && !(t.memory.views.key == page_view_key(t))) [[unlikely]]
    build_page_views(t);
  return t.memory.views;
}
// The views when they are up to date, else null; for the routines that
// may not rebuild them.
inline const PageViews* current_page_views(const Target& t) {
  return t.memory.views_checked || t.memory.views.key == page_view_key(t) ? &t.memory.views : nullptr;
}
// What a change of the map, the page store or a special byte's place
// owes besides the change itself (a debugger's call during a step may
// make one).
inline void forget_register_bank(Target& t) { t.bank.rp_bits = kNoRegisterBank; }
inline void views_may_change(Target& t) {
  ++t.memory.view_generation;
  t.memory.views_checked = false;
  t.memory.fetch_pages = no_fetch_pages;
  t.memory.code_page = nullptr;
  t.memory.plain = 0;
  t.chip.dir_plain_address = kNoPlainDir;
  t.step_duties |= kDutyPrepare;
  forget_register_bank(t);
}
// What a change of the break list owes.
inline void plain_access_may_change(Target& t) {
  t.memory.plain = 0;
  t.step_duties |= kDutyPrepare;
  forget_register_bank(t);
}
// What a change of the port lists or of the core kind owes.
inline void ports_changed(Target& t) {
  t.memory.plain_base = t.core_kind == cpui::kChipCodeF ? 0
                                                         : (t.input_ports.first < 0 ? kPlainReads : 0) |
                                                               (t.output_ports.first < 0 ? kPlainWrites : 0);
  t.memory.plain = 0;
  t.step_duties |= kDutyPrepare;
  forget_register_bank(t);
}

}  // namespace wd513s1
