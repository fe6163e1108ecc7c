// The generated operand-access table: every entry against the oracle,
// the same sweep over tables built from address forms with a planted
// fault, and the routines of each operation counted as the sharing rules
// give them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "targets/wv513f3/operand_routines.h"
#include "targets/wv513f3/tests/operand_sweep.h"

namespace {

using namespace wv513f3;

std::string first_lines(const std::vector<std::string>& lines, size_t n = 20) {
  std::string out;
  for (size_t i = 0; i < lines.size() && i < n; ++i) out += lines[i] + "\n";
  if (lines.size() > n) out += "... " + std::to_string(lines.size() - n) + " more\n";
  return out;
}

TEST(OperandTable, EveryEntryDoesWhatItsOperationGroupAndColumnSay) {
  for (bool traced : {true, false}) {
    const std::vector<std::string> differences = sweep_operand_table(EaAccessTable, traced);
    EXPECT_TRUE(differences.empty()) << (traced ? "traced\n" : "untraced\n") << first_lines(differences);
  }
}

// The cells a difference names, as "op group column".
std::set<std::string> cells_of(const std::vector<std::string>& differences) {
  std::set<std::string> cells;
  for (const std::string& d : differences) cells.insert(d.substr(0, d.find(" state")));
  return cells;
}

std::string cell_name(int op, int group, int column) {
  return "op " + std::to_string(op) + " group " + std::to_string(group) + " column " + std::to_string(column);
}

// A read through @RWj+ that steps the register when it forms the offset,
// before the access: right for the writes and the effective address, and
// a refused read leaves the register stepped.
struct StepWhenTheOffsetIsFormed : OperandForms {
  template <int Column, uint32_t Step>
  static uint32_t offset(Machine* m, const DecodedInsn* e) {
    const uint32_t o = OperandForms::offset<Column, Step>(m, e);
    if constexpr (post_increment(Column)) OperandForms::step<Column, Step>(m, o);
    return o;
  }
  template <int Column, uint32_t Step>
  static void step(Machine*, uint32_t) {}
};

TEST(OperandTable, APostIncrementBeforeTheReadShows) {
  const std::set<std::string> cells = cells_of(sweep_operand_table(operand_table<StepWhenTheOffsetIsFormed>()));
  std::set<std::string> expected;
  for (int op = 0; op <= 3; ++op)
    for (int group = 0; group < kEaGroups; ++group)
      for (int column = 12; column <= 15; ++column) expected.insert(cell_name(op, group, column));
  EXPECT_EQ(cells, expected);
}

// An io far pointer whose bank byte is not kept among the io bytes: io
// 0xFE and 0xFF take it from 0x100 and 0x101.
struct IoBankByteUnwrapped : OperandForms {
  template <int Column>
  static constexpr uint32_t bank_byte(uint32_t word_offset) {
    return (word_offset + 2) & 0xFFFF;
  }
};

TEST(OperandTable, AMissingWrapShows) {
  const std::set<std::string> cells = cells_of(sweep_operand_table(operand_table<IoBankByteUnwrapped>()));
  std::set<std::string> expected;
  for (int group = 0; group < kEaGroups; ++group) expected.insert(cell_name(3, group, 0));
  EXPECT_EQ(cells, expected);
}

// Per operation: the six routines of the columns that carry their bank,
// shared by all five rows, and in each prefixed row the routines of dir,
// @A, @RW0 to @RW7+disp8, @RW0+RW7, @RW1+RW7 and one for @PC+disp16 and
// addr16 (21), of which the address operation has only the ea forms (19,
// beside its 8 constant routines). The reads' default row is made of the
// prefixed rows' routines; the far-pointer read and the writes have a
// default row of their own (21 and 25 routines, with the write-back
// columns in every write row).
// The plain case apart (PlainOperand), as the executors made for one
// routine take it: the table whose read and write cells with a bank
// register test plain() first and then take access() or the routine.
// MarkForgotten plants a fault in the plain case, which the sweep must
// see, so that the plain case is shown to run at all.
template <bool MarkForgotten, int Owner>
OperandResult split_routine(Machine* m, DecodedInsn* e, uint32_t value) {
  constexpr auto op = static_cast<EaOp>(Owner / kEaOpStride);
  constexpr int group = Owner % kEaOpStride / kEaColumns;
  constexpr int column = Owner % kEaColumns;
  using Plain = PlainOperand<OperandForms, op, group, column>;
  if (!Plain::plain(m, e)) return access_operand<OperandForms, op, group, column>(m, e, value);
  if constexpr (MarkForgotten) {
    const uint32_t offset = OperandForms::offset<column, Plain::kOp.step>(m, e);
    const uint8_t marks = bank_view<Plain::kBank>(m).cells[offset].marks;
    const OperandResult r = Plain::access(m, e, value);
    bank_view<Plain::kBank>(m).cells[offset].marks = marks;
    return r;
  }
  return Plain::access(m, e, value);
}

template <bool MarkForgotten, int Entry>
constexpr SimOperandAccess split_or_owned() {
  constexpr int owner = ea_owner(Entry);
  if constexpr (owner < 0) {
    return nullptr;
  } else {
    constexpr auto op = static_cast<EaOp>(owner / kEaOpStride);
    constexpr bool accesses = op != EaOp::kReadFar && op != EaOp::kAddress;
    if constexpr (accesses && !bank_in_address(owner % kEaColumns))
      return &split_routine<MarkForgotten, owner>;
    else
      return owned_routine<OperandForms, owner>();
  }
}

template <bool MarkForgotten, size_t... I>
std::array<SimOperandAccess, kEaEntries> split_table(std::index_sequence<I...>) {
  return {split_or_owned<MarkForgotten, static_cast<int>(I)>()...};
}

TEST(OperandTable, ThePlainCaseApartDoesWhatTheRoutineDoes) {
  for (bool traced : {true, false}) {
    const std::vector<std::string> differences =
        sweep_operand_table(split_table<false>(std::make_index_sequence<kEaEntries>{}), traced);
    EXPECT_TRUE(differences.empty()) << first_lines(differences);
  }
  // A plain access of every read and write column with a bank register
  // runs, and a fault in it shows.
  const std::set<std::string> cells =
      cells_of(sweep_operand_table(split_table<true>(std::make_index_sequence<kEaEntries>{}), false));
  for (int op : {0, 1, 2, 4, 5, 6})
    for (int column : {1, 3, 8, 12, 16, 23, 24, 28, 31})
      EXPECT_TRUE(cells.count(cell_name(op, 2, column)) || cells.count(cell_name(op, 0, column)))
          << cell_name(op, 2, column);
}

TEST(OperandTable, EachOperationHasTheRoutinesOfItsRows) {
  constexpr int kExpected[kEaOps] = {6 + 4 * 21,      6 + 4 * 21,      6 + 4 * 21,      6 + 4 * 21 + 21,
                                     6 + 4 * 25 + 25, 6 + 4 * 25 + 25, 6 + 4 * 25 + 25, 8 + 4 * 19};
  for (int op = 0; op < kEaOps; ++op) {
    std::set<SimOperandAccess> routines;
    for (int i = op * kEaOpStride; i < (op + 1) * kEaOpStride; ++i)
      if (EaAccessTable[i]) routines.insert(EaAccessTable[i]);
    EXPECT_EQ(static_cast<int>(routines.size()), kExpected[op]) << op;
  }
}

// The entries the stack-bank rows take from the default row and the
// default row from the DTB and ADB rows, as their member tables list them.
TEST(OperandTable, TheMemberTablesShareTheirRoutines) {
  auto at = [](EaOp op, int group, int column) { return EaAccessTable[ea_entry(op, group * kEaColumns, column)]; };
  for (EaOp op : {EaOp::kReadByte, EaOp::kReadWord, EaOp::kReadLong}) {
    // The default row's stack-bank forms are the SPB row's.
    for (int column : {11, 15, 19, 23, 27}) EXPECT_EQ(at(op, 0, column), at(op, 4, column)) << int(op) << ' ' << column;
    // dir, @A and addr16 without a prefix are the DTB row's; @PC+disp16
    // is the PCB row's.
    EXPECT_EQ(at(op, 0, 1), at(op, 2, 1));
    EXPECT_EQ(at(op, 0, 3), at(op, 2, 3));
    EXPECT_EQ(at(op, 0, 31), at(op, 2, 30));
    EXPECT_EQ(at(op, 0, 30), at(op, 1, 31));
    EXPECT_NE(at(op, 0, 30), at(op, 0, 31));
  }
  for (int column : {8, 9, 12, 13, 16, 17, 20, 21, 28, 29})
    EXPECT_EQ(at(EaOp::kAddress, 0, column), at(EaOp::kAddress, 2, column)) << column;
  for (int column : {10, 14, 18, 22, 26}) EXPECT_EQ(at(EaOp::kAddress, 0, column), at(EaOp::kAddress, 3, column)) << column;
  // The far-pointer read's stack-bank forms have routines of their own in
  // the default row.
  for (int column : {11, 15, 19, 23}) EXPECT_NE(at(EaOp::kReadFar, 0, column), at(EaOp::kReadFar, 4, column));
}

}  // namespace
