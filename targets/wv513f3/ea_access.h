// EaAccessTable: the operand routine of every memory operand, by
// operation, bank group and column. A pre-decoder picks the routine once,
// with the bank group of the prefix it follows folded in, and the
// executor calls it as routine(m, entry, value) every time the cached
// instruction runs: the routine forms the address from the registers and
// the entry's operand_address, performs the access through the access
// sequence and answers the value read and the extra cycles, both in
// registers. No routine tests the form, the
// prefix or the group at run time.
//
// Layout: entry = operation x 180 + group x 36 + column. SimBankGroup
// (Machine::decode.bank_group) holds group x 36, so a pre-decoder indexes
// an operation's part with bank_group + column. Columns 0-31 are the ea
// fields (0-7 the direct forms of maps 0-3), 32-35 the write-back forms of
// @RW0+ to @RW3+ and filled in the write operations only.
//
// The routines of an entry are shared as the sharing rules below say;
// each distinct routine is the template instance of its owning cell,
// generated with the table (operand_routines.h).
#pragma once

#include <array>
#include <cstdint>

#include "targets/wv513f3/machine.h"

namespace wv513f3 {

enum class EaOp : uint8_t {
  kReadByte,
  kReadWord,
  kReadLong,
  kReadFar,  // the byte at address + 2, then the word at the address
  kWriteByte,
  kWriteWord,
  kWriteLong,
  kAddress,  // the 24-bit address into the buffer, no access
};
inline constexpr int kEaOps = 8;
inline constexpr int kEaGroups = 5;  // no prefix, PCB, DTB, ADB, SPB
inline constexpr int kEaColumns = 36;
inline constexpr int kEaOpStride = kEaGroups * kEaColumns;
inline constexpr int kEaEntries = kEaOps * kEaOpStride;
static_assert(kEaOpStride == 180 && kEaEntries == 1440);

extern const std::array<SimOperandAccess, kEaEntries> EaAccessTable;

constexpr int ea_entry(EaOp op, uint32_t bank_group, uint32_t column) {
  return static_cast<int>(op) * kEaOpStride + static_cast<int>(bank_group + column);
}

// ---- Banks ------------------------------------------------------------------

// The bank register a routine reads at every access; SPB is the stack
// bank in use (SSB while S is 1, USB while it is 0).
enum class EaBank : uint8_t { kNone, kPcb, kDtb, kAdb, kSpb };

// The bank of each column without a prefix, for the columns that follow a
// bank register at all (1, 3 and 8-35); a prefix replaces it.
inline constexpr EaBank kDefaultBank[kEaColumns] = {
    EaBank::kNone, EaBank::kDtb,  EaBank::kNone, EaBank::kDtb,  // io, dir, addr24, @A
    EaBank::kNone, EaBank::kNone, EaBank::kNone, EaBank::kNone,  // @RL0+disp8 to @RL3+disp8
    EaBank::kDtb,  EaBank::kDtb,  EaBank::kAdb,  EaBank::kSpb,   // @RW0 to @RW3
    EaBank::kDtb,  EaBank::kDtb,  EaBank::kAdb,  EaBank::kSpb,   // @RW0+ to @RW3+
    EaBank::kDtb,  EaBank::kDtb,  EaBank::kAdb,  EaBank::kSpb,   // @RW0+disp8 to @RW3+disp8
    EaBank::kDtb,  EaBank::kDtb,  EaBank::kAdb,  EaBank::kSpb,   // @RW4+disp8 to @RW7+disp8
    EaBank::kDtb,  EaBank::kDtb,  EaBank::kAdb,  EaBank::kSpb,   // @RW0+disp16 to @RW3+disp16
    EaBank::kDtb,  EaBank::kDtb,  EaBank::kPcb,  EaBank::kDtb,   // @RW0+RW7, @RW1+RW7, @PC+disp16, addr16
    EaBank::kDtb,  EaBank::kDtb,  EaBank::kAdb,  EaBank::kSpb,   // write-back of @RW0+ to @RW3+
};

inline constexpr EaBank kGroupBank[kEaGroups] = {EaBank::kNone, EaBank::kPcb, EaBank::kDtb, EaBank::kAdb,
                                                 EaBank::kSpb};

constexpr int group_of_bank(EaBank b) {
  for (int g = 1; g < kEaGroups; ++g)
    if (kGroupBank[g] == b) return g;
  return 0;
}

// The bank register of (group, column) in the memory operations; the
// effective-address operation's columns 0-7 use none.
constexpr EaBank ea_bank(int group, int column) {
  const EaBank d = kDefaultBank[column];
  return d == EaBank::kNone || group == 0 ? d : kGroupBank[group];
}

// ---- Extension bytes -------------------------------------------------------------

// How the bytes that follow an opcode for its address column become
// operand_address.
enum class EaExtension : uint8_t {
  kNone,        // nothing fetched, operand_address left as it is
  kZero8,       // io and dir: the byte
  kSigned8,     // displacements: the byte, sign-extended
  kZero16,      // disp16 and addr16: the word
  kPcRelative16,  // @PC+disp16: the word sign-extended plus the offset after it, not reduced to 16 bits
};

struct EaForm {
  uint8_t bytes;
  EaExtension extension;
};

inline constexpr EaForm kEaForms[kEaFieldCount] = {
    {1, EaExtension::kZero8},   {1, EaExtension::kZero8},   {0, EaExtension::kNone},    {0, EaExtension::kNone},
    {1, EaExtension::kSigned8}, {1, EaExtension::kSigned8}, {1, EaExtension::kSigned8}, {1, EaExtension::kSigned8},
    {0, EaExtension::kNone},    {0, EaExtension::kNone},    {0, EaExtension::kNone},    {0, EaExtension::kNone},
    {0, EaExtension::kNone},    {0, EaExtension::kNone},    {0, EaExtension::kNone},    {0, EaExtension::kNone},
    {1, EaExtension::kSigned8}, {1, EaExtension::kSigned8}, {1, EaExtension::kSigned8}, {1, EaExtension::kSigned8},
    {1, EaExtension::kSigned8}, {1, EaExtension::kSigned8}, {1, EaExtension::kSigned8}, {1, EaExtension::kSigned8},
    {2, EaExtension::kZero16},  {2, EaExtension::kZero16},  {2, EaExtension::kZero16},  {2, EaExtension::kZero16},
    {0, EaExtension::kNone},    {0, EaExtension::kNone},    {2, EaExtension::kPcRelative16}, {2, EaExtension::kZero16},
};

// ---- Installation --------------------------------------------------------------

// The column of the write routine: a read-modify-write through @RW0+ to
// @RW3+ writes back where its read was, without a second increment.
constexpr uint32_t write_column(uint32_t ea, bool rmw) { return rmw && ea >= 12 && ea <= 15 ? ea + 20 : ea; }

inline SimOperandAccess ea_routine(const Machine* m, EaOp op, uint32_t column) {
  return EaAccessTable[ea_entry(op, m->decode.bank_group, column)];
}

// The routine of the operand a form reads or whose address it takes.
inline void install_read(Machine* m, DecodedInsn* e, EaOp op, uint32_t column) {
  e->access.routine = ea_routine(m, op, column);
}
// The routine of the operand it writes; rmw forms write back through the
// write-back column and set rmw_flag first, so that every hook call for the
// instruction's further bytes already passes it.
inline void install_write(Machine* m, DecodedInsn* e, EaOp op, uint32_t column, bool rmw) {
  e->write_access = ea_routine(m, op, write_column(column, rmw));
}

// ---- Sharing rules -------------------------------------------------------------

// How the routines of a column are shared, in every operation.
struct EaColumnSharing {
  bool bank_independent;  // one routine for all five groups
  int8_t same_as;         // the column whose routines this one holds in every row, or -1
  int8_t prefixed_same_as;  // the same in the four prefixed rows only, or -1
  bool default_takes_group;  // the default row holds its default bank's group routine in every operation
};

inline constexpr EaColumnSharing kEaColumnSharing[kEaColumns] = {
    {true, -1, -1, false},  {false, -1, -1, false}, {true, -1, -1, false},  {false, -1, -1, false},  // 0-3
    {true, -1, -1, false},  {true, -1, -1, false},  {true, -1, -1, false},  {true, -1, -1, false},   // 4-7
    {false, -1, -1, false}, {false, -1, -1, false}, {false, -1, -1, false}, {false, -1, -1, false},  // 8-11
    {false, -1, -1, false}, {false, -1, -1, false}, {false, -1, -1, false}, {false, -1, -1, false},  // 12-15
    {false, -1, -1, false}, {false, -1, -1, false}, {false, -1, -1, false}, {false, -1, -1, false},  // 16-19
    {false, -1, -1, false}, {false, -1, -1, false}, {false, -1, -1, false}, {false, -1, -1, false},  // 20-23
    {false, 16, -1, false}, {false, 17, -1, false}, {false, 18, -1, false}, {false, 19, -1, false},  // 24-27
    {false, -1, -1, false}, {false, -1, -1, false}, {false, -1, -1, true},  {false, -1, 30, false},  // 28-31
    {false, -1, -1, false}, {false, -1, -1, false}, {false, -1, -1, false}, {false, -1, -1, false},  // 32-35
};

// How the rows of an operation share.
struct EaOpSharing {
  bool writes;  // columns 32-35 are filled
  // The default row's cells are the routines of their default bank's
  // group; otherwise the default row has routines of its own.
  bool default_is_group;
  // Columns below this one hold constant routines shared by every group
  // (the effective-address operation's never-selected direct columns).
  uint8_t constant_columns;
};

inline constexpr EaOpSharing kEaOpSharing[kEaOps] = {
    {false, true, 0},  {false, true, 0},  {false, true, 0},  {false, false, 0},  // reads
    {true, false, 0},  {true, false, 0},  {true, false, 0},                      // writes
    {false, true, 8},                                                            // effective address
};

// The cell whose routine the entry holds (the entry itself when it owns
// one), or -1 for a null entry.
constexpr int ea_owner(int entry) {
  const int op = entry / kEaOpStride;
  int group = entry % kEaOpStride / kEaColumns;
  int column = entry % kEaColumns;
  const EaOpSharing& o = kEaOpSharing[op];
  if (column >= 32 && !o.writes) return -1;
  if (column < o.constant_columns || kEaColumnSharing[column].bank_independent) group = 0;
  else {
    if (kEaColumnSharing[column].same_as >= 0) column = kEaColumnSharing[column].same_as;
    if (group == 0 && (o.default_is_group || kEaColumnSharing[column].default_takes_group))
      group = group_of_bank(kDefaultBank[column]);
    if (group != 0 && kEaColumnSharing[column].prefixed_same_as >= 0) column = kEaColumnSharing[column].prefixed_same_as;
  }
  return op * kEaOpStride + group * kEaColumns + column;
}

// Every entry that is not null owns its routine or names an owner that
// does.
static_assert([] {
  for (int i = 0; i < kEaEntries; ++i) {
    const int o = ea_owner(i);
    if (o >= 0 && ea_owner(o) != o) return false;
  }
  return true;
}());

}  // namespace wv513f3
