// The compiler page over several objects: what the merged view shows,
// its preview, and what applying it writes into each object, which the
// built compiler must then take.
#include <gtest/gtest.h>

#include <functional>

#include "ide/manager/options/series_options.h"
#include "ide/manager/options/summary/cpl_summary.h"
#include "ide/manager/tests/tool_run_fixture.h"

namespace {

using CplSummary = ToolRunTest;

// An object of the series loaded from the default entry and more; with
// bare, from the entry alone.
CToolOptionCplSeries object(const std::string& entry, bool bare = false) {
  // The defaults go first and the entry after them, so the entry has the last word: "-w 2" is read
  // as "-O 0 -model SMALL -w 1 -g -Xdof -w 2" and the level ends as 2.
  CToolOptionCplSeries c;
  std::string text = (bare ? std::string() : ManGetCpuSeries().GetDefaultToolOptions(0) + " ") + entry, other;
  // EXPECT and not ASSERT, since a function that returns a value can't use ASSERT; a failed load
  // is reported with its entry and the object is still returned.
  EXPECT_EQ(c.LoadOptions(text, other, 1, kManMemberC, nullptr), 1) << entry;
  return c;
}

// The address lists are not the series' own: an object that takes them.
CToolOptionCplSeries addressed(const std::string& entry) {
  CToolOptionCplSeries c = object(entry);
  // Support is turned on after the load, so the address list has been read by then; the tests
  // below rely on the load having kept it.
  c.SetSupported(kCplSupAddress, 1);
  return c;
}

// Each object lives only for its own Merge call, so the summary is all that is left to look at;
// tests that also apply changes build their objects separately.
CplSettingsSummary merged(std::initializer_list<std::pair<const char*, bool>> entries) {
  CplSettingsSummary s;
  for (const auto& [e, bare] : entries) s.Merge(object(e, bare));
  return s;
}

// Matches a whole line only. The newline put in front lets the first line match, and the closing
// "\r\n" keeps "-O 2" from being found in "-O 21" or "-O 2 -g".
bool has_line(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\r\n") != std::string::npos;
}
// A plain substring search, which suits the negative checks: the absence of "UNROLL" rules out
// NOUNROLL as well.
bool mentions(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

TEST_F(CplSummary, MergedView) {
  // With nothing merged the text is empty; a merged object without any model, as in a case below,
  // still gets a model line.
  EXPECT_EQ(CplSettingsSummary().MakePreviewText(), "");
  const struct {
    const char* name;
    std::vector<std::pair<const char*, bool>> entries;
    std::function<void(const CplSettingsSummary&)> check;
  } cases[] = {
      {"unroll and no unroll", {{"-O 2 -K UNROLL", false}, {"-O 2 -K NOUNROLL", false}},
       [](const CplSettingsSummary& s) {
         // One object says on and the other off, so the keyword is neither 1 nor 0, and the
         // preview leaves it out while the shared level stays.
         EXPECT_EQ(s.keywords[kCplKwUnroll], kManMixedFlag);
         EXPECT_FALSE(mentions(s.MakePreviewText(), "UNROLL"));
         EXPECT_TRUE(has_line(s.MakePreviewText(), "-O 2"));
       }},
      {"two without a model", {{"-w 1", true}, {"-w 1", true}},
       [](const CplSettingsSummary& s) {
         // Bare entries skip the defaults and their "-model SMALL", so the model stays 0, which
         // the preview still writes as SMALL.
         EXPECT_EQ(s.model, 0);
         EXPECT_TRUE(has_line(s.MakePreviewText(), "-model SMALL"));
       }},
      {"models differing", {{"-model LARGE", false}, {"-model SMALL", false}},
       [](const CplSettingsSummary& s) {
         EXPECT_EQ(s.model, kManMixedNumber);
         EXPECT_FALSE(mentions(s.MakePreviewText(), "-model"));
       }},
      {"warning levels shared", {{"-w 2", false}, {"-w 2", false}},
       [](const CplSettingsSummary& s) { EXPECT_TRUE(has_line(s.MakePreviewText(), "-w 2")); }},
      {"one name, two values", {{"-D X=1", false}, {"-D X=2", false}},
       [](const CplSettingsSummary& s) {
         // The value is part of what identifies a definition: X=1 and X=2 stay two items, each
         // partial because only one of the two objects holds it.
         EXPECT_EQ(s.defines, (std::vector<AsmMacroItem>{{"X", "1", kAsmMacroDefined | kAsmMacroPartial},
                                                         {"X", "2", kAsmMacroDefined | kAsmMacroPartial}}));
         EXPECT_FALSE(mentions(s.MakePreviewText(), "-D X"));
       }},
      {"defined and undefined, only defined", {{"-D X -U X", false}, {"-D X", false}},
       [](const CplSettingsSummary& s) {
         EXPECT_EQ(s.defines, (std::vector<AsmMacroItem>{{"X", "", kAsmMacroMixed}}));
         // The space before X catches both "-D X" and "-U X" but not the default "-Xdof", where a
         // dash precedes the letter.
         EXPECT_FALSE(mentions(s.MakePreviewText(), " X"));
       }},
      {"shared definition and undefinition", {{"-D Y=3 -U Z", false}, {"-D Y=3 -U Z", false}},
       [](const CplSettingsSummary& s) {
         EXPECT_TRUE(has_line(s.MakePreviewText(), "-D Y=3"));
         EXPECT_TRUE(has_line(s.MakePreviewText(), "-U Z"));
       }},
      {"include folders in other case", {{"-I \"inc\"", false}, {"-I \"Inc\"", false}},
       [](const CplSettingsSummary& s) { EXPECT_TRUE(s.includes.empty()); }},
      {"speed and level 4", {{"-O 4 -K SPEED", false}, {"-O 4 -K SPEED", false}},
       [](const CplSettingsSummary& s) {
         // One level number stands for the pair: "-O 4" with "-K SPEED" is held as 5, and the
         // preview has to split it into two lines again.
         EXPECT_EQ(s.optimize_level, 5);
         EXPECT_TRUE(has_line(s.MakePreviewText(), "-O 4"));
         EXPECT_TRUE(has_line(s.MakePreviewText(), "-K SPEED"));
       }},
      {"x names in one only", {{"-O 2 -x a,b", false}, {"-O 2 -x b", false}},
       [](const CplSettingsSummary& s) {
         // The second field tells whether all objects have the name: a is in the first only and
         // gets 0, b is in both and gets 1, so only b is previewed.
         EXPECT_EQ(s.x_items, (std::vector<CplXItem>{{"a", 0}, {"b", 1}}));
         EXPECT_TRUE(has_line(s.MakePreviewText(), "-x b"));
       }},
  };
  for (const auto& c : cases) {
    CplSettingsSummary s;
    for (const auto& [e, bare] : c.entries) s.Merge(object(e, bare));
    // Set after the merging, so a failed load is reported by the entry text alone and a failed
    // check by the case name.
    SCOPED_TRACE(c.name);
    c.check(s);
  }
  // Long code in both, long data in one: the code choice is shared, the
  // pair writes nothing.
  CplSettingsSummary a;
  // Without a list LONGADDRESS covers code and data. The second object keeps code long and makes
  // data short, so code agrees at 1 and data is mixed.
  a.Merge(addressed("-K LONGADDRESS"));
  a.Merge(addressed("-K SHORTADDRESS=DATA -K LONGADDRESS=CODE"));
  EXPECT_EQ(a.code_long, 1);
  EXPECT_EQ(a.data_long, kManMixedNumber);
  EXPECT_FALSE(mentions(a.MakePreviewText(), "ADDRESS"));
  CplSettingsSummary both;
  both.Merge(addressed("-K LONGADDRESS"));
  EXPECT_TRUE(has_line(both.MakePreviewText(), "-K LONGADDRESS"));
  // The page's chip and the information file reach the preview; no chip,
  // no cpu line.
  CplSettingsSummary s = merged({{"", false}});
  // Only this object has other options; merged with the first one's empty text they differ, and
  // the summary shows an empty string.
  CToolOptionCplSeries with_other = object("");
  with_other.SetOtherOptions("-K NOALIAS");
  s.Merge(with_other);
  EXPECT_EQ(s.other_options, "");
  EXPECT_FALSE(mentions(s.MakePreviewText(), "-cpu"));
  s.chip = "KQ51242";
  EXPECT_TRUE(has_line(s.MakePreviewText(), "-cpu KQ51242"));
}

// Of two objects whose settings differ, the user changes an item of one
// group and one of another; each object then holds those two and, of
// everything else, exactly what it held, and the compiler takes it.
TEST_F(CplSummary, ApplyingTwoChanges) {
  // The two entries disagree on warning level, LEVEL, optimization and, through the default SMALL,
  // the model, so a merged value that leaked into an object would change its text.
  const char* const a_entry = "-w 2 -D LEVEL=1 -U GONE -O 2 -K UNROLL -x weighted_sum -model MEDIUM -K LONGADDRESS";
  const char* const b_entry = "-w 4 -D LEVEL=2 -D FLAG -I \"/b inc\" -O 1 -K VANTOS -INF LIST";
  // change edits the summary as the page would, and expect makes the same edit directly on one
  // object, which gives the text to compare with.
  const struct {
    const char* what;
    std::function<void(CplSettingsSummary&)> change;
    std::function<void(CToolOptionCpl&)> expect;
  } rows[] = {
      {"V and the model",
       [](CplSettingsSummary& s) {
         // A value and its mark belong together: the new value is stored in the summary, then the
         // item's bit is added under its group.
         s.switches[kCplSwV] = 1;
         s.changes.Add(kCplGroupGeneral, 0x1);
         s.model = 3;
         s.changes.Add(kCplGroupTarget, kCplItemModel);
       },
       [](CToolOptionCpl& o) {
         o.SetSwitchV(1);
         o.SetModel(3);
       }},
      {"a definition and the include folders",
       [](CplSettingsSummary& s) {
         s.AddDefineChange({"NEW", "7", kAsmMacroDefined}, kAsmMacroSet);
         // The list replaces the one in each object and is not added to it: the second object's
         // "/b inc" is gone afterwards and both hold just "/common".
         s.includes = {"/common"};
         s.changes.Add(kCplGroupIncludes, kCplItemIncludeList);
       },
       [](CToolOptionCpl& o) {
         auto d = o.GetDefineList();
         d.push_back("NEW=7");
         o.SetDefineList(d);
         o.SetIncludeList({"/common"});
       }},
      {"other options emptied and char signed",
       [](CplSettingsSummary& s) {
         // The merged text is already empty here, because only one object has other options. The
         // mark alone tells a text the user emptied from one that merely differs.
         s.other_options = "";
         s.changes.Add(kCplGroupGeneral, kCplItemOther);
         s.keywords[kCplKwSchar] = 1;
         s.changes.Add(kCplGroupLanguage, 0x8);
       },
       [](CToolOptionCpl& o) {
         o.SetOtherOptions("");
         o.SetKeyword(kCplKwSchar, 1);
       }},
      {"list information off and an x name",
       [](CplSettingsSummary& s) {
         s.keywords[kCplKwListInfo] = 0;
         s.changes.Add(kCplGroupGeneral, 0x10);
         s.AddXChange("filter_step", kCplXAdd);
       },
       [](CToolOptionCpl& o) {
         o.SetKeyword(kCplKwListInfo, 0);
         // The name is appended to each object's own list: the first keeps weighted_sum in front
         // of it, the second starts a list with it.
         auto x = o.GetXList();
         x.push_back("filter_step");
         o.SetXList(x);
       }},
      {"mixed values touched but left mixed",
       [](CplSettingsSummary& s) {
         // Marked without a new value, these items are still mixed, as with levels 2 and 4, and
         // applying them must leave each object its own setting.
         s.changes.Add(kCplGroupGeneral, kCplItemWLevel);
         s.changes.Add(kCplGroupOptimize, kCplItemOptimize);
         s.changes.Add(kCplGroupOptimize, kCplItemDataLong);
         s.changes.Add(kCplGroupTuning, 0x1);
       },
       [](CToolOptionCpl&) {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    CToolOptionCplSeries a = object(a_entry), b = object(b_entry);
    // Has to precede both the merge and the copy below, so that the summary and the expected
    // object know of these options.
    a.SetOtherOptions("-K NOALIAS");
    CplSettingsSummary s;
    s.Merge(a);
    s.Merge(b);
    row.change(s);
    // Copied before anything is applied: the copies keep the original settings and receive only
    // the expected edit.
    CToolOptionCplSeries want_a(a), want_b(b);
    row.expect(want_a);
    row.expect(want_b);
    a.ApplyChangeSet(&s);
    b.ApplyChangeSet(&s);
    // The whole texts are compared, so an option changed by mistake shows up as well as a missing
    // edit.
    EXPECT_EQ(a.RenderOptions(1, 0, 0), want_a.RenderOptions(1, 0, 0));
    EXPECT_EQ(b.RenderOptions(1, 0, 0), want_b.RenderOptions(1, 0, 0));
    for (CToolOptionCpl* o : {static_cast<CToolOptionCpl*>(&a), static_cast<CToolOptionCpl*>(&b)}) {
      const std::string text = o->RenderOptions(0, 0, 0);
      EXPECT_FALSE(mentions(text, "*****"));
      EXPECT_FALSE(mentions(text, " -2"));
      remove_outputs();
      const Run r = build(*o, proj + "/filter.c", "filter", o->GetProjectLevel());
      EXPECT_EQ(r.code, 0) << text << "\n" << r.said;
      EXPECT_FALSE(mentions(r.said, "***")) << r.said;
    }
  }
}

TEST_F(CplSummary, ChangesOneObjectTakesDifferently) {
  // Code long on: mode 1 gives both long; a list of no mode is emptied.
  const struct {
    // The expected modes read as two parts, data long counting 1 and code long 2: long data alone
    // is 1, long code alone 2, both 3. Turning code off in LONGADDRESS thus goes from 3 to 1.
    const char* entry;
    int code_long;
    int mode;
  } modes[] = {{"-K SHORTADDRESS=CODE -K LONGADDRESS=DATA", 1, 3},
               {"-K SHORTADDRESS", 1, 2},
               {"-K LONGADDRESS", 0, 1},
               {"-K SHORTADDRESS=FAR", 1, -1}};
  for (const auto& m : modes) {
    CToolOptionCplSeries o = addressed(m.entry);
    CplSettingsSummary s;
    s.Merge(o);
    s.code_long = m.code_long;
    // Only the code item is marked, so the data half must come from the object's own list, even
    // though the summary holds a value for it too.
    s.changes.Add(kCplGroupOptimize, kCplItemCodeLong);
    o.ApplyChangeSet(&s);
    EXPECT_EQ(o.GetAddressMode(), m.mode) << m.entry;
    if (m.mode < 0) {
      EXPECT_TRUE(o.GetAddressList().empty()) << m.entry;
    }
  }
  // A delete takes a definition only with the value shown.
  CToolOptionCplSeries one = object("-D X=1"), two = object("-D X=2");
  CplSettingsSummary s = merged({{"-D X=1", false}, {"-D X=2", false}});
  // The item carries the value 1, so the object with X=1 loses its definition and the one with X=2
  // keeps it, though the names are equal.
  s.AddDefineChange({"X", "1", kAsmMacroDefined | kAsmMacroPartial}, kAsmMacroDelete);
  one.ApplyChangeSet(&s);
  two.ApplyChangeSet(&s);
  EXPECT_TRUE(one.GetDefineList().empty());
  EXPECT_EQ(two.GetDefineList(), std::vector<std::string>{"X=2"});
  // -x edits withdrawn: nothing applies, and a name given to every object
  // is back to being in some only.
  CplSettingsSummary x = merged({{"-O 2 -x a,b", false}, {"-O 2 -x b", false}});
  // Item 0 is "a", which only the first object had; this edit gives it to every object, so its
  // present field goes from 0 to 1.
  x.AddXChange({}, kCplXExisting, 0);
  EXPECT_EQ(x.x_items[0].present, 1);
  x.AddXChange("c", kCplXAdd);
  x.UndoXChanges();
  EXPECT_EQ(x.x_items[0].present, 0);
  CToolOptionCplSeries xo = object("-O 2 -x b");
  // Both the edit of "a" and the added "c" were undone, so the object keeps exactly its "b".
  xo.ApplyChangeSet(&x);
  EXPECT_EQ(xo.GetXList(), std::vector<std::string>{"b"});
  // Removing a name from the one that has it.
  x.AddXChange("b", kCplXRemove);
  // The summary stays usable after the undo: a new removal is recorded in it and reaches the
  // object.
  xo.ApplyChangeSet(&x);
  EXPECT_TRUE(xo.GetXList().empty());
}

}  // namespace
