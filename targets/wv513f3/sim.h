// The operations of the simulated machine that the exports, the run loop
// and the executors share. Each takes the machine it works on.
#pragma once

#include <cstdint>

#include "targets/wv513f3/machine.h"

namespace wv513f3 {

// Failures inside the engine, which the exports turn into debugger
// numbers.
inline constexpr int32_t kSimBadRange = static_cast<int32_t>(0x80000001);
inline constexpr int32_t kSimNoMemory = static_cast<int32_t>(0x80000011);
inline constexpr int32_t kSimUnmapped = static_cast<int32_t>(0x80000012);

// ---- Banks and cells (banks.cpp) ---------------------------------------------

// The cell attribute byte of a map kind: bits 5-6 give the readable and
// writable flags, bit 7 asks for decoded entries.
uint8_t attribute_of_kind(int32_t kind);
inline constexpr uint8_t kAttrCode = 0x80;

int32_t create_bank(Machine& m, int bank);
// Makes the bank's decoded entries, all empty, and points its code cells
// at them; 0 or kSimNoMemory.
int32_t create_decoded(Machine& m, int bank);
// Makes the entries of the page of the cell's bank that holds the cell.
int32_t create_decoded_at(Machine& m, const SimMemoryCell& c);
void free_bank(Machine& m, int bank);
void free_all_banks(Machine& m);
// Sets the cells of [start, end] to attribute a; with flag bit 1 the hook
// too. 0, kSimBadRange or kSimNoMemory.
int32_t set_cells(Machine& m, uint32_t start, uint32_t end, uint8_t attribute, uint32_t flag, SimCellHook hook);
// Every byte of the range must be mapped; else kSimUnmapped and nothing
// changes.
int32_t set_hook_range(Machine& m, uint32_t start, uint32_t end, SimCellHook hook);
void remove_all_hooks(Machine& m);
// Gives every mapped cell whose hook is `from` (null: none) the hook `to`.
void replace_hooks(Machine& m, SimCellHook from, SimCellHook to);
// Every change of a cell's hook raises the hook generation, so that the
// cached instructions over the cell look at their hooks again.
void raise_hook_generation(Machine& m);
// Puts the entry, whose stamp is the hook generation, on the short way:
// the run loop calls the chained form of its executor straight
// (DecodedInsn::dispatch, chained_passes.h).
void take_the_short_way(Machine& m, DecodedInsn& e);
// Takes every entry off the short way.
void send_all_the_long_way(Machine& m);
void refresh_bank_cache(Machine& m);
// The operands' plain cells (RunState::plain_data ...) from the views and
// the trace mode as they stand; refresh_bank_cache ends with it.
void refresh_plain_views(Machine& m);

inline SimMemoryCell* cell_at(const Machine& m, uint32_t address) {
  SimMemoryCell* cells = m.banks.cells[(address >> 16) & 0xFF];
  return cells ? &cells[address & 0xFFFF] : nullptr;
}
inline bool cell_mapped(const SimMemoryCell& c) { return (c.flags & (kCellReadable | kCellWritable | kCellCode)) != 0; }
// The decoded entry of a code cell, its bank's entries made when they do
// not exist yet; null outside code areas or when they cannot be made.
DecodedInsn* decoded_entry(Machine& m, SimMemoryCell& c);
inline bool byte_mapped(const Machine& m, uint32_t address) {
  const SimMemoryCell* c = cell_at(m, address);
  return c && cell_mapped(*c);
}

// ---- Access primitives (primitives.cpp) --------------------------------------

// Drops the decoded instructions that cover the byte at the offset.
void SimInvalidateDecoded(SimMemoryCell* cells, uint32_t offset);
void SimInvalidateDecodedInBank(Machine& m, uint32_t bank, uint32_t offset);
// Drops the decoded instructions under n bytes of a register bank just
// written at the pointer (a byte of bank 0's image).
void drop_code_in_registers(const Machine& m, const uint8_t* at, int n);
// The image store of a write: the bytes, the wrap into offsets 0-2 and
// the tail copy.
void store_image(uint8_t* data, uint32_t offset, const uint8_t* bytes, int n);

// The read and write sequences of every operand access. A refused access
// sets the stop flags and address and throws RunExit.
uint32_t SimReadByteAt(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                       uint8_t* out);
uint32_t SimReadWordAt(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                       uint16_t* out);
uint32_t SimReadLongAt(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                       uint32_t* out);
// A vector fetch: a long read that tests only the first cell.
uint32_t SimReadVectorAt(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                         uint32_t* out);
// A word read by bank number that tests only the first cell, as the
// undefined-instruction trap reads its vector.
uint32_t SimReadWord(Machine& m, uint32_t bank, uint32_t offset, uint16_t* out);
// A branch record of the trace ring, when branches are traced.
void trace_branch(Machine& m, uint32_t target);
// The same from the instruction at an address other than the current one.
void trace_branch_from(Machine& m, uint32_t from, uint32_t target);
// The transfer to a 24-bit address: the branch record, the program bank
// and its pair, and the current cell; a missing bank stops the run with
// stop flags 12 at the address.
void SimSetProgramCounter(Machine& m, uint32_t address);
uint32_t SimWriteByteAt(Machine& m, uint32_t bank, uint32_t offset, const uint8_t* value);
// A byte write into a bank whose image and cells the caller holds (the
// block moves and the fills): the cell writable or stop 10 before any
// other effect, the write-break test (a hit records stop 2 and the write
// goes on), mark, data trace, the store with the tail copy, invalidation,
// the hook.
uint32_t SimWriteByteAt(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                        const uint8_t* value);
uint32_t SimWriteWordAt(Machine& m, uint32_t bank, uint32_t offset, const uint16_t* value);
// A word write into a bank whose image and cells the caller holds (the
// stack pushes): both cells writable or stop 10, the write-break test
// (a hit records stop 2 and the write goes on), mark, data trace, the
// store with the wrap at 0xFFFF and the tail copy, invalidation, the
// hook. The bank number only forms the address.
uint32_t SimWriteWordInBank(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                            const uint16_t* value);
uint32_t SimWriteLongAt(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                        const uint32_t* value);
uint32_t SimWriteLong(Machine& m, uint32_t bank, uint32_t offset, const uint32_t* value);

// ---- Memory map (map_ops.cpp) ------------------------------------------------

// Session initialisation: no banks, the register block mapped read/write.
int32_t init_memory(Machine& m);
// Answers 0, a debugger error number (6 for a kind outside 0-7, 263 for a
// range past the address space or the area list, 774) or kSimNoMemory; a
// refused map set changes nothing.
int32_t map_set(Machine& m, uint32_t start, uint32_t end, int32_t kind);
// Answers 0, or 263 when the area list could not take the range (the
// cells are cleared all the same) or the range lies past the address
// space (nothing is cleared).
int32_t map_clear(Machine& m, bool all, uint32_t start, uint32_t end);
uint8_t map_kind_at(const Machine& m, uint32_t address);
int32_t set_out_bus_area(Machine& m, uint32_t start, uint32_t end);

// ---- Registers (cpu.cpp) -----------------------------------------------------

// Internal numbers and composite identifiers.
inline constexpr int32_t kRegA = 0, kRegUsp = 3, kRegSsp = 4, kRegPs = 5, kRegPc = 6, kRegDpr = 7, kRegPcb = 8,
                         kRegDtb = 9, kRegUsb = 10, kRegSsb = 11, kRegAdb = 12, kRegTbr = 13, kRegRl0 = 0x27;
bool engine_reg_read(const Machine& m, int32_t id, uint32_t* value);
bool engine_reg_write(Machine& m, int32_t id, uint32_t value);
// The register identifiers of the exports on top of the engine's.
bool reg_read(const Machine& m, int32_t id, uint32_t* value);
bool reg_write(Machine& m, int32_t id, uint32_t value);
uint16_t compose_ps(const Cpu& c);
void write_ps(Machine& m, uint16_t ps);
// Loads I, T, N, Z, V and C from bits 6, 4-0 of the byte and switches
// the stack by bit 5 when S changes; bit 7, RP and ILM stay.
void SimSetCcr(Machine& m, uint32_t ccr);
void SimUseSystemStack(Machine& m);
void SimUseUserStack(Machine& m);
void refresh_register_bank(Machine& m);
// Writes TBR and its image at 0x39A-0x39B; false when those bytes are not
// mapped.
bool write_tbr(Machine& m, uint32_t value);
// CPU reset; in a run only requested. False when bank 0xFF is missing.
bool reset_cpu(Machine& m);
// The reset itself, which the run loop carries out after the instruction
// that requested it; false, and nothing reset, when bank 0xFF is missing.
bool reset_cpu_in_place(Machine& m);
// Every register to its reset value, PCB:PC to start, then the internal
// registers' and the plug-in's reset.
void reset_registers(Machine& m, uint32_t start);

// ---- Events, interrupts and the internal registers (events.cpp) --------------

inline constexpr uint32_t kRequestSet = 0x80;
inline constexpr uint32_t kRequestPeriodic = 0x01;
// False when a node cannot be made.
bool set_request(Machine& m, uint32_t number, uint32_t level, uint32_t period, uint32_t flags);
bool SimAdvanceEvents(Machine& m, uint32_t cycles);
// The duties of a pass besides the instruction, in RunState::attention.
inline constexpr uint32_t kAttendLowPower = 0x01;  // the CPU is in a low-power state
inline constexpr uint32_t kAttendPlugin = 0x02;    // the plug-in's instruction events are active
inline constexpr uint32_t kAttendEvents = 0x04;    // event processing is on and a list is not empty
inline constexpr uint32_t kAttendInterval = 0x08;  // the interval counter runs
// An entry that may not run as it stands stood in for its instruction
// (take_long_way): the pass goes the long way. Set and cleared by the run
// loop alone, between two of its calls.
inline constexpr uint32_t kAttendLongWay = 0x10;
void refresh_attention(Machine& m);

// Notes n bytes of a register bank written at the pointer (a byte of bank
// 0's image) for settle_register_writes. Out of line it would make every
// executor that writes a register save registers for the call, so it is
// inline, calls nothing and touches nothing else; the register writes
// test code_in_register_banks first. The bytes of a write lie in one word
// of the mask: registers are written at offsets that are multiples of
// their size.
[[gnu::always_inline]] inline void note_register_write(Machine& m, const uint8_t* at, int n) {
  const auto offset = static_cast<uint32_t>(at - m.banks.data[0]) - kRegisterBanksStart;
  m.cpu.registers_written[(offset >> 6) & 7] |= ((uint64_t{1} << n) - 1) << (offset & 63);
}
// Drops the decoded instructions under the register-bank bytes noted
// since the last time. An instruction decoded from the register banks
// never runs on the short way (kStampRegisterCode), and the long way
// calls this before it runs or decodes one, so none runs as it was
// decoded after its bytes were written.
void settle_register_writes(Machine& m);
// True when it took the interval interrupt.
bool SimTickIntervalInterrupt(Machine& m);
void set_interval_source(Machine& m, uint32_t number, uint32_t count, int kind);
inline constexpr int kIntervalOff = 0, kIntervalOneShot = 1, kIntervalPeriodic = 2;
// Takes interrupt n at level l; throws RunExit when the vector or the
// handler's bank is missing.
void interrupt_entry(Machine& m, uint32_t number, uint32_t level);
void free_events(Machine& m);
void relevel_request(Machine& m, uint32_t number, uint32_t level);
// The other cores' level of interrupt number n: its ICR byte (of the
// assignment table's ICR) read raw, and 7; false when n has no ICR or the
// byte cannot be read.
bool icr_level(const Machine& m, uint32_t number, uint32_t& level);
// The level a request of interrupt n is raised with: the level table's on
// the first core, icr_level on the others with 7 for an ICR that cannot
// be read.
uint32_t request_level(const Machine& m, uint32_t number);
// The interrupt the plug-in raises: of the numbers whose level is below 7
// the one with the lowest level (the first on a tie) becomes a one-shot
// pending request. Numbers outside the level table are passed over; on
// the other cores so are those whose ICR byte cannot be read (level 7).
void raise_highest_request(Machine& m, int32_t count, const int32_t* numbers);
// Installs the hooks of the level, delayed-interrupt and other internal
// registers; bank_zero adds the ones a map set in bank 0 writes.
void install_internal_hooks(Machine& m, bool bank_zero, uint32_t map_bank);
// The reset call-back: the reset values of the internal registers; false
// when an ICR byte of the other cores could not be written, which ends
// their peripheral reset there, the plug-in's reset with it.
bool reset_internal_registers(Machine& m);
// A debugger write that covered [start, end]: keeps the internal
// registers consistent.
void after_debugger_write(Machine& m, uint32_t start, uint32_t end, const uint8_t* data);

// ---- Debugger memory operations (debug_memory.cpp) ---------------------------

bool read_bytes(const Machine& m, uint32_t address, uint8_t* out, uint32_t count);
// The store step of a debugger write, byte by byte; false at the first
// byte that cannot be written (bytes before it stay written).
bool store_bytes(Machine& m, uint32_t address, const uint8_t* data, uint32_t count);
// A debugger write with its register side effects; false when a byte
// could not be written.
bool debugger_write(Machine& m, uint32_t address, const uint8_t* data, uint32_t count);
// 0, or -1 with the address of the first byte that could not be read or
// written in *failed (the bytes before it stay moved).
int32_t mem_move(Machine& m, uint32_t start, uint32_t end, uint32_t destination, uint32_t& failed);
// 0 equal, 1 different with the addresses and bytes returned, or -1 when
// a byte could not be read (its address in *failed).
int32_t mem_compare(const Machine& m, uint32_t& source, uint32_t end, uint32_t& destination, uint8_t& sb,
                    uint8_t& db, uint32_t& failed);
// 2 found (start updated), 0 not found, -1 read failure.
int32_t mem_search(const Machine& m, uint32_t& start, uint32_t end, const uint8_t* pattern, uint32_t length,
                   uint32_t step, uint32_t& failed);
// 0, or the first address not filled in *failed and -1.
int32_t mem_fill(Machine& m, uint32_t start, uint32_t end, const uint8_t* pattern, uint32_t length,
                 uint32_t& failed);

// ---- Checkpoint file (checkpoint_file.cpp) -----------------------------------

inline constexpr uint32_t kCheckpointHeaderSize = 96;
// 0, -1 when the file cannot be made, kSimBadRange when a write fell
// short.
int32_t save_checkpoint(const Machine& m, const char* path);
// 0, -1 when the file cannot be opened, kSimBadRange when it is refused;
// a refused file changes nothing.
int32_t restore_checkpoint(Machine& m, const char* path);

}  // namespace wv513f3
