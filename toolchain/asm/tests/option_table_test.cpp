/*
 * Walks the option table for consistency, then checks the defaults a reset puts into a run and the
 * encoding of the help texts. The walk ties each row's kind to the pointers it must carry, so a
 * new option also needs the count below changed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "toolchain/asm/init.h"
#include "toolchain/asm/option_table.h"

namespace qasm {
namespace {

using cap::Kind;

TEST(OptionTable, ShapeAndUniqueness) {
  int options = 0, headings = 0, usage = 0;
  std::set<std::string> names;
  // A row with a null name ends the table.
  for (const cap::Row* row = kOptionTable; row->name; ++row) {
    if (row->kind == Kind::Heading) ++headings;
    else if (row->kind == Kind::Usage) ++usage;
    else {
      ++options;
      EXPECT_TRUE(names.insert(row->name).second) << "duplicate " << row->name;
      EXPECT_LT(row->id, kOptCount) << row->name;
      // These two kinds must have no handler; other option rows must have one.
      const bool analyser_only = row->kind == Kind::CancelFiles || row->kind == Kind::CancelDefault;
      EXPECT_EQ(row->handler == nullptr, analyser_only) << row->name;
      if (row->kind == Kind::Keyword) {
        EXPECT_NE(row->keywords, nullptr) << row->name;
      }
      if (row->kind == Kind::Number || row->kind == Kind::OptNumber) {
        EXPECT_NE(row->numbers, nullptr) << row->name;
      }
    }
  }
  EXPECT_EQ(options, 120);
  EXPECT_EQ(headings, 5);
  EXPECT_EQ(usage, 1);
}

TEST(OptionTable, DefaultsFillTheValueTable) {
  // Must precede the reset, which turns EUC into value 2 for kOpt_e.
  setenv("LUMLANG", "EUC", 1);
  AsmRun run;
  reset_run_tables(run);
  unsetenv("LUMLANG");
  struct {
    OptId id;
    int32_t value;
  } defaults[] = {{kOpt_pl, 60},  {kOpt_pw, 100},       {kOpt_lobjwid, 29},          {kOpt_tab, 8},
                  {kOpt_w, 2},    {kOpt_mblimit, 0x100000}, {kOpt_mdefalign, 2},      {kOpt_lexp, 2},
                  {kOpt_FIXED, 16}, {kOpt_bra_opt_mode, 1}, {kOptObject, 1},         {kOpt_e, 2}};
  for (const auto& d : defaults) EXPECT_EQ(run.value(d.id), d.value) << int(d.id);
  EXPECT_TRUE(run.is_set(kOpt_OVFM1));
  EXPECT_FALSE(run.is_set(kOpt_OVFM0));
  EXPECT_TRUE(run.is_set(kOpt_e));
  // A default value is not a set option: kOpt_pl holds 60 here, yet reads as not given.
  EXPECT_FALSE(run.is_set(kOpt_pl));
}

TEST(OptionTable, JapaneseTextsAreShiftJis) {
  const cap::Row* row = find_option_row("o");
  ASSERT_NE(row, nullptr);
  std::string help = row->help_text;
  // Byte 0x01 separates the two languages of a help text; the Japanese part starts right after it.
  size_t sep = help.find('\x01');
  ASSERT_NE(sep, std::string::npos);
  // "オブジェクト" begins with katakana O, 0x83 0x49 in Shift-JIS.
  EXPECT_EQ(static_cast<unsigned char>(help[sep + 1]), 0x83);
  EXPECT_EQ(static_cast<unsigned char>(help[sep + 2]), 0x49);
}

}  // namespace
}  // namespace qasm
