/*
 * Follows the file table through nested includes, line counting and line directives, and the
 * chained option values beside it. Records are appended and stay after their file is left; only
 * the current index moves back, so earlier indexes remain valid for lookups.
 */
#include <gtest/gtest.h>

#include "toolchain/asm/am.h"

namespace qasm {
namespace {

TEST(FileTable, IncludesNestAndReturn) {
  AsmRun run;
  EXPECT_EQ(enter_file(run, "a.asm", kEnterReplace), 0);
  EXPECT_EQ(enter_file(run, "b.inc", kEnterNested), 1);
  EXPECT_EQ(enter_file(run, "c.inc", kEnterNested), 2);
  EXPECT_EQ(run.files.records[2].level, 2);
  leave_file(run);
  EXPECT_EQ(run.files.current, 1);
  leave_file(run);
  EXPECT_EQ(run.files.current, 0);
  EXPECT_EQ(file_record(run, 2).name, "c.inc");
}

// Counting starts at 1, so two steps give 3. The step that marks the end leaves both counts at 3,
// and a further step changes nothing.
TEST(FileTable, LinesCountAndTheEndIsMarked) {
  AsmRun run;
  enter_file(run, "a.asm", kEnterReplace);
  next_line(run, false);
  next_line(run, false);
  EXPECT_EQ(current_line(run), 3);
  EXPECT_EQ(total_lines(run), 3u);
  next_line(run, true);
  EXPECT_TRUE(run.files.end_reached);
  EXPECT_EQ(run.files.last_step, 3);
  EXPECT_EQ(current_line(run), 3) << "one less once the end is reached";
  EXPECT_EQ(total_lines(run), 3u);
  next_line(run, false);
  EXPECT_EQ(total_lines(run), 3u) << "nothing moves after the end";
}

// The same name only moves the line number to 100; a new name adds a second record and makes it
// current, while the depth stays 1.
TEST(FileTable, LineDirectiveWithAnotherNameEntersARecord) {
  AsmRun run;
  enter_file(run, "a.asm", kEnterReplace);
  set_line(run, 100, "a.asm");
  EXPECT_EQ(run.files.records.size(), 1u);
  EXPECT_EQ(current_line(run), 100);
  set_line(run, 7, "orig.c");
  ASSERT_EQ(run.files.records.size(), 2u);
  EXPECT_EQ(record_name(run.files.records[run.files.current]), "orig.c");
  EXPECT_EQ(current_line(run), 7);
  EXPECT_EQ(run.files.depth, 1) << "the line directive replaces the current level";
}

TEST(FileTable, RefusesTheRecordAfterTheLast) {
  AsmRun run;
  for (int i = 0; i < FileTable::kMaxRecords; ++i) ASSERT_EQ(add_file_record(run, std::nullopt), i);
  EXPECT_EQ(add_file_record(run, std::string("x")), -1);
  EXPECT_EQ(enter_file(run, std::string("x"), kEnterNested), -1);
}

// chain_item counts from 1: item 2 is "inc2", and item 3, past the end, is null.
TEST(ValueTables, ChainsKeepOrder) {
  AsmRun run;
  add_chain_text(run, TableSel::Options, kOpt_I, "inc1");
  add_chain_text(run, TableSel::Options, kOpt_I, "inc2");
  EXPECT_TRUE(run.is_set(kOpt_I));
  EXPECT_EQ(chain_count(run, TableSel::Options, kOpt_I), 2u);
  EXPECT_EQ(*chain_item(run, TableSel::Options, kOpt_I, 2), "inc2");
  EXPECT_EQ(chain_item(run, TableSel::Options, kOpt_I, 3), nullptr);
  set_directive_value(run, kDirTitle, 2, 0, "Title");
  EXPECT_EQ(run.directives[kDirTitle].str, "Title");
  EXPECT_FALSE(run.directives[kDirTitle].set) << "the set flag is the directive's own";
}

}  // namespace
}  // namespace qasm
