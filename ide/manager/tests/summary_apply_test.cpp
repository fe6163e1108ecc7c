// Applying a settings page to the projects it shows: of two projects whose
// settings differ, the user changes one item of one group and one of
// another; afterwards each project holds those two and, of everything
// else, exactly what it held. A value the summary holds as mixed stands
// for the projects' own values and reaches no project.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "ide/manager/options/series_options.h"
#include "ide/manager/options/summary/cnv_summary.h"
#include "ide/manager/options/summary/dbg_summary.h"
#include "ide/manager/options/summary/lib_summary.h"
#include "ide/manager/tests/manager_fixture.h"

namespace {

using SummaryApply = ManagerTest;

// Every setting of an object, to compare two whole.
std::string state_of(const CToolOptionCnv& c) {
  // The text settings are fenced by bars, so characters that move from one setting to its
  // neighbour still make two states differ. A setting left out of this text is not compared by the
  // tests, so a new one has to be added here to be covered.
  std::ostringstream s;
  s << c.GetStartMessage() << c.GetOutputFormat() << c.GetNoDefaultOptionFile() << "|" << c.GetOtherOptions() << "|"
    << c.GetSrecType() << c.GetHexType() << c.GetAdjust() << "|" << c.GetFillValue() << "|" << c.GetEntryRecord()
    << "|" << c.GetOutputRange();
  return s.str();
}

std::string state_of(const CToolOptionLib& l) {
  std::ostringstream s;
  s << l.GetDebugInfo() << l.GetStartMessage() << l.GetNoDefaultOptionFile() << l.GetMakeList();
  // The loop casts plain numbers to the enumeration, so its values have to run from 0 to
  // kLibListContentCount - 1 without a gap.
  for (int i = 0; i < kLibListContentCount; ++i) s << l.GetListContent(static_cast<ManLibListContent>(i));
  s << l.GetNoPaging() << "|" << l.GetPageLength() << "|" << l.GetPageWidth();
  return s.str();
}

// Entries end in a semicolon and lists in a bar. So {"a", "b"} reads a;b;| and {"ab"} reads ab;|,
// and an entry that lands in the wrong list shows as well.
std::string state_of(const ManDbgProjectRecord& r) {
  std::ostringstream s;
  s << r.alias_file << "|" << r.valid_setup_name << "|" << r.boot_rom_execution << "|";
  for (const auto* list : {&r.setup_names, &r.setup_list, &r.boot_rom_paths}) {
    for (const std::string& p : *list) s << p << ";";
    s << "|";
  }
  return s.str();
}

// One case of a table. The test runs change once, on the summary after both projects are merged
// into it, and expect on a copy of each project, so expect states the result without going through
// the code under test.
template <typename Summary, typename Object>
struct Row {
  const char* what;
  uint32_t mask;                            // the mask word the pairs make
  std::function<void(Summary&)> change;     // the user's two changes
  std::function<void(Object&)> expect;      // what they do to a project
};

// Each row starts from fresh projects and a fresh summary: merge both, make the changes, copy the
// projects as the wanted state, apply, compare. The run choice is not part of the converter
// object, so it travels beside it as a plain number for each project.
TEST_F(SummaryApply, Converter) {
  using R = Row<CnvSettingsSummary, CToolOptionCnv>;
  const R rows[] = {
      {"fill value and start-up message", 0x10081,
       [](CnvSettingsSummary& s) {
         s.fill = "0x00";
         s.changes.Add(kCnvGroupOptions, kCnvItemFill);
         s.start_message = 1;
         s.changes.Add(kCnvGroupOptions, kCnvItemStartMessage);
       },
       [](CToolOptionCnv& c) {
         c.SetFillValue("0x00");
         c.SetStartMessage(1);
       }},
      {"fill value and the run choice", 0x30081,
       [](CnvSettingsSummary& s) {
         s.fill = "";
         s.changes.Add(kCnvGroupOptions, kCnvItemFill);
         s.run_converter = 1;
         // An item of a second group adds that group's bit to the mask. The low part stays 0x81,
         // as in the row before, and the upper part goes from 0x1 to 0x3.
         s.changes.Add(kCnvGroupRun, kCnvItemRun);
       },
       [](CToolOptionCnv& c) { c.SetFillValue(""); }},
      {"range and other options", 0x10204,
       [](CnvSettingsSummary& s) {
         s.range = "0,FFFF";
         s.changes.Add(kCnvGroupOptions, kCnvItemRange);
         s.other_options = "-len 2";
         s.changes.Add(kCnvGroupOptions, kCnvItemOtherOptions);
       },
       [](CToolOptionCnv& c) {
         c.SetOutputRange("0,FFFF");
         c.SetOtherOptions("-len 2");
       }},
  };
  for (const R& row : rows) {
    CToolOptionCnv a, b;
    // The two projects differ in output format, adjustment, fill value, range and start-up
    // message. A summary value that leaked into a project without being changed would therefore
    // show in at least one of them.
    a.SetOutputFormat(0);
    a.SetSrecType(2);
    a.SetAdjust(1);
    a.SetFillValue("0xFF");
    a.SetOutputRange("0,FF");
    a.SetOtherOptions("-ST 0");
    b.SetOutputFormat(3);
    b.SetHexType(3);
    b.SetEntryRecord(1);
    b.SetStartMessage(0);
    b.SetNoDefaultOptionFile(1);
    b.SetFillValue("0x11");
    b.SetOutputRange("0,FFF");
    a.SetStartMessage(1);
    CnvSettingsSummary s;
    int32_t run_a = 1, run_b = 0;
    s.MergeRunFlag(run_a);
    s.Merge(a);
    s.MergeRunFlag(run_b);
    s.Merge(b);
    row.change(s);
    EXPECT_EQ(s.changes.Mask(), row.mask) << row.what;
    // The copies have to be taken before the summary is applied. They hold each project's own old
    // values, and expect then lays the two changes over them.
    CToolOptionCnv want_a(a), want_b(b);
    row.expect(want_a);
    row.expect(want_b);
    a.ApplyChangeSet(&s);
    b.ApplyChangeSet(&s);
    EXPECT_EQ(state_of(a), state_of(want_a)) << row.what;
    EXPECT_EQ(state_of(b), state_of(want_b)) << row.what;
    const bool run_changed = s.changes.Has(kCnvGroupRun, kCnvItemRun);
    // The return value tells whether the change set carries the run choice, not whether the number
    // moved: run_a is 1 beforehand and the second row still returns 1 for it. The write itself
    // shows in run_b, which goes from 0 to 1 in that row and stays 0 in the others.
    EXPECT_EQ(s.ApplyRunFlag(run_a), run_changed ? 1 : 0);
    EXPECT_EQ(s.ApplyRunFlag(run_b), run_changed ? 1 : 0);
    EXPECT_EQ(run_a, 1) << row.what;
    EXPECT_EQ(run_b, run_changed ? 1 : 0) << row.what;
  }
  // A change the summary holds as mixed writes nothing.
  CToolOptionCnv c;
  c.SetSrecType(2);
  CnvSettingsSummary s;
  s.srec_type = kManMixedNumber;
  s.range = kCnvMixedRange;
  s.adjust = kManMixedFlag;
  // All three items are marked as changed, so the mixed values alone keep them from being written.
  // The S-record type must stay at the 2 set above, not take the marker's number.
  for (uint32_t item : {kCnvItemSrecType, kCnvItemRange, kCnvItemAdjust}) s.changes.Add(kCnvGroupOptions, item);
  c.ApplyChangeSet(&s);
  EXPECT_EQ(c.GetSrecType(), 2);
  EXPECT_EQ(c.GetOutputRange(), "");
  EXPECT_EQ(c.GetAdjust(), 0);
}

// The projects are built from option text here, and the summary is merged from and applied to the
// series class. The comparison goes through the base class, so it covers the settings that
// state_of reads there.
TEST_F(SummaryApply, Librarian) {
  using R = Row<LibSettingsSummary, CToolOptionLib>;
  const R rows[] = {
      {"page width and make list", 0x80081,
       [](LibSettingsSummary& s) {
         s.page_width = "100";
         s.changes.Add(kLibGroupList, kLibItemPageWidth);
         s.make_list = 1;
         s.changes.Add(kLibGroupList, kLibItemMakeList);
       },
       [](CToolOptionLib& l) {
         l.SetPageWidth("100");
         l.SetMakeList(1);
       }},
      {"start-up message and page width", 0x90081,
       [](LibSettingsSummary& s) {
         s.start_message = 1;
         s.changes.Add(kLibGroupMessages, kLibItemStartMessage);
         s.page_width = "";
         s.changes.Add(kLibGroupList, kLibItemPageWidth);
       },
       [](CToolOptionLib& l) {
         l.SetStartMessage(1);
         l.SetPageWidth("");
       }},
      {"debug information and no paging", 0x90022,
       [](LibSettingsSummary& s) {
         s.debug_info = 0;
         s.changes.Add(kLibGroupMessages, kLibItemDebug);
         s.no_paging = 0;
         s.changes.Add(kLibGroupList, kLibItemNoPaging);
       },
       [](CToolOptionLib& l) {
         l.SetDebugInfo(0);
         // Paging back on: a length of 0 becomes the default.
         if (l.GetNoPaging() && l.GetPageLength() == "0") l.SetPageLength("60");
         // The flag is cleared last because the test above needs its old value. The project with a
         // page length of 72 fails that test and keeps its 72.
         l.SetNoPaging(0);
       }},
  };
  for (const R& row : rows) {
    CToolOptionLibSeries a, b;
    // A failed parse ends the whole test, later rows included, since projects without these
    // settings would prove nothing about the merge.
    ASSERT_EQ(a.ParseOptions("-dt s,d -pl 0 -pw 80 -g -V"), 1);
    ASSERT_EQ(b.ParseOptions("-m -dt r -pl 72 -pw 132 -Xdof"), 1);
    LibSettingsSummary s;
    s.Merge(a);
    s.Merge(b);
    row.change(s);
    EXPECT_EQ(s.changes.Mask(), row.mask) << row.what;
    CToolOptionLibSeries want_a(a), want_b(b);
    row.expect(want_a);
    row.expect(want_b);
    a.ApplyChangeSet(&s);
    b.ApplyChangeSet(&s);
    EXPECT_EQ(state_of(a), state_of(want_a)) << row.what;
    EXPECT_EQ(state_of(b), state_of(want_b)) << row.what;
  }
}

// A debugger project is kept in two places, the tool option and the project record. One summary is
// merged from both and applied to each by its own call, so every row has to be checked on both
// sides.
TEST_F(SummaryApply, Debugger) {
  struct DbgRow {
    const char* what;
    uint32_t mask;
    std::function<void(DbgSettingsSummary&)> change;
    std::function<void(ManDbgProjectRecord&)> expect;
  };
  // The first two rows change different items and yet make the same mask, 0x50003. The mask alone
  // does not tell which items were changed; a question about one item goes through Has with its
  // group.
  const DbgRow rows[] = {
      {"Boot ROM path and alias file", 0x50003,
       [](DbgSettingsSummary& s) {
         // No changes.Add follows for the path: AddBootRomPath records that change itself, as the
         // mask of this row shows.
         s.AddBootRomPath("/rom/new");
         s.alias_file = "new.als";
         s.changes.Add(kDbgGroupParameters, kDbgItemAliasFile);
       },
       [](ManDbgProjectRecord& r) {
         // Each project's own paths keep, with the one added.
         r.boot_rom_paths.push_back("/rom/new");
         r.alias_file = "new.als";
       }},
      {"parameters and Boot ROM execution", 0x50003,
       [](DbgSettingsSummary& s) {
         s.parameters = "-common";
         // The parameters live in the tool option, so this row's expect leaves them out of the
         // record and the test looks for them in GetOtherOptions.
         s.changes.Add(kDbgGroupParameters, kDbgItemParameters);
         s.boot_rom_execution = 2;
         s.changes.Add(kDbgGroupBootRom, kDbgItemBootRomExecution);
       },
       [](ManDbgProjectRecord& r) { r.boot_rom_execution = 2; }},
      {"valid set-up and set-up names", 0x20003,
       [](DbgSettingsSummary& s) {
         s.valid_setup_name = "ice";
         s.changes.Add(kDbgGroupSetup, kDbgItemValidSetup);
         s.setup_names = {"ice"};
         s.changes.Add(kDbgGroupSetup, kDbgItemSetupNames);
       },
       [](ManDbgProjectRecord& r) {
         r.valid_setup_name = "ice";
         // The list of names is replaced whole, unlike an added path: {"sim"} and {"ice", "sim"}
         // both become {"ice"}. The set-up list is another field and keeps its entry.
         r.setup_names = {"ice"};
       }},
  };
  for (const DbgRow& row : rows) {
    CToolOptionDbg a, b;
    a.SetOtherOptions("-x");
    b.SetOtherOptions("-y");
    // The record is filled by position. Its three lists have one type, so a change of their order
    // in the struct would still compile and put these values in the wrong fields.
    ManDbgProjectRecord ra{"a.als", "sim", {"sim"}, {"sim.stp"}, {"/rom/a"}, 1};
    ManDbgProjectRecord rb{"b.als", "ice", {"ice", "sim"}, {"ice.stp"}, {"/rom/b"}, 0};
    DbgSettingsSummary s;
    s.Merge(a, ra);
    s.Merge(b, rb);
    EXPECT_EQ(s.parameters, "") << "mixed";
    row.change(s);
    EXPECT_EQ(s.changes.Mask(), row.mask) << row.what;
    ManDbgProjectRecord want_a = ra, want_b = rb;
    row.expect(want_a);
    row.expect(want_b);
    const bool parameters = s.changes.Has(kDbgGroupParameters, kDbgItemParameters);
    a.ApplyChangeSet(&s);
    b.ApplyChangeSet(&s);
    EXPECT_EQ(s.ApplyToRecord(ra), 1);
    EXPECT_EQ(s.ApplyToRecord(rb), 1);
    EXPECT_EQ(a.GetOtherOptions(), parameters ? "-common" : "-x") << row.what;
    EXPECT_EQ(b.GetOtherOptions(), parameters ? "-common" : "-y") << row.what;
    EXPECT_EQ(state_of(ra), state_of(want_a)) << row.what;
    EXPECT_EQ(state_of(rb), state_of(want_b)) << row.what;
    const bool paths = s.changes.Has(kDbgGroupBootRom, kDbgItemBootRomPaths);
    // The tool options were given no paths of their own, so they end with the added one alone,
    // while the first record goes from /rom/a to /rom/a and /rom/new.
    EXPECT_EQ(a.GetBootRomPaths(), paths ? std::vector<std::string>{"/rom/new"} : std::vector<std::string>{});
  }
  // One project, or projects of one list: the list shown is theirs.
  CToolOptionDbg d;
  ManDbgProjectRecord r{"", "", {}, {}, {"/rom/a", "/rom/b"}, 0};
  DbgSettingsSummary s;
  s.Merge(d, r);
  // Here the list is edited directly instead of through AddBootRomPath, so it replaces the
  // project's list. Taking /rom/a out of the two paths leaves /rom/b in the record and in the tool
  // option.
  s.boot_rom_paths = {"/rom/b"};
  s.changes.Add(kDbgGroupBootRom, kDbgItemBootRomPaths);
  s.ApplyToRecord(r);
  d.ApplyChangeSet(&s);
  EXPECT_EQ(r.boot_rom_paths, std::vector<std::string>{"/rom/b"});
  EXPECT_EQ(d.GetBootRomPaths(), std::vector<std::string>{"/rom/b"});
}

}  // namespace

#include "ide/manager/options/summary/lnk_summary.h"

namespace {

// The linker summary's module map as bytes and back; bytes that are not a
// whole map leave it as it was.
TEST(LnkSummaryModules, SavedAndLoadedWholeOrNotAtAll) {
  CToolOptionLnkSummary s;
  // The third name has a zero byte inside, and its length of 3 is given because a plain literal
  // would end at that byte. It comes back whole only if the saved form does not end names at a
  // zero.
  s.modules = {{"main", kLnkModuleInAbsList}, {"", 0}, {std::string("a\0b", 3), 0x1F}};
  const std::string bytes = s.SaveModules();
  CToolOptionLnkSummary back;
  ASSERT_TRUE(back.LoadModules(bytes));
  EXPECT_EQ(back.modules, s.modules);
  // The target gets other contents first, so a failed load that cleared the map or filled part of
  // it would show.
  back.modules = {{"kept", kLnkModuleLeftOut}};
  const auto kept = back.modules;
  // Every proper prefix is tried, from no bytes at all to all but the last one, so a cut inside a
  // count, a name or a flag word is refused alike.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    EXPECT_FALSE(back.LoadModules(std::string_view(bytes).substr(0, cut))) << cut;
    EXPECT_EQ(back.modules, kept) << cut;
  }
  EXPECT_FALSE(back.LoadModules(bytes + "x")) << "bytes after the map";
  EXPECT_FALSE(back.LoadModules(std::string("\xFF\xFF\xFF\xFF", 4))) << "a count no bytes hold";
  // Four zero bytes are a whole map with a count of 0. That load succeeds and empties the map,
  // whereas a load from no bytes fails and keeps it.
  EXPECT_TRUE(back.LoadModules(std::string(4, '\0')));
  EXPECT_TRUE(back.modules.empty());
  // The pages' own value goes with a reset of a filled summary.
  CToolOptionLnkSummary filled;
  filled.filled = 1;
  filled.page_value = 7;
  filled.Reset();
  EXPECT_EQ(filled.page_value, 0);
}

}  // namespace
