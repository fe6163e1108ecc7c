/*
 * Checks the debugger's options, which are one free text, and the summary that merges them with
 * project records. Loading joins the entry's other text to that text and ignores the entry's own
 * options. In the summary differing parameters become empty, while the first project's setup and
 * boot ROM values stay.
 */
#include <gtest/gtest.h>

#include "ide/manager/options/summary/dbg_summary.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/tests/manager_fixture.h"

namespace {

using DbgOptions = ManagerTest;

TEST_F(DbgOptions, ParametersAreTheEntrysOtherText) {
  struct Case {
    const char* parameters;
    const char* other;
    const char* joined;
  } cases[] = {{"abc", "xyz", "abc xyz"}, {"abc ", "xyz", "abc xyz"}, {"abc", "", "abc"}, {"", "xyz", "xyz"}};
  for (const Case& c : cases) {
    CToolOptionDbg d;
    d.SetOtherOptions(c.parameters);
    std::string text = "-ignored", other = c.other;
    EXPECT_EQ(d.LoadOptions(text, other, 1, 0, nullptr), 1);
    // One space separates the two parts: "abc " and "xyz" give "abc xyz" without doubling it, and
    // none is added when a part is empty.
    EXPECT_EQ(d.GetOtherOptions(), c.joined) << c.parameters << "|" << c.other;
    // The first argument holds the text back unless the third asks for it.
    EXPECT_EQ(d.RenderOptions(1, 0, 0), "");
    EXPECT_EQ(d.RenderOptions(0, 0, 0), c.joined);
    EXPECT_EQ(d.RenderOptions(1, 0, 1), c.joined);
  }
  CToolOptionDbg d;
  EXPECT_EQ(d.SetOption(0, std::string("x"), 0), 0);
  EXPECT_EQ(d.SetOption(kManOtherOptions, std::string("-p 1"), 0), 1);
  EXPECT_EQ(d.GetOtherOptions(), "-p 1");
  EXPECT_EQ(d.ParseOptions("-p 1"), 0) << "no table to read a text by";
  std::string name;
  EXPECT_EQ(d.GetFileName(name, kManNameBuffer, kManFileOption, 1), 0);
  std::unique_ptr<CToolOption> made;
  ASSERT_EQ(ManCreateToolOption(kManToolDebugger, made), 0);
  EXPECT_EQ(made->GetToolKind(), 5);
}

TEST_F(DbgOptions, SummaryMergeAndBootRomPaths) {
  CToolOptionDbg a, b;
  a.SetOtherOptions("-x");
  b.SetOtherOptions("-y");
  ManDbgProjectRecord ra{"Alias.txt", "sim", {"sim", "ice"}, {"sim.stp"}, {"/rom/a"}, 1};
  ManDbgProjectRecord rb{"alias.TXT", "ice", {"ice"}, {}, {"/rom/b"}, 0};
  DbgSettingsSummary s;
  s.Merge(a, ra);
  s.Merge(b, rb);
  EXPECT_EQ(s.parameters, "");
  EXPECT_EQ(s.alias_file, "Alias.txt") << "compared without case";
  EXPECT_EQ(s.valid_setup_name, "sim") << "the first project's";
  EXPECT_EQ(s.boot_rom_paths, std::vector<std::string>{"/rom/a"});
  EXPECT_EQ(s.boot_rom_execution, 1);
  // A duplicate adds no path and must not mark a change either.
  s.AddBootRomPath("/ROM/A");
  EXPECT_TRUE(s.changes.Empty()) << "a path the list holds in another case";
  s.AddBootRomPath("/rom/c");
  EXPECT_EQ(s.GetBootRomPaths(), (std::vector<std::string>{"/rom/a", "/rom/c"}));
  EXPECT_EQ(s.changes.Mask(), 0x40001u);
  s.Reset();
  EXPECT_EQ(s.filled, 0);
  EXPECT_EQ(s.boot_rom_execution, kDbgBootRomNotSet);
  EXPECT_TRUE(s.GetBootRomPaths().empty());
}

}  // namespace
