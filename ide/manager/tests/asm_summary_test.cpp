// The assembler page over several objects: what the merged view shows,
// its preview, and what applying it writes into each object, which the
// built assembler must then take.
#include <gtest/gtest.h>

#include <functional>

#include "ide/manager/options/series_options.h"
#include "ide/manager/options/summary/asm_summary.h"
#include "ide/manager/tests/tool_run_fixture.h"

namespace {

namespace fs = std::filesystem;

using AsmSummary = ToolRunTest;

// An object of the series loaded from the default entry and more.
CToolOptionAsmSeries object(const std::string& entry) {
  // Builds the object through LoadOptions, as a stored entry would, with the series default ahead
  // of the given switches. It returns a value, so it can only use EXPECT: gtest's ASSERT macros
  // need a void function. An entry that fails to load is reported with its text, and the test then
  // goes on with whatever the object holds.
  CToolOptionAsmSeries a;
  // Two locals are needed because LoadOptions takes both texts by reference and may rewrite them;
  // other starts empty.
  std::string text = ManGetCpuSeries().GetDefaultToolOptions(1) + " " + entry, other;
  EXPECT_EQ(a.LoadOptions(text, other, 1, kManMemberAsm, nullptr), 1) << entry;
  return a;
}

// Merges the entries in the order given. Each object is a temporary that is gone after its Merge,
// so the summary must stand on its own afterwards.
AsmSettingsSummary merged(std::initializer_list<const char*> entries) {
  AsmSettingsSummary s;
  for (const char* e : entries) s.Merge(object(e));
  return s;
}

// Matches a whole line ended by CR LF, not a part of one: "-w 2" is not found in "-w 20". The
// newline put before the text lets its first line match like the others; a last line without CR LF
// does not count.
bool has_line(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\r\n") != std::string::npos;
}

// Each row merges fresh objects into a fresh summary and checks two things: the merged fields, and
// that the preview writes only what the objects agree on.
TEST_F(AsmSummary, MergedView) {
  EXPECT_EQ(AsmSettingsSummary().MakePreviewText(), "");
  const struct {
    const char* name;
    std::vector<const char*> entries;
    std::function<void(const AsmSettingsSummary&)> check;
  } cases[] = {
      {"warning 2 and none", {"-w 2", "-w -1"},
       [](const AsmSettingsSummary& s) {
         // An object with level -1 has no say, so 2 and -1 merge to 2 and not to a mixed value.
         EXPECT_EQ(s.warning_level, 2);
         EXPECT_TRUE(has_line(s.MakePreviewText(), "-w 2"));
       }},
      {"warning 1 and 2", {"-w 1", "-w 2"},
       [](const AsmSettingsSummary& s) {
         // Two real levels that differ become the mixed marker, and the preview must then write no
         // -w switch at all.
         EXPECT_EQ(s.warning_level, kManMixedNumber);
         EXPECT_EQ(s.MakePreviewText().find("-w "), std::string::npos);
       }},
      {"defined and undefined", {"-D A", "-U A"},
       [](const AsmSettingsSummary& s) {
         // Defined in one object and undefined in the other gives one item, not two. The ASSERT
         // guards the index on the next line.
         ASSERT_EQ(s.macros.size(), 1u);
         EXPECT_EQ(s.macros[0].state, kAsmMacroMixed);
         EXPECT_EQ(s.MakePreviewText().find(" A"), std::string::npos);
       }},
      {"one name, two values", {"-D A=1", "-D A=2"},
       [](const AsmSettingsSummary& s) {
         // Items are told apart by name and value together, so A=1 and A=2 stay two items, each
         // marked partial because only one object holds it.
         EXPECT_EQ(s.macros, (std::vector<AsmMacroItem>{{"A", "1", kAsmMacroDefined | kAsmMacroPartial},
                                                        {"A", "2", kAsmMacroDefined | kAsmMacroPartial}}));
         EXPECT_EQ(s.MakePreviewText().find("-D A"), std::string::npos);
       }},
      {"in one only", {"-D B -D C=3", "-D C=3"},
       [](const AsmSettingsSummary& s) {
         // B comes from the first object alone and is partial, so the preview leaves it out; C=3
         // is in both and is written.
         EXPECT_EQ(s.macros, (std::vector<AsmMacroItem>{{"B", "", kAsmMacroDefined | kAsmMacroPartial},
                                                        {"C", "3", kAsmMacroDefined}}));
         EXPECT_FALSE(has_line(s.MakePreviewText(), "-D B"));
         EXPECT_TRUE(has_line(s.MakePreviewText(), "-D C=3"));
       }},
      {"include folders in other case", {"-I \"inc\"", "-I \"Inc\""},
       [](const AsmSettingsSummary& s) { EXPECT_TRUE(s.includes.empty()); }},
      {"lists and pages", {"-linf OFF -pl 0 -tab 4", "-linf OFF -pl 0 -tab 8"},
       [](const AsmSettingsSummary& s) {
         // Both objects agree on -linf OFF, held as 0, and on -pl 0, held as the no-page-break
         // flag rather than as a length. Tab widths 4 and 8 differ, which a text field shows as an
         // empty string.
         EXPECT_EQ(s.lists[kAsmListInfo], 0);
         EXPECT_EQ(s.no_page_break, 1);
         EXPECT_EQ(s.tab_width, "");
         EXPECT_TRUE(has_line(s.MakePreviewText(), "-linf OFF"));
         EXPECT_TRUE(has_line(s.MakePreviewText(), "-pl 0"));
       }},
  };
  for (const auto& c : cases) {
    AsmSettingsSummary s;
    for (const char* e : c.entries) s.Merge(object(e));
    SCOPED_TRACE(c.name);
    c.check(s);
  }
}

// Of two objects whose settings differ, the user changes an item of one
// group and one of another; each object then holds those two and, of
// everything else, exactly what it held, and the assembler takes it.
TEST_F(AsmSummary, ApplyingTwoChanges) {
  // The two entries differ in warning level, macros, includes and page settings, so a change that
  // spilled over into an unmarked item would show in at least one object.
  const char* const a_entry = "-w 1 -D LEVEL=1 -U GONE -linf OFF -pl 0 -lexp ON -O 1 -V";
  const char* const b_entry = "-w 2 -D LEVEL=2 -D FLAG -I \"/b inc\" -pw 132 -tab 4";
  const struct {
    // change edits the summary as the page would; expect makes the same edit on a plain object
    // through its setters, which gives the result to compare with.
    const char* what;
    std::function<void(AsmSettingsSummary&)> change;
    std::function<void(CToolOptionAsm&)> expect;
  } rows[] = {
      {"debug and source list",
       [](AsmSettingsSummary& s) {
         s.debug_info = 1;
         // A new value in the summary is not enough: the item must also be marked under its group,
         // or applying has no record that it was touched.
         s.changes.Add(kAsmGroupGeneral, kAsmItemDebug);
         s.lists[kAsmListSource] = 0;
         // The lists share one run of item bits, so the mark for a list is the first bit shifted
         // by that list's index.
         s.changes.Add(kAsmGroupList, kAsmItemInfoList << kAsmListSource);
       },
       [](CToolOptionAsm& o) {
         o.SetDebugInfo(1);
         o.SetSourceList(0);
       }},
      {"a macro and the include folders",
       [](AsmSettingsSummary& s) {
         // A macro change records itself, so unlike the include list below it needs no separate
         // mark.
         s.AddMacroChange({"NEW", "7", kAsmMacroDefined}, kAsmMacroSet);
         s.includes = {"/common"};
         s.changes.Add(kAsmGroupIncludes, kAsmItemIncludeList);
       },
       [](CToolOptionAsm& o) {
         // The new macro goes to the end of what each object already had, so LEVEL keeps its own
         // value in each.
         o.SetDefineList([&] {
           auto d = o.GetDefineList();
           d.push_back("NEW=7");
           return d;
         }());
         // The include list is replaced as a whole: b loses "/b inc" and both end with "/common"
         // alone.
         o.SetIncludeList({"/common"});
       }},
      {"other options emptied and paging back on",
       [](AsmSettingsSummary& s) {
         s.other_options = "";
         s.changes.Add(kAsmGroupGeneral, kAsmItemOther);
         s.no_page_break = 0;
         s.changes.Add(kAsmGroupList, kAsmItemNoPageBreak);
       },
       [](CToolOptionAsm& o) {
         o.SetOtherOptions("");
         // Only an object that had page breaks off gets length 60; one that was already paging
         // keeps its own length. The flag has to be read before the next line clears it.
         if (o.GetNoPageBreak()) o.SetPageLength("60");
         o.SetNoPageBreak(0);
       }},
      {"mixed values touched but left mixed",
       [](AsmSettingsSummary& s) {
         // The items are marked but the summary still holds the merged values. Warning levels 1
         // and 2, for instance, are mixed, and applying a mixed value must leave each object's
         // own.
         s.changes.Add(kAsmGroupGeneral, kAsmItemWarning);
         s.changes.Add(kAsmGroupOther, kAsmItemOptimize);
       },
       [](CToolOptionAsm&) {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    CToolOptionAsmSeries a = object(a_entry), b = object(b_entry);
    // Gives a an option outside the known switches, so that the row which empties the other
    // options has something to remove.
    a.SetOtherOptions("-lsnx ON");
    AsmSettingsSummary s;
    s.Merge(a);
    s.Merge(b);
    row.change(s);
    // The copies are taken before the change set is applied, so they start from the same state as
    // a and b.
    CToolOptionAsmSeries want_a(a), want_b(b);
    row.expect(want_a);
    row.expect(want_b);
    a.ApplyChangeSet(&s);
    b.ApplyChangeSet(&s);
    EXPECT_EQ(a.RenderOptions(1, 0, 0), want_a.RenderOptions(1, 0, 0));
    EXPECT_EQ(b.RenderOptions(1, 0, 0), want_b.RenderOptions(1, 0, 0));
    for (CToolOptionAsm* o : {static_cast<CToolOptionAsm*>(&a), static_cast<CToolOptionAsm*>(&b)}) {
      const std::string text = o->RenderOptions(0, 0, 0);
      EXPECT_EQ(text.find("*****"), std::string::npos);
      EXPECT_EQ(text.find(" -2"), std::string::npos);
      // Both objects build the same source under the same output name, so what an earlier build
      // left is removed first.
      remove_outputs();
      const Run r = build(*o, proj + "/sum.asm", "sum", o->GetProjectLevel());
      EXPECT_EQ(r.code, 0) << text << "\n" << r.said;
      // The exit code alone is not enough: the assembler's messages are searched as well.
      EXPECT_EQ(r.said.find("***"), std::string::npos) << r.said;
    }
  }
}

TEST_F(AsmSummary, ChangesAnObjectDoesNotTake) {
  // A delete of a value the object does not hold leaves its definition.
  CToolOptionAsmSeries a = object("-D A=1");
  AsmSettingsSummary s = merged({"-D A=1"});
  // A delete has to match name and value: the object holds A=1, so deleting A=2 changes nothing.
  s.AddMacroChange({"A", "2", kAsmMacroDefined}, kAsmMacroDelete);
  a.ApplyChangeSet(&s);
  EXPECT_EQ(a.GetDefineList(), std::vector<std::string>{"A=1"});
  // Changes stay in the set after they are applied, so it is emptied before the next step.
  s.ClearChanges();
  s.AddMacroChange({"A", "1", kAsmMacroDefined}, kAsmMacroDelete);
  a.ApplyChangeSet(&s);
  EXPECT_TRUE(a.GetDefineList().empty());
  // Toggling a defined macro undefines it and back.
  s.ClearChanges();
  // The object holds no Z. The toggle carries the undefined state, and the object ends with one
  // undefine.
  s.AddMacroChange({"Z", "", kAsmMacroUndefined}, kAsmMacroToggle);
  a.ApplyChangeSet(&s);
  EXPECT_EQ(a.GetUndefineCount(), 1);
  // An option the object does not offer stays as it was.
  CToolOptionAsmSeries no_fpu = object("-FPU 1");
  // The offer is withdrawn after loading, so the object already holds a channel that the change
  // could overwrite.
  no_fpu.SetOffered(kAsmOfferFpu, 0);
  AsmSettingsSummary f = merged({"-FPU 1"});
  f.fpu_channel = 0;
  f.changes.Add(kAsmGroupOther, kAsmItemFpu);
  no_fpu.ApplyChangeSet(&f);
  // "-FPU 1" is held as 2. The summary asks for 0, so a change let through would show here.
  EXPECT_EQ(no_fpu.GetFpuChannel(), 2);
}

TEST_F(AsmSummary, PreviewLeavesOutThePageSwitchesNotOffered) {
  // Values the page holds for a switch the series does not offer are not
  // the assembler's: the preview shows none of them.
  CToolOptionAsmSeries a = object("");
  // The offers are withdrawn before the merge, so the summary sees an object that has none of the
  // four.
  for (ManAsmOffer f : {kAsmOfferNoPageBreak, kAsmOfferPageLength, kAsmOfferPageWidth, kAsmOfferTabWidth})
    a.SetOffered(f, 0);
  AsmSettingsSummary s;
  s.Merge(a);
  // These values are written straight into the summary, past any setter, so only the offer flags
  // can keep them out of the preview.
  s.page_length = "72";
  s.page_width = "120";
  s.tab_width = "4";
  std::string preview = s.MakePreviewText();
  for (const char* line : {"-pl 72", "-pw 120", "-tab 4"}) EXPECT_FALSE(has_line(preview, line)) << line;
  s.no_page_break = 1;
  EXPECT_FALSE(has_line(s.MakePreviewText(), "-pl 0"));
  // With the page length alone offered, the length shows and the page
  // break does not decide it.
  s.offered[kAsmOfferPageLength] = 1;
  // The length 72 set above was held all along and shows as soon as its own offer flag is on; the
  // page break itself is still not offered.
  s.no_page_break = 0;
  EXPECT_TRUE(has_line(s.MakePreviewText(), "-pl 72"));
}

}  // namespace
