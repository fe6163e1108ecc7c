// Code breaks and data breaks on the machine. A code break lives in the
// decoded entry of its instruction's first byte (limit, hit count,
// call-back, armed and stop bits), so it survives a re-decode of the
// instruction but not the freeing of its bank; the run loop tests it when
// the program arrives at the instruction. A data break is a node hung on
// its byte's cell; all nodes also form one ring. The operand routines
// test the node of an access's first byte.
//
// A break passed or hit is remembered, one slot each for the code break,
// the read break and the write break, so that the next run sets its
// count back to 0.
#pragma once

#include <cstdint>

#include "targets/wv513f3/machine.h"

namespace wv513f3 {

// ---- Code breaks ---------------------------------------------------------------

// The decoded entry that carries the code break of an address (its bank's
// entries are made if need be); null when the address is not in a code
// area or the entries cannot be made.
DecodedInsn* code_break_entry(Machine& m, uint32_t address);

// Arms the break at the address with the given limit (pass count - 1),
// the count at 0, stopping when reached; false when the address has no
// decoded entry.
bool set_code_break(Machine& m, uint32_t address, uint32_t limit, SimBreakCallback on_hit);
// Clears the armed and stop bits; false when the address has no decoded
// entry.
bool cancel_code_break(Machine& m, uint32_t address);
// The entry of an armed code break at the address, or null.
const DecodedInsn* armed_code_break(const Machine& m, uint32_t address);

// ---- Data breaks -------------------------------------------------------------------

// What the debugger asks of a data break, as its record gives it.
struct DataBreakRequest {
  uint32_t address;
  uint32_t access;  // bit 0 read, bit 1 write
  uint32_t size;    // 0 byte, 1 word, 2 long, 3 every size
  uint32_t value;
  uint32_t mask;
  uint32_t limit;   // pass count - 1
};

// The node flags, value and mask a request stores (without a node).
struct DataBreakFill {
  uint8_t flags;
  uint32_t compare;
  uint32_t mask;
};
// Sizes outside 0-3 watch nothing.
DataBreakFill data_break_fill(const DataBreakRequest& r);

// Creates or refills the node of the request's byte; false when the byte
// is neither readable nor writable, its bank missing, or no node can be
// made.
bool set_data_break(Machine& m, const DataBreakRequest& r);
// Unlinks and frees the node of the byte, if it has one.
void cancel_data_break(Machine& m, uint32_t address);
// The node of the byte, or null.
const AccessBreakNode* data_break_at(const Machine& m, uint32_t address);

// ---- All breaks -----------------------------------------------------------------------

// Clears the armed and stop bits of every decoded entry.
void disarm_code_breaks(Machine& m);
// Frees every node.
void free_access_breaks(Machine& m);

// ---- The remembered breaks ----------------------------------------------------------

// At the start of a run: the counts of the remembered breaks back to 0,
// code break first, then the read-break node, then the write-break node,
// and the slots emptied.
void reset_remembered_breaks(Machine& m);
// After a run that did not stop: the slots emptied, the counts kept.
void forget_remembered_breaks(Machine& m);
// The slots whose address lies in [start, end] emptied: the memory they
// point into is cleared or freed.
void forget_remembered_breaks_in(Machine& m, uint32_t start, uint32_t end);

}  // namespace wv513f3
