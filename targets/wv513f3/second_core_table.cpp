// The second and third cores' opcode records, built at compile time as
// patch lists: the second core's over the first core's records, the
// third core's over the second's. Every slot keeps the first core's
// pre-decoder, whose cycle field comes from the record it reads, so the
// second core's timing lives in its words 5 and 6 and its surcharge table
// alone. The counts below are the instruction set's: which records have
// executors of their own, how many cycle words differ from the first
// core's, what the third core changes.
#include "targets/wv513f3/second_core_table.h"

#include <cstddef>
#include <iterator>
#include <span>

#include "targets/wv513f3/opcode_expansion.h"
#include "targets/wv513f3/second_core_arithmetic.h"
#include "targets/wv513f3/second_core_executors.h"
#include "targets/wv513f3/second_core_stack.h"
#include "targets/wv513f3/second_core_strings.h"

namespace wv513f3 {
namespace {

using first_core::ByteRange;
using first_core::listed;

constexpr int range_size(const ByteRange& r) { return r.last - r.first + 1; }

constexpr int32_t kTimed = -1;         // word 5: the executor counts
constexpr int32_t kNotBranch = -1;     // word 6 of every record but a conditional branch's

// ---- The records whose executors are the second core's own ----------------------

// Every executor word of these records that is not the first core's
// routine is the second core's routine of the same instruction and
// variant; the groups' rows (second_core_*.h) say which are built.
inline constexpr ByteRange kOwnExecutorRecords[] = {
    // MOV RP,#imm8, JCTX, PUSHW list, POPW PS, POPW list, RETI.
    {0, 0x0A, 0x0A}, {0, 0x13, 0x13}, {0, 0x4F, 0x4F}, {0, 0x5E, 0x5F}, {0, 0x6B, 0x6B},
    // DIVU A, MULU A, MULUW A.
    {0, 0x26, 0x27}, {0, 0x2F, 0x2F},
    // Block moves, scans, fills.
    {2, 0x00, 0x3F}, {2, 0x80, 0x83}, {2, 0x90, 0x93}, {2, 0xA0, 0xA3}, {2, 0xB0, 0xB3}, {2, 0xC0, 0xC3},
    {2, 0xE0, 0xE3},
    // Shifts by R0 and NRML; MUL A, MULW A, DIV A.
    {3, 0x0C, 0x0C}, {3, 0x0E, 0x0F}, {3, 0x1C, 0x1C}, {3, 0x1E, 0x1F}, {3, 0x2C, 0x2F}, {3, 0x78, 0x7A},
    // Multiply and divide through an operand.
    {12, 0x00, 0xFF},
};

static_assert([] {
  int n = 0;
  for (const ByteRange& r : kOwnExecutorRecords) n += range_size(r);
  return n == 366;
}(), "366 records have executors of the second core's own");

// The rows of every group of the second core's executors.
struct RowGroup {
  const OwnExecutorRow* rows;
  size_t count;
};
template <size_t N>
constexpr RowGroup group_of(const std::array<OwnExecutorRow, N>& rows) {
  return {rows.data(), N};
}
inline constexpr RowGroup kOwnExecutorGroups[] = {
    group_of(second_core::kStringsRows),
    group_of(second_core::kArithmeticRows),
    group_of(second_core::kStackRows),
};

// ---- The second core's cycle words ------------------------------------------------

// Words 5 and 6 of the records of maps 0-3: bytes first to last in steps.
struct CycleRow {
  uint8_t map;
  uint8_t first;
  uint8_t last;
  uint8_t step;
  int32_t cycles;
  int32_t not_taken;
};

constexpr CycleRow at(int map, int first, int last, int32_t cycles) {
  return {static_cast<uint8_t>(map), static_cast<uint8_t>(first), static_cast<uint8_t>(last), 1, cycles, kNotBranch};
}
constexpr CycleRow at(int map, int b, int32_t cycles) { return at(map, b, b, cycles); }
constexpr CycleRow even(int map, int first, int last, int32_t cycles) {
  CycleRow r = at(map, first, last, cycles);
  r.step = 2;
  return r;
}
constexpr CycleRow branch(int map, int first, int last, int32_t taken, int32_t not_taken) {
  CycleRow r = at(map, first, last, taken);
  r.not_taken = not_taken;
  return r;
}
constexpr CycleRow timed(int map, int first, int last) { return at(map, first, last, kTimed); }

// Every defined record of maps 0, 1 and 3, the prefixes with them; map 2's
// records all count in their executors, as in the first core.
inline constexpr CycleRow kCycleRows[] = {
    // Map 0.
    at(0, 0x00, 1),                                           // NOP
    at(0, 0x01, 20), at(0, 0x68, 20),                         // INT9, INT #vct8
    at(0, 0x69, 16),                                          // INT addr16
    at(0, 0x6A, 17),                                          // INTP
    at(0, 0x02, 3), at(0, 0x12, 3),                           // ADDDC, SUBDC
    at(0, 0x03, 2), at(0, 0x0B, 0x0C, 2), at(0, 0x0E, 0x0F, 2),  // NEG, NEGW, LSLW, ASRW, LSRW
    at(0, 0x04, 0x07, 1), at(0, 0x10, 0x11, 1),               // prefixes
    at(0, 0x08, 6),                                           // LINK
    at(0, 0x09, 5),                                           // UNLINK
    at(0, 0x0A, 2),                                           // MOV RP,#imm8
    at(0, 0x13, 14),                                          // JCTX
    at(0, 0x14, 0x15, 1), at(0, 0x1D, 1),                     // EXT, ZEXT, ZEXTW
    at(0, 0x16, 3),                                           // SWAP
    at(0, 0x17, 3), at(0, 0x1F, 3),                           // ADDSP
    at(0, 0x18, 0x19, 4),                                     // ADDL, SUBL
    at(0, 0x1A, 2), at(0, 0x1C, 2), at(0, 0x1E, 2),           // MOV ILM, EXTW, SWAPW
    at(0, 0x1B, 3),                                           // CMPL
    at(0, 0x20, 0x21, 5),                                     // ADD, SUB A,dir
    at(0, 0x22, 2), at(0, 0x28, 0x29, 2), at(0, 0x2C, 0x2E, 2),  // ADDC, ADDW, SUBW, ANDW, ORW, XORW
    at(0, 0x23, 1), at(0, 0x2B, 1),                           // CMP, CMPW
    at(0, 0x24, 0x25, 3),                                     // AND, OR CCR
    timed(0, 0x26, 0x27), timed(0, 0x2F, 0x2F),               // DIVU, MULU, MULUW
    branch(0, 0x2A, 0x2A, 5, 4), branch(0, 0x3A, 0x3A, 5, 4),  // CBNE, CWBNE
    at(0, 0x30, 0x39, 2), at(0, 0x3B, 0x3F, 2),               // ADD ... NOTW
    at(0, 0x40, 0x41, 3), at(0, 0x45, 3), at(0, 0x48, 0x49, 3), at(0, 0x50, 0x51, 3), at(0, 0x55, 3),
    at(0, 0x58, 0x59, 3),
    // MOVW addr16,A: 3 where its siblings 0x52, 0x53, 0x57 and 0x5A cost
    // 4; a registered difference from the interpretive simulator's 4.
    at(0, 0x5B, 3),
    at(0, 0x42, 0x43, 2), at(0, 0x4A, 2),                     // MOV, MOVX, MOVW immediate
    at(0, 0x44, 5), at(0, 0x54, 5), at(0, 0x56, 5),           // MOV, MOVW to memory from an immediate
    at(0, 0x46, 0x47, 1),                                     // MOVW with SP
    at(0, 0x4B, 3),                                           // MOVL
    at(0, 0x52, 0x53, 4), at(0, 0x57, 4), at(0, 0x5A, 4),     // MOV, MOVX, MOVW addr16
    at(0, 0x4C, 0x4E, 4),                                     // PUSHW
    at(0, 0x5C, 0x5D, 3),                                     // POPW
    timed(0, 0x4F, 0x4F), timed(0, 0x5F, 0x5F),               // PUSHW, POPW register list
    at(0, 0x5E, 4),                                           // POPW PS
    at(0, 0x60, 4),                                           // BRA
    at(0, 0x61, 2),                                           // JMP @A
    at(0, 0x62, 3),                                           // JMP addr16
    at(0, 0x63, 4),                                           // JMPP
    at(0, 0x64, 6),                                           // CALL
    at(0, 0x65, 10),                                          // CALLP
    at(0, 0x66, 6),                                           // RETP
    at(0, 0x67, 4),                                           // RET
    at(0, 0x6B, 17),                                          // RETI
    at(0, 0x80, 0xB7, 2),                                     // MOV, MOVW, MOVX register forms
    at(0, 0xB8, 0xCF, 5),                                     // MOVW, MOVX @RWi+disp8
    at(0, 0xD0, 0xDF, 1),                                     // MOVN
    at(0, 0xE0, 0xEF, 7),                                     // CALLV
    branch(0, 0xF0, 0xFF, 4, 3),                              // BZ ... BHI

    // Map 1 (0x6C).
    at(1, 0x00, 0x07, 4),                                     // MOVB A,io:bp
    at(1, 0x08, 0x0F, 5), at(1, 0x18, 0x1F, 5),               // MOVB A,dir:bp, A,addr16:bp
    at(1, 0x20, 0x27, 6),                                     // MOVB io:bp,A
    at(1, 0x28, 0x2F, 7), at(1, 0x38, 0x3F, 7),               // MOVB dir:bp,A, addr16:bp,A
    at(1, 0x40, 0x4F, 7), at(1, 0x58, 0x5F, 7),               // CLRB
    at(1, 0x60, 0x6F, 7), at(1, 0x78, 0x7F, 7),               // SETB
    branch(1, 0x80, 0x87, 7, 6), branch(1, 0xA0, 0xA7, 7, 6),  // BBC, BBS io:bp
    branch(1, 0x88, 0x8F, 8, 7), branch(1, 0x98, 0x9F, 8, 7),  // BBC dir:bp, addr16:bp
    branch(1, 0xA8, 0xAF, 8, 7), branch(1, 0xB8, 0xBF, 8, 7),  // BBS dir:bp, addr16:bp
    at(1, 0xC0, 0xC7, 1), at(1, 0xE0, 0xE7, 1),               // WBTS, WBTC
    branch(1, 0xF8, 0xFF, 10, 9),                             // SBBS

    // Map 3 (0x6F).
    at(3, 0x00, 2), at(3, 0x04, 2), at(3, 0x07, 2), at(3, 0x17, 2),  // MOV A,DTB/SPB, ROLC, RORC
    at(3, 0x01, 0x03, 1), at(3, 0x06, 1), at(3, 0x10, 0x14, 1),      // MOV A,bank register, bank register,A
    at(3, 0x05, 3), at(3, 0x15, 3), at(3, 0x0D, 3), at(3, 0x1D, 3), at(3, 0x16, 3),  // through @A
    even(3, 0x30, 0x4E, 3),                                   // MOV, MOVW @RLi+disp8
    even(3, 0x20, 0x26, 10),                                  // MOVX A,@RLi+disp8
    timed(3, 0x0C, 0x0C), timed(3, 0x0E, 0x0F), timed(3, 0x1C, 0x1C), timed(3, 0x1E, 0x1F),
    timed(3, 0x2C, 0x2F),                                     // shifts by R0, NRML
    timed(3, 0x78, 0x7A),                                     // MUL, MULW, DIV A
};

// Words 5 and 6 of an operation of maps 4-11 or a map of 13-19: its
// register forms (ea 0-7) and its memory forms (ea 8-31) before the
// surcharge. Every record of a half carries the half's words.
struct OperandCycles {
  uint8_t map;
  int8_t op;  // kEveryRegister in maps 13-19
  int32_t reg, reg_not_taken;
  int32_t mem, mem_not_taken;
};

constexpr OperandCycles op(int map, int o, int32_t reg, int32_t mem) {
  return {static_cast<uint8_t>(map), static_cast<int8_t>(o), reg, kNotBranch, mem, kNotBranch};
}
constexpr OperandCycles op_branch(int map, int o, int32_t reg, int32_t reg_nt, int32_t mem, int32_t mem_nt) {
  return {static_cast<uint8_t>(map), static_cast<int8_t>(o), reg, reg_nt, mem, mem_nt};
}
constexpr OperandCycles whole(int map, int32_t reg, int32_t mem) { return op(map, opcode_rows::kEveryRegister, reg, mem); }

// Map 12 counts in its executors, as in the first core.
inline constexpr OperandCycles kOperandCycles[] = {
    // Map 4 (0x70): ADDL SUBL CWBNE CMPL ANDL ORL XORL CBNE.
    op(4, 0, 6, 7), op(4, 1, 6, 7), op_branch(4, 2, 8, 7, 7, 6), op(4, 3, 6, 7),
    op(4, 4, 6, 7), op(4, 5, 6, 7), op(4, 6, 6, 7), op_branch(4, 7, 13, 12, 7, 6),
    // Map 5 (0x71): JMPP CALLP INCL DECL MOVL A,op MOVL op,A MOV op,#imm8 MOVEA A.
    op(5, 0, 5, 6), op(5, 1, 10, 11), op(5, 2, 7, 9), op(5, 3, 7, 9),
    op(5, 4, 4, 5), op(5, 5, 4, 5), op(5, 6, 2, 4), op(5, 7, 1, 1),
    // Map 6 (0x72): ROLC RORC INC DEC MOV A,op MOV op,A MOVX A XCH A.
    op(6, 0, 3, 5), op(6, 1, 3, 5), op(6, 2, 3, 5), op(6, 3, 3, 5),
    op(6, 4, 2, 3), op(6, 5, 2, 3), op(6, 6, 2, 3), op(6, 7, 4, 5),
    // Map 7 (0x73): JMP CALL INCW DECW MOVW A,op MOVW op,A MOVW op,#imm16 XCHW A.
    op(7, 0, 3, 4), op(7, 1, 6, 7), op(7, 2, 3, 5), op(7, 3, 3, 5),
    op(7, 4, 2, 3), op(7, 5, 2, 3), op(7, 6, 2, 4), op(7, 7, 4, 5),
    // Map 8 (0x74): ADD SUB ADDC CMP AND OR XOR into A, DBNZ.
    op(8, 0, 3, 4), op(8, 1, 3, 4), op(8, 2, 3, 4), op(8, 3, 2, 3),
    op(8, 4, 3, 4), op(8, 5, 3, 4), op(8, 6, 3, 4), op_branch(8, 7, 7, 6, 8, 7),
    // Map 9 (0x75): ADD SUB into the operand, SUBC A, NEG, AND OR XOR into the operand, NOT.
    op(9, 0, 3, 5), op(9, 1, 3, 5), op(9, 2, 3, 4), op(9, 3, 3, 5),
    op(9, 4, 3, 5), op(9, 5, 3, 5), op(9, 6, 3, 5), op(9, 7, 3, 5),
    // Map 10 (0x76): the word forms of map 8, DWBNZ.
    op(10, 0, 3, 4), op(10, 1, 3, 4), op(10, 2, 3, 4), op(10, 3, 2, 3),
    op(10, 4, 3, 4), op(10, 5, 3, 4), op(10, 6, 3, 4), op_branch(10, 7, 7, 6, 8, 7),
    // Map 11 (0x77): the word forms of map 9.
    op(11, 0, 3, 5), op(11, 1, 3, 5), op(11, 2, 3, 4), op(11, 3, 3, 5),
    op(11, 4, 3, 5), op(11, 5, 3, 5), op(11, 6, 3, 5), op(11, 7, 3, 5),
    // Maps 13-19: MOVEA RWi, MOV Ri, MOVW RWi, MOV to memory, MOVW to
    // memory, XCH, XCHW.
    whole(13, 3, 2), whole(14, 3, 4), whole(15, 4, 5), whole(16, 4, 5), whole(17, 3, 4), whole(18, 7, 9),
    whole(19, 7, 9),
};

}  // namespace

// The addressing-mode extras by ea field: registers none, @RWi 2,
// @RWi+ 4, displacements 2, @RWi+RW7 4, @PC+disp16 2, addr16 1.
constexpr int32_t kSecondCoreSurcharge[kEaFieldCount] = {
    0, 0, 0, 0, 0, 0, 0, 0,  //
    2, 2, 2, 2, 4, 4, 4, 4,  //
    2, 2, 2, 2, 2, 2, 2, 2,  //
    2, 2, 2, 2, 4, 4, 2, 1,
};

namespace {

// ---- The third core's changes ------------------------------------------------------

enum class ThirdCoreChange : uint8_t {
  kCmrIgnored,      // words 3 and 4 = word 1
  kUndefined,       // the undefined instruction's pre-decoder and executors, words 5 and 6 -1
  kTrapExecutors,   // executors the undefined instruction's, the pre-decoder kept
};

struct ThirdCorePatch {
  ByteRange bytes;
  ThirdCoreChange change;
};

// No signed multiply or divide, no compare and branch with @RWi+; CMR
// has no effect on the register lists.
inline constexpr ThirdCorePatch kThirdCorePatches[] = {
    {{0, 0x4F, 0x4F}, ThirdCoreChange::kCmrIgnored},     // PUSHW list
    {{0, 0x5F, 0x5F}, ThirdCoreChange::kCmrIgnored},     // POPW list
    {{3, 0x78, 0x7A}, ThirdCoreChange::kUndefined},      // MUL A, MULW A, DIV A
    {{4, 0x4C, 0x4F}, ThirdCoreChange::kUndefined},      // CWBNE @RWi+
    {{4, 0xEC, 0xEF}, ThirdCoreChange::kUndefined},      // CBNE @RWi+
    {{12, 0x40, 0x7F}, ThirdCoreChange::kTrapExecutors},  // MUL, MULW
    {{12, 0xC0, 0xFF}, ThirdCoreChange::kTrapExecutors},  // DIV, DIVW
};

// ---- The builds ------------------------------------------------------------------

struct Build {
  OpcodeTable table;
  // Records set by two cycle rows, defined records of maps 0-19 (map 2
  // aside) no cycle row sets, rows whose branch word does not match the
  // record's kind; own-executor rows outside the records that have them,
  // or laid over a record twice.
  int cycle_faults;
  int row_faults;
  // Of the third core's patches: records whose executors, pre-decoder
  // or cycle words they set.
  int executors_patched;
  int pre_decoders_patched;
};

inline constexpr first_core::Expanded kFirst = first_core::expand();

constexpr bool is_defined(int i) { return kFirst.table.facts[i].kind != RecordKind::kUndefined; }
constexpr bool is_branch(int i) { return kFirst.opcodes.records[i].cycles_not_taken != kNotBranch; }

constexpr void set_cycles(Build& b, bool (&seen)[kRecordCount], int i, int32_t cycles, int32_t not_taken) {
  if (seen[i] || !is_defined(i) || is_branch(i) != (not_taken != kNotBranch)) ++b.cycle_faults;
  seen[i] = true;
  b.table.records[i].cycles = cycles;
  b.table.records[i].cycles_not_taken = not_taken;
}

constexpr void lay_cycles(Build& b) {
  bool seen[kRecordCount] = {};
  for (const CycleRow& r : kCycleRows)
    for (int byte = r.first; byte <= r.last; byte += r.step)
      set_cycles(b, seen, record_index(r.map, byte), r.cycles, r.not_taken);
  for (const OperandCycles& c : kOperandCycles)
    for (int byte = 0; byte < kMapSize; ++byte) {
      if (c.op != opcode_rows::kEveryRegister && c.op != byte >> 5) continue;
      const bool memory = (byte & 0x1F) >= 8;
      set_cycles(b, seen, record_index(c.map, byte), memory ? c.mem : c.reg, memory ? c.mem_not_taken : c.reg_not_taken);
    }
  for (int i = 0; i < kRecordCount; ++i) {
    const int map = i >> 8;
    // The escapes take no cycles of their own; maps 2 and 12 keep the
    // first core's -1.
    const bool kept = map == 2 || map == 12 || kFirst.table.facts[i].kind == RecordKind::kEscape;
    if (is_defined(i) && !kept && !seen[i]) ++b.cycle_faults;
    if (kept && seen[i]) ++b.cycle_faults;
  }
}

constexpr void lay_own_executors(Build& b) {
  bool seen[kRecordCount] = {};
  for (const RowGroup& g : kOwnExecutorGroups)
    for (const OwnExecutorRow& row : std::span(g.rows, g.count))
      for (int byte = row.first_byte; byte <= row.last_byte; ++byte) {
        const int i = record_index(row.map, byte);
        if (seen[i] || !listed(kOwnExecutorRecords, row.map, byte)) ++b.row_faults;
        seen[i] = true;
        for (int v = 0; v < kVariantCount; ++v)
          if (row.slot[v] != nullptr) b.table.records[i].executor[v] = row.slot[v];
      }
}

constexpr Build second_core() {
  Build b{};
  b.table = kFirst.opcodes;
  lay_own_executors(b);
  lay_cycles(b);
  return b;
}

inline constexpr Build kSecond = second_core();

constexpr Build third_core() {
  Build b{};
  b.table = kSecond.table;
  const SimExecutor trap = executor_of(Exec::kUndefined, 0);
  const SimPreDecoder undefined = kPreDecoders[static_cast<int>(PreForm::kUndefined)];
  for (const ThirdCorePatch& p : kThirdCorePatches)
    for (int byte = p.bytes.first; byte <= p.bytes.last; ++byte) {
      OpcodeRecord& r = b.table.records[record_index(p.bytes.map, byte)];
      ++b.executors_patched;
      switch (p.change) {
        case ThirdCoreChange::kCmrIgnored:
          r.executor[2] = r.executor[0];
          r.executor[3] = r.executor[0];
          break;
        case ThirdCoreChange::kUndefined:
          r = {undefined, {trap, trap, trap, trap}, kTimed, kNotBranch};
          ++b.pre_decoders_patched;
          break;
        case ThirdCoreChange::kTrapExecutors:
          for (SimExecutor& x : r.executor) x = trap;
          break;
      }
    }
  return b;
}

inline constexpr Build kThird = third_core();

// ---- Counts ------------------------------------------------------------------------

constexpr int differing(const OpcodeTable& a, const OpcodeTable& b, bool word5, bool word6) {
  int n = 0;
  for (int i = 0; i < kRecordCount; ++i) {
    const OpcodeRecord& x = a.records[i];
    const OpcodeRecord& y = b.records[i];
    n += (word5 && x.cycles != y.cycles) || (word6 && x.cycles_not_taken != y.cycles_not_taken);
  }
  return n;
}

static_assert(kSecond.cycle_faults == 0,
              "one cycle row for every defined record of maps 0-19 but 2 and 12, each of its kind");
static_assert(kSecond.row_faults == 0, "own-executor rows name records with executors of their own, once each");

static_assert(differing(kFirst.opcodes, kSecond.table, true, false) == 4169, "4169 records with another word 5");
static_assert(differing(kFirst.opcodes, kSecond.table, false, true) == 178, "178 records with another word 6");
static_assert(differing(kFirst.opcodes, kSecond.table, true, true) == 4171, "4171 records with other cycle words");

static_assert(kThird.executors_patched == 141, "the third core: 141 records with other executors");
static_assert(kThird.pre_decoders_patched == 11, "the third core: 11 records with another pre-decoder");
static_assert(differing(kSecond.table, kThird.table, true, true) == 8, "the third core: 8 records with other cycle words");

// The records whose cycles the edge cases of the second core's timing name.
static_assert(kSecond.table.records[0x5B].cycles == 3, "MOVW addr16,A costs 3");
static_assert(kSecond.table.records[record_index(8, 0x0C)].cycles + kSecondCoreSurcharge[0x0C] == 8, "ADD A,@RW0+");
static_assert(kSecond.table.records[record_index(4, 0xE9)].cycles_not_taken == 6);
static_assert(kSecond.table.records[record_index(4, 0x4C)].cycles == 7 &&
              kSecond.table.records[record_index(4, 0x4C)].cycles_not_taken == 6);

}  // namespace

constinit const OpcodeTable kSecondCoreTable = kSecond.table;
constinit const OpcodeTable kThirdCoreTable = kThird.table;

}  // namespace wv513f3
