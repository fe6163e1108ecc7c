// The opcode records of a core and the contracts of the routines they
// name. Every instruction passes through them: the step (step.h) decodes
// an instruction once, through the pre-decoder of its first byte's
// record, into the DecodedInsn of its first cell, and from then on calls
// the executor the pre-decoder stored.
//
// Records. A core has 20 maps of 256 records: map 0 by the first byte,
// maps 1, 2 and 3 by the byte after 0x6C, 0x6E and 0x6F, maps 4-19 by
// the byte after 0x70-0x7F. Record word 0 is the pre-decoder, words 1-4
// the executors by variant (SimExecVariant: bit 0 set by the prefix 0x11,
// bit 1 by 0x10), word 5 the base cycle count (-1: the executor counts
// all of its cycles) and word 6 the cycle count of a conditional branch
// that is not taken (-1 for every other instruction). The machine names
// the table of its core (Machine::core), so tests install fixture tables
// and a later core its own.
//
// Pre-decoder: pre(m, entry, record, byte). record is the record that
// selected it and byte its index byte (the first byte in map 0, the
// second byte in maps 1-19); the program counter m->cpu.pc already points
// past that byte and m->decode.length counts the bytes so far. It reads
// the instruction's further bytes with the fetch step (fetch.h), and
// writes executor = word (1 + m->decode.variant) and cycles = word 5 (0
// for -1) of the record that governs it, and the operand fields of its
// form. Because it is given its record, one routine serves every record of
// a form; where the governing record is not the record itself (the range
// forms of maps 4-19 read the first record of their range) it is found
// from record and byte. It leaves next_cell and length to its caller. It
// may stop the run (set m->run.stop_flags and stop_address, throw RunExit);
// the caller then leaves the entry empty.
//
// Executor: exec(m, entry) -> cycles. It carries the instruction out on
// the machine it is given, reading only the entry's operand fields,
// registers through m->cpu.register_bank and memory operands through
// entry->access and entry->write_access, which it calls as (m, entry,
// buffer) and whose extra cycles it adds to its result. It returns the
// entry's cycles (cycles_not_taken for a branch that falls through) plus
// its extra cycles, and leaves m->run.current_cell on the next
// instruction: next_cell, target_cell, or the cell SimSetProgramCounter
// chooses. It does not count the instruction. An abandoning stop sets the
// stop flags and address and throws RunExit; a break hit only records its
// stop and returns.
//
// Filling in: the rows of opcode_rows.h name every record's pre-decoder
// form and executor families (opcode_ids.h). A pre-decoder joins by its
// row in kBuiltPreDecoders (pre_decoders.h); the records of maps 4-19 take
// the pre-decoders of their operation groups instead
// (predecode_operand_maps.h), their forms naming only the operand layout.
// An executor family joins by its row in kBuiltExecutors or
// kOperandMapExecutors (executors.h); the operand routines of
// EaAccessTable are generated (operand_routines.h). Whatever is not named
// there yet is a placeholder (placeholders.h), and the test of the table
// lists the records that still reach one.
#pragma once

#include <cstdint>

namespace wv513f3 {

struct Machine;
struct DecodedInsn;
struct OpcodeRecord;

using SimPreDecoder = void (*)(Machine* m, DecodedInsn* entry, const OpcodeRecord* record, uint32_t byte);
using SimExecutor = uint32_t (*)(Machine* m, DecodedInsn* entry);

inline constexpr int kVariantCount = 4;

struct OpcodeRecord {
  SimPreDecoder predecode;                // never null
  SimExecutor executor[kVariantCount];    // by SimExecVariant; null in prefix and escape records
  int32_t cycles;                         // -1: executor-timed
  int32_t cycles_not_taken;               // -1: not a conditional branch
};

inline constexpr int kMapCount = 20;
inline constexpr int kMapSize = 256;
inline constexpr int kRecordCount = kMapCount * kMapSize;
// The addressing-mode surcharge table has a word for every ea field.
inline constexpr int kEaFieldCount = 32;

constexpr int record_index(int map, int byte) { return map * kMapSize + byte; }

// The tables the pre-decoders of a machine read: its core's records and
// the surcharge that memory forms add to their cycles by ea field.
struct CoreTables {
  const OpcodeRecord* records;  // kRecordCount
  const int32_t* ea_surcharge;  // kEaFieldCount
};

struct OpcodeTable {
  OpcodeRecord records[kRecordCount];
};

// The first core's (opcode_table.cpp). Nothing writes its surcharge
// table, so every word is 0.
extern const OpcodeTable kFirstCoreTable;
extern const int32_t kFirstCoreSurcharge[kEaFieldCount];
inline constexpr CoreTables kFirstCore{kFirstCoreTable.records, kFirstCoreSurcharge};

}  // namespace wv513f3
