// The simulated machine as one record: the banks of memory with a cell
// per byte, the decoded-instruction entries of code banks, the CPU
// registers, the event lists, the CPU configuration, the counters and the
// stop state. The module's Target object holds one; tests make fresh ones.
// Everything below the exports reaches it through the pointer or
// reference it is given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/cpuinfo/core.h"
#include "targets/memmap/area_list.h"
#include "targets/memmap/page_store.h"
#include "targets/wv513f3/core_profile.h"
#include "targets/wv513f3/flag_rules.h"
#include "targets/wv513f3/opcodes.h"

namespace wv513f3 {

struct DecodedInsn;
struct SimMemoryCell;
struct AccessBreakNode;
struct Machine;

// What an operand routine answers: the value read (the bytes of the
// operand zero-extended; the address of an address routine; 0 after a
// write) and the extra cycles. Two words, so that both come back in
// registers and the executor needs no buffer in memory.
struct OperandResult {
  uint64_t value;
  uint64_t wait;
};

// An operand routine of EaAccessTable (ea_access.h): the access of one
// operation, bank group and address form, with the entry's operand field;
// a write stores the low bytes of value.
using SimOperandAccess = OperandResult (*)(Machine* m, DecodedInsn* entry, uint32_t value);
// hook(machine, address, data, access kind, cycles low, cycles high,
// extra-cycle word, read-modify-write flag). The machine is the one whose
// cell carries the hook, so that a hook never has to look it up.
using SimCellHook = int32_t (*)(Machine* m, uint32_t address, void* data, int32_t kind, uint32_t cycles_low,
                                uint32_t cycles_high, uint32_t* extra, int32_t rmw);
using SimBreakCallback = int32_t (*)(int32_t zero, uint32_t address);

inline constexpr int kBankCount = 256;
inline constexpr uint32_t kBankSize = 0x10000;
inline constexpr uint32_t kEntryPageSize = kBankSize / 64;
// The bank's bytes and behind them a copy of its first three bytes (and
// five spare), so a fetch at the end of a bank reads on from its start.
inline constexpr uint32_t kBankDataSize = kBankSize + 8;
inline constexpr uint32_t kAddressMask = 0xFFFFFF;

// Cell flag bits. A code cell's decoded entry exists once an instruction
// of its bank has been decoded: the entries of a bank are made at its
// first decode, so that mapping code costs no more than mapping data.
inline constexpr uint8_t kCellInsideInsn = 0x01;
inline constexpr uint8_t kCellReadable = 0x02;
inline constexpr uint8_t kCellWritable = 0x04;
inline constexpr uint8_t kCellCode = 0x08;
// Summaries of the fields above for the operand accesses, kept by
// refresh_plain wherever a cell's flags, hook, break node, entry or waits
// change: a plain-read cell is readable with no hook, no break node and
// no byte wait, a plain-write cell writable with none of them and no
// decoded instruction starting at or running over it. One bit test in place of five lets an
// access that meets nothing take its copy at once (measured on the mixed
// benchmark: see the commit that brought them).
inline constexpr uint8_t kCellPlainRead = 0x10;
inline constexpr uint8_t kCellPlainWrite = 0x20;
// The same for a word: this cell and the next are both plain for the
// direction, the word has no wait and lies clear of the bank's ends (a read at 0xFFFF
// wraps, a write at 0-2 or 0xFFFF touches the tail copy), so that a word
// access tests one bit of one cell.
inline constexpr uint8_t kCellPlainReadWord = 0x40;
inline constexpr uint8_t kCellPlainWriteWord = 0x80;
inline constexpr uint8_t kCellPlainBits = kCellPlainRead | kCellPlainWrite | kCellPlainReadWord | kCellPlainWriteWord;

// Coverage mark bits.
inline constexpr uint8_t kMarkRead = 0x01;
inline constexpr uint8_t kMarkWritten = 0x02;
inline constexpr uint8_t kMarkExecuted = 0x04;

// One byte of simulated memory. The address and the marks share a word
// so that a cell is 32 bytes: two cells to a cache line, 2 MiB a bank.
struct SimMemoryCell {
  uint32_t address : 24;  // (bank << 16) + offset, fixed when the bank is made
  uint32_t marks : 8;     // coverage marks, bits 0-5
  uint8_t wait_byte;
  uint8_t wait_word;
  uint8_t wait_long;
  uint8_t flags;
  SimCellHook hook;
  // no_entry() outside code areas and until the entries of the cell's
  // page of its bank exist (has_entry), so that the run loop finds an
  // entry to call at every cell.
  DecodedInsn* decoded;
  AccessBreakNode* data_break;
};
static_assert(sizeof(SimMemoryCell) == 32);

// The entry of every cell that has none of its own: not decoded, never
// written, its dispatch sending the run loop's pass the long way, where
// the arrival tells a code cell of a bank without entries from a cell
// outside code (banks.cpp).
extern const DecodedInsn kNoEntry;
inline DecodedInsn* no_entry() { return const_cast<DecodedInsn*>(&kNoEntry); }
inline bool has_entry(const SimMemoryCell& c) { return c.decoded != &kNoEntry; }

// The plain-read and plain-write bits that a cell's other fields give.
// A byte access that waits is not plain, so that a plain one adds no wait.
inline uint8_t own_plain_bits(const SimMemoryCell& c) {
  const bool quiet = !c.hook && !c.data_break && c.wait_byte == 0;
  uint8_t bits = 0;
  if (quiet && (c.flags & kCellReadable)) bits |= kCellPlainRead;
  if (quiet && (c.flags & kCellWritable) && !has_entry(c) && !(c.flags & kCellInsideInsn)) bits |= kCellPlainWrite;
  return bits;
}

// The word bits of the cell at the offset, from its own plain bits and
// those of the next cell, and its word wait: a word that waits is not
// plain either.
constexpr uint8_t word_plain_bits(uint8_t own, uint8_t next_own, uint32_t offset, uint8_t wait_word) {
  if (offset >= kBankSize - 1 || wait_word != 0) return 0;
  uint8_t bits = 0;
  if (own & next_own & kCellPlainRead) bits |= kCellPlainReadWord;
  if (offset >= 3 && (own & next_own & kCellPlainWrite)) bits |= kCellPlainWriteWord;
  return bits;
}

// Works the word bits of a cell of a bank's cells out afresh from its own
// plain bits and the next cell's.
inline void refresh_word_bits(SimMemoryCell& c) {
  const uint32_t offset = c.address & 0xFFFF;
  const uint8_t next_own = offset < kBankSize - 1 ? (&c)[1].flags & (kCellPlainRead | kCellPlainWrite) : 0;
  c.flags = static_cast<uint8_t>((c.flags & ~(kCellPlainReadWord | kCellPlainWriteWord)) |
                                 word_plain_bits(c.flags, next_own, offset, c.wait_word));
}

// Works the cell's plain bits out afresh from its other fields, and the
// word bits of the cell and of the one before it, which it is part of.
// The cell is one of a bank's cells.
inline void refresh_plain(SimMemoryCell& c) {
  c.flags = static_cast<uint8_t>((c.flags & ~(kCellPlainRead | kCellPlainWrite)) | own_plain_bits(c));
  refresh_word_bits(c);
  if ((c.address & 0xFFFF) != 0) refresh_word_bits((&c)[-1]);
}

// A cell that became part of a decoded instruction can no longer be
// written plainly, nor can the word before it or at it.
inline void clear_plain_write(SimMemoryCell& c) {
  c.flags = static_cast<uint8_t>(c.flags & ~(kCellPlainWrite | kCellPlainWriteWord));
  if ((c.address & 0xFFFF) != 0) (&c)[-1].flags = static_cast<uint8_t>((&c)[-1].flags & ~kCellPlainWriteWord);
}

// The decoded form of the instruction that starts at one address. What a
// cached execution reads comes first and fills one cache line; the
// executor as decoded, the far branch targets and the code-break words
// follow.
// The operand that an instruction reads (or whose address it takes):
// its routine, or in register forms the register number.
union OperandAccess {
  SimOperandAccess routine;
  uintptr_t reg;
};

// The stand-in that the run loop calls for an entry that may not be run
// as it stands (run_loop.cpp): it sends the pass the long way, where the
// entry is decoded, its hooks told, its break tested.
uint32_t take_long_way(Machine* m, DecodedInsn* e);

struct DecodedInsn {
  // What the run loop calls without a test: the chained form of the
  // executor (chained_passes.h) while the entry is decoded, its stamp is
  // the machine's hook generation and neither stamp bit is set (the entry
  // is on the short way, listed in Machine::short_way); take_long_way
  // otherwise. Whatever empties the entry, arms its break or raises the
  // generation puts take_long_way back; the long way puts the chained
  // form in once the stamp allows it.
  SimExecutor dispatch;
  SimMemoryCell* next_cell;
  SimMemoryCell* target_cell;
  OperandAccess access;
  SimOperandAccess write_access;
  int32_t operand_address;
  uint32_t immediate;
  int32_t cycles;  // including the prefix bytes' cycles
  int32_t cycles_not_taken;
  uint16_t bit_mask;
  uint16_t length;  // bytes, prefixes included; 0 when not decoded
  uint8_t rmw_flag;  // passed to every hook call made for the instruction
  uint8_t break_flags;  // bit 0 armed, bit 1 stop at the limit
  // The machine's hook generation when the instruction's bytes were last
  // looked at for hooks, with bit 0 set when one of them has a hook and
  // bit 1 while the code break is armed; 0 until then, and 0 whenever the
  // executor is emptied. A cached execution whose stamp is the machine's
  // generation is decoded, has nothing to tell any hook and no break to
  // test.
  uint16_t hook_stamp;
  SimExecutor executor;  // null: not decoded
  uint8_t* target_bank_data;
  SimMemoryCell* target_bank_cells;
  SimBreakCallback on_hit;
  uint32_t limit;
  int32_t hit_count;
};
static_assert(offsetof(DecodedInsn, executor) == 64);
static_assert(sizeof(DecodedInsn) == 104);

// Code-break flag bits.
inline constexpr uint8_t kBreakArmed = 0x01;
inline constexpr uint8_t kBreakStops = 0x02;

// The stamp bit of an instruction one of whose bytes has a hook, the one
// of an instruction whose code break is armed, and the one of an
// instruction decoded from the register banks, which the register writes
// do not drop as they happen (settle_register_writes, sim.h); the
// generations step over all three.
inline constexpr uint16_t kStampHooked = 0x01;
inline constexpr uint16_t kStampArmed = 0x02;
inline constexpr uint16_t kStampRegisterCode = 0x04;
inline constexpr uint16_t kStampBits = kStampHooked | kStampArmed | kStampRegisterCode;
inline constexpr uint16_t kHookGenerationStep = 8;
inline constexpr uint16_t kFirstHookGeneration = kHookGenerationStep;

// Takes an entry off the short way: the run loop's next call of it goes
// the long way.
inline void send_the_long_way(DecodedInsn& e) { e.dispatch = take_long_way; }

// Drops an entry's executor: the next pass decodes its bytes afresh.
inline void drop_executor(DecodedInsn& e) {
  e.executor = nullptr;
  e.hook_stamp = 0;
  send_the_long_way(e);
}

// Empties an entry: no executor, no length.
inline void empty_entry(DecodedInsn& e) {
  drop_executor(e);
  e.length = 0;
}

// Arms or disarms an entry's code break, its stamp bit with it; an armed
// break is tested on the long way.
inline void set_break_flags(DecodedInsn& e, uint8_t flags) {
  e.break_flags = flags;
  if (flags & kBreakArmed) {
    e.hook_stamp = static_cast<uint16_t>(e.hook_stamp | kStampArmed);
    send_the_long_way(e);
  } else {
    e.hook_stamp = static_cast<uint16_t>(e.hook_stamp & ~kStampArmed);
  }
}

// A data break hung on a cell; the nodes form one ring.
struct AccessBreakNode {
  uint32_t compare;
  uint32_t mask;
  uint32_t limit;
  uint32_t hit_count;
  SimBreakCallback callback;
  uint8_t flags;  // bits 0-5 byte/word/long read/write, 6 not equal, 7 compare
  AccessBreakNode* next;
  AccessBreakNode* prev;
  SimMemoryCell* cell;
};

// The bank a register selects, as the operand routines take it.
struct BankView {
  uint8_t* data;
  SimMemoryCell* cells;
};

// A bank's worth of cells with no flag set, which no access finds plain:
// the plain cells of a bank register whose accesses must go the long way.
// Nothing writes them.
extern SimMemoryCell never_plain_cells[kBankSize];

struct Banks {
  uint8_t* data[kBankCount];
  SimMemoryCell* cells[kBankCount];
  DecodedInsn* decoded[kBankCount];
  // The pages of each bank's entries (kEntryPageSize cells each) whose
  // code cells point at their entries: a page is made at the first decode
  // in it, so that a first decode walks one page's cells, not the bank's.
  uint64_t entry_pages[kBankCount];
};

// The CPU registers. The general registers live in bank 0 at
// 0x180 + RP * 16; register_bank points at the current sixteen bytes.
struct Cpu {
  uint32_t a;
  uint16_t usp;
  uint16_t ssp;
  uint16_t pc;
  uint16_t tbr;
  uint8_t dpr;
  uint8_t pcb;
  uint8_t dtb;
  uint8_t usb;
  uint8_t ssb;
  uint8_t adb;
  uint32_t c, v, t, s, i;  // one word a flag
  SignWord nz{1};           // N and Z (flag_rules.h), both clear
  uint32_t z() const { return nz.z(); }
  uint32_t n() const { return nz.n(); }
  void set_z(uint32_t z) { nz = SignWord::of(z, n()); }
  uint32_t rp;
  uint32_t ilm;
  uint8_t* register_bank;
  uint16_t* stack_pointer;  // &ssp or &usp, by S
  uint8_t stack_bank;
  uint8_t low_power;  // 0 running, 1-3 the standby modes
  // Set once an instruction was decoded from bytes of the register banks
  // (kRegisterBanksStart-kRegisterBanksEnd of bank 0), until bank 0 goes:
  // from then on a register write drops the decoded instructions under
  // its bytes, as a memory write does. Until then a register write is a
  // plain store.
  bool code_in_register_banks;
  // The register-bank bytes an executor wrote while code_in_register_banks
  // was set, one bit a byte from kRegisterBanksStart, whose decoded
  // instructions are dropped when the instruction ends
  // (note_register_write, sim.h).
  uint64_t registers_written[8];
};

// The bytes of bank 0 that the 32 register banks occupy, end exclusive.
inline constexpr uint32_t kRegisterBanksStart = 0x180;
inline constexpr uint32_t kRegisterBanksEnd = 0x380;

// Whether the bytes of an instruction (its first byte's 24-bit address,
// its length; the offsets wrap within the bank) reach into the register
// banks.
inline bool reaches_register_banks(uint32_t address, uint32_t length) {
  if (address >> 16) return false;
  const uint32_t end = address + length;
  return (address < kRegisterBanksEnd && end > kRegisterBanksStart) || end > kBankSize + kRegisterBanksStart;
}

// One interrupt request, timed or pending.
struct SimEventNode {
  SimEventNode* next;
  uint32_t remaining;
  uint32_t period;
  uint32_t initial_period;
  int32_t periodic;
  uint32_t number;
  uint32_t level;
  uint8_t in_pending;
};

struct Events {
  SimEventNode* timer;    // by expiry, delta-encoded
  SimEventNode* pending;  // unordered
  bool processing;
  bool suppression;
  int32_t mode_word;
  int32_t interrupt_setting[2];  // normal runs, single steps
  int32_t skip_intp;
  uint8_t level[256];
  // The interval source of the delayed interrupt request register.
  uint32_t interval_counter;  // instructions left, 0 off
  uint32_t interval_reload;
  uint32_t interval_number;
};

// What the debugger sets from the chip description. Kept across sessions
// except where reset_session_configuration says otherwise.
// The other cores' IcrAssignmentTable: the ICR of interrupt index i (its
// offset from the first ICR), two interrupts an ICR and the last three on
// ICR 15; -1 when the interrupt has none.
inline constexpr int kIcrAssignments = 33;
inline constexpr int32_t initial_icr(int index) { return index < 30 ? index / 2 : 15; }
struct IcrAssignment {
  int32_t icr[kIcrAssignments];
  constexpr IcrAssignment() : icr{} {
    for (int i = 0; i < kIcrAssignments; ++i) icr[i] = initial_icr(i);
  }
};
inline constexpr uint32_t kLastIcrAddress = 0xBF;
// Interrupt index i is interrupt number i + 11, whatever the chip kind.
inline constexpr uint32_t kFirstIcrNumber = 11;

struct CpuConfig {
  int32_t chip_code = cpui::kChipCodeLX;
  int32_t reported_chip = -1;
  uint32_t level_data_address = 0;
  int32_t interrupt_count = 0;
  uint32_t dir_address = 0;
  int32_t dir_number = 0;  // minus the first level-controlled number
  uint32_t stbyc_address = 0;
  uint32_t reset_start = 0x0FFC00;
  int32_t reset_vector_number = 8;
  uint32_t reset_vector_address = 0xFFFFDC;
  uint32_t clear_on_write_address = 0xDF0030;
  bool clear_on_write_enabled = true;
  uint32_t in_ram[3] = {0x37F, 0, 0};
  uint32_t io_max[3] = {0xBF, 0, 0};
  int32_t iios = 0;
  std::string arch_file;
  IcrAssignment icr_assignment;

  bool chip80() const { return chip_code == cpui::kChipCodeFX; }
  uint32_t level_index_address() const { return chip80() ? level_data_address + 1 : 0xBF; }
  uint32_t first_level_number() const { return chip80() ? 12 : 11; }
  int32_t level_register_count() const { return chip80() ? 1 : 16; }
};

// One entry of the data-trace ring.
struct SimTraceRecord {
  uint32_t insn_address;
  uint32_t operand_address;
  uint32_t value;
  uint32_t value_high;
  uint32_t cycles_low;
  uint32_t cycles_high;
  uint16_t kind;
};
inline constexpr int kTraceRingSize = 2048;

struct BreakHit {
  uint32_t address;
  SimMemoryCell* cell;
  uint32_t hit;
};

// Trace mode bits.
inline constexpr uint32_t kTraceBranches = 0x08;
inline constexpr uint32_t kTraceData = 0x10;

// Stop flag bits.
inline constexpr uint32_t kStopReadBreak = 0x01;
inline constexpr uint32_t kStopWriteBreak = 0x02;
inline constexpr uint32_t kStopReadRefused = 0x09;
inline constexpr uint32_t kStopWriteRefused = 0x0A;
inline constexpr uint32_t kStopNoCode = 0x0C;
inline constexpr uint32_t kStopReset = 0x10;
// The instruction cannot be completed as it was decoded: a hook wrote
// into it, or a prefix chain did not end.
inline constexpr uint32_t kStopInvalidated = 0x4000;
// The general stop, which the run status reports as cause 17: no memory
// for an event node or for a bank's decoded entries, or a routine that is
// not part of the simulator yet.
inline constexpr uint32_t kStopGeneral = 0x8000;
inline constexpr uint32_t kStopNoEvent = kStopGeneral;

struct RunState {
  uint64_t cycles;
  uint64_t instructions;
  // The duties of a pass besides the instruction (kAttend* bits of sim.h),
  // one word that the run loop tests once an instruction; kept up to date
  // by whatever changes them during a run and worked out afresh when a
  // run starts. The stop flags follow it, so that the loop reads both with
  // one load (run_loop.cpp).
  uint32_t attention;
  uint32_t stop_flags;
  uint32_t stop_address;
  // The passes left of a run's budget while the run goes on (run_loop.cpp).
  uint32_t left;
  // While the run loop's short passes go on, the passes left when they
  // began, 0 otherwise: they count their instructions by the budget they
  // take, and add them to instructions only when they end
  // (instructions_so_far).
  uint32_t streak_left;
  // The budget beyond the chunk a chain of short passes was given, put
  // back when the chain returns (chained_passes.h); 0 otherwise.
  uint32_t left_aside;
  // The cycles of the last instruction a chain of short passes ran, in a
  // word as wide as the count, so that the chain's tail adds and keeps
  // them from one register (chained_passes.h).
  uint64_t chain_cycles;
  SimMemoryCell* current_cell;
  bool in_run;
  BankView program;
  BankView data;
  BankView additional;
  BankView stack;
  // The cells whose plain bits an operand access through DTB, ADB or the
  // stack bank tests: the bank's own while it has memory and data is not
  // traced, never_plain_cells otherwise, so that the plain test is one bit
  // of one cell. refresh_bank_cache keeps them with the views and the
  // trace mode.
  SimMemoryCell* plain_data;
  SimMemoryCell* plain_additional;
  SimMemoryCell* plain_stack;
  uint32_t trace_control;  // the trace ring's mode word
  BreakHit read_hit;
  BreakHit write_hit;
  // The code break last passed or hit, whose count the next run sets back
  // to 0; null when none is remembered.
  DecodedInsn* code_hit;
  uint32_t code_hit_address;
  // The plug-in's instruction events while a run has them active.
  const struct InsEvents* plugin;
  // The instruction that asked for the reset a run carries out after it.
  uint32_t reset_from;
};

// The attention word in the low half, the stop flags in the high half,
// with one load.
static_assert(offsetof(RunState, stop_flags) == offsetof(RunState, attention) + 4);
inline uint64_t attention_and_stop_flags(const RunState& r) {
  uint64_t both;
  std::memcpy(&both, &r.attention, sizeof both);
  return both;
}

// The instructions counted so far, also while the short passes go on:
// each pass they took from the budget before the one under way is an
// instruction that ran.
inline uint64_t instructions_so_far(const RunState& r) {
  return r.streak_left ? r.instructions + (r.streak_left - r.left) : r.instructions;
}

// The end of the short passes: the instructions they ran, the passes
// taken and extra more, into the count.
inline void end_streak(RunState& r, uint32_t extra) {
  r.instructions += r.streak_left - r.left + extra;
  r.streak_left = 0;
}

// Ends the chain of short passes under way after the pass under way: its
// chunk cut to that pass, the rest set aside with the budget beyond the
// chunk, the streak's start lowered by as much, so that the passes taken
// read the same. Whatever sets the attention word or the stop flags
// calls it, so that the chain tests only its budget (chained_passes.h).
inline void end_chain_early(RunState& r) {
  if (r.streak_left && r.left > 1) {
    const uint32_t cut = r.left - 1;
    r.left_aside += cut;
    r.streak_left -= cut;
    r.left = 1;
  }
}

// A stop that lets the instruction complete (a break hit, a reset
// request ...): the stop flags raised and the chain under way ended
// after it.
inline void raise_stop_flags(RunState& r, uint32_t flags) {
  r.stop_flags |= flags;
  end_chain_early(r);
}

// The end of a chain of short passes: the budget set aside for the
// chains after it given back, and the streak's start with it.
inline void take_back_aside(RunState& r) {
  r.left += r.left_aside;
  if (r.streak_left) r.streak_left += r.left_aside;
  r.left_aside = 0;
}

// The plug-in's calls around each instruction of a run, and when the run
// takes an interrupt.
struct InsEvents {
  // {address of the current instruction, cycle count low word}
  void (*start)(const uint32_t* record);
  // cycle count low word; answers extra cycles (signed)
  int32_t (*end)(uint32_t cycles_low);
  // After the jump to the handler of interrupt number: answers the extra
  // cycles (signed) the plug-in stored.
  int32_t (*interrupt)(uint32_t number, uint32_t cycles_low) = nullptr;
};

// The non-local exit of an abandoning stop; the run loop catches it.
struct RunExit {};

// The stop flags of an abandoning stop replace the break hits that the
// instruction recorded before it (a read break, then a refused write of a
// read-modify-write, is a refused write, 10, not 11), so that the run
// status names the stop that ended the run; a reset request raised before
// it stays pending.
inline void record_abandoning_stop(RunState& r, uint32_t flags, uint32_t address) {
  r.stop_flags = (r.stop_flags & kStopReset) | flags;
  r.stop_address = address;
}

// The decoder state of the instruction being decoded (SimExecVariant,
// SimBankGroup, SimInsnLength). variant and bank_group are 0 whenever no
// prefix chain is being decoded; a run that stops inside a chain leaves
// them to the start of the next run.
struct DecodeState {
  uint32_t variant;     // bit 0 after 0x11, bit 1 after 0x10
  uint32_t bank_group;  // 36 x the group of the last bank prefix
  uint16_t length;
  // An instruction ran inside the chain being decoded: the chain is
  // decoded again on every pass, so that it runs again too.
  bool decode_afresh;
};

struct Machine {
  const CoreProfile* profile = &kFirstCoreProfile;
  CoreTables core = kFirstCore;
  DecodeState decode{};
  Banks banks{};
  memmap::MapAreaList map{};
  memmap::MapPageStore pages;
  memmap::MapAreaList out_bus{};
  uint32_t fill_word = 0xDEADBEEF;
  Cpu cpu{};
  Events events{};
  CpuConfig config;
  RunState run{};
  SimTraceRecord trace[kTraceRingSize]{};
  uint32_t trace_index = 0;
  bool trace_wrapped = false;
  // Told when the ring wraps: branch records pass 0, 0; data records the
  // byte offset of the record written last (2047 * 32) and the cycle
  // count's low word.
  void (*trace_wrap)(uint32_t offset, uint32_t cycles_low) = nullptr;
  AccessBreakNode* break_ring = nullptr;
  // The plug-in's cell hook, whose answer decides whether it supplies or
  // absorbs a value; null while no plug-in takes part.
  SimCellHook value_hook = nullptr;
  // The hook of the debugger's port watches, which mapping without a hook
  // leaves in place; null until a watch is set.
  SimCellHook port_hook = nullptr;
  // The plug-in's reset event, told of every CPU reset while the plug-in
  // is ready; null otherwise.
  void (*reset_event)() = nullptr;
  // Raised (by kHookGenerationStep, the low bits being the stamps' hook and
  // break bits) whenever a cell's hook may have changed, so that decoded
  // instructions look at their bytes' hooks again (DecodedInsn::hook_stamp).
  uint16_t hook_generation = kFirstHookGeneration;
  // The entries whose dispatch is their executor's chained form
  // (DecodedInsn::dispatch),
  // so that a raise of the hook generation takes them off the short way
  // without a walk of every bank's entries. An entry emptied and put back
  // may be listed twice; the list is cut back whole when it outgrows the
  // entries there are (banks.cpp).
  std::vector<DecodedInsn*> short_way;

  Machine();
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;
};

// Makes the machine one of the profile's core.
inline void use_profile(Machine& m, const CoreProfile& p) {
  m.profile = &p;
  m.core = p.tables;
}

// A reset asked for by the current instruction of a run, carried out
// after it.
inline void request_reset(Machine& m) {
  raise_stop_flags(m.run, kStopReset);
  m.run.reset_from = m.run.current_cell ? m.run.current_cell->address : 0;
}

}  // namespace wv513f3
