// What every entry of the operand-access table does, told again from the
// instruction set's tables of address forms, banks and operations, without
// the generator's tables: for an operation, a bank group, a column and a
// machine state it gives the accesses in their order (bank, offset, size,
// cells tested, trace kind) and the register of a post-increment form
// after a call that completes and after one that is refused.
#pragma once

#include <cstdint>
#include <vector>

namespace operand_oracle {

struct State {
  uint16_t rw[8];  // of the current register bank
  uint32_t a;
  uint8_t dpr;
  uint8_t pcb, dtb, adb, ssb, usb;
  bool s;          // the system stack is in use
  uint8_t rp;
  uint32_t field;  // operand_address
};

// Where a bank comes from: a bank register (through the run state's bank
// cache) or the address itself (through the tables of all banks).
enum class Source : uint8_t { kAddress, kPcb, kDtb, kAdb, kStack };

struct Access {
  Source source;
  uint8_t bank;
  uint16_t offset;
  int size;          // bytes moved
  int cells_tested;  // from the first, for readability or writability
  uint16_t trace_kind;
  int buffer_at;     // where the bytes sit in the caller's buffer
};

struct Answer {
  bool null = false;
  bool address_only = false;  // the effective address, no access
  uint32_t effective_address = 0;
  bool write = false;
  std::vector<Access> accesses;  // in the order they happen
  int reg = -1;                  // the word register the call changes, or -1
  uint16_t reg_after = 0;
  uint16_t reg_after_refusal = 0;
};

Answer expect(int operation, int group, int column, const State& s);

}  // namespace operand_oracle
