/*
 * Drives the compile-option and analysis-option dialogs, the summary and the preprocessor sheet as
 * models, without a window. The Options fixture holds the records, compiler data and environments
 * that the dialogs reach by pointer, so a test changes a dialog's values, calls its handler and
 * then looks at the fixture. Message boxes are answered from a queue, which must be filled before
 * the call that shows one.
 */
#include "analyzer/cinspect/options/comp_opt_dialog.h"
#include "analyzer/cinspect/options/analysis_opt_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/options/comp_opt_summary.h"
#include "analyzer/cinspect/options/family_defaults.h"
#include "analyzer/cinspect/options/prepro_sheet.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

namespace fs = std::filesystem;
using namespace comp_opt_ids;
using Words = std::vector<std::string>;

// Four families' records, compiler data and tool environments as an open
// project has them.
struct Options : ::testing::Test {
  Options() : dir(m513_test::unique_dir("cinspect_opt")) {
    register_resources();
    for (int f = 0; f < kFamilyCount; ++f) {
      CCompOptSettings& r = records[static_cast<size_t>(f)];
      // The record gets its defaults before the compiler data loads it; the data would otherwise
      // start from an empty record.
      r = default_settings(f, false);
      ResetToFamilyDefaults(r, f);
      data[static_cast<size_t>(f)] = std::make_unique<CCompilerData>(f);
      data[static_cast<size_t>(f)]->Load(r, dir.string(), 0);
      SetupToolEnv(envs[static_cast<size_t>(f)], f, "", "/t", false);
    }
  }
  ~Options() override { fs::remove_all(dir); }

  // Hands out pointers to the fixture's own members, so what a dialog writes shows up there.
  // project_rp is the exception: it is copied, so a test must set rp before it opens the dialog.
  CCompOptMainDlg::Host host() {
    CCompOptMainDlg::Host h;
    for (int f = 0; f < kFamilyCount; ++f) h.data[static_cast<size_t>(f)] = data[static_cast<size_t>(f)].get();
    h.records = &records;
    h.envs = &envs;
    h.version_accepted = &accepted;
    h.selected_family = &family;
    h.cpu_macro = &cpu_macro;
    h.series_text = &series;
    h.project_rp = rp;
    h.check_version = [this] { ++version_checks; };
    return h;
  }
  std::unique_ptr<CCompOptMainDlg> open(int f, int cpu_index = 0, int model = 0, int ramconst = 0) {
    auto d = std::make_unique<CCompOptMainDlg>(host(), f, cpu_index, 0, model, ramconst, rp);
    // Initialised here, so tests get a dialog whose values and combos are already filled.
    d->OnInitDialog();
    return d;
  }

  fs::path dir;
  std::array<CCompOptSettings, kFamilyCount> records;
  std::array<std::unique_ptr<CCompilerData>, kFamilyCount> data;
  ToolEnvs envs;
  int accepted = 1, family = FAMILY_513, rp = 0, version_checks = 0;
  std::string cpu_macro, series;
  ui::TestAnswers answers;
};

TEST_F(Options, SwitchingFamiliesKeepsWhatEachShowed) {
  // Two names, so that index 1 differs from the default 0 and its loss would be noticed after the
  // family changes.
  records[FAMILY_513].CpuTypeList = {"KQ51304", "KQ51254"};
  data[FAMILY_513]->MemoryModel = 2;
  auto d = open(FAMILY_513, 1, 2, 1);
  EXPECT_EQ(d->values.cpu_text, "KQ51254");
  EXPECT_TRUE(d->shown(kMemoryModel));
  d->values.family = FAMILY_742;
  d->OnSelchangeFamily();
  EXPECT_FALSE(d->shown(kMemoryModel));
  EXPECT_FALSE(d->shown(kRegisterPassing));
  EXPECT_EQ(d->title_suffix(), " - qcc742s Compiler");
  EXPECT_EQ(d->values.cpu_text, "KQ62101");
  d->values.family = FAMILY_513;
  d->OnSelchangeFamily();
  // These are the values the dialog was opened with; 742 was shown in between and must not have
  // replaced them.
  EXPECT_EQ(d->values.memory_model, 2);
  EXPECT_EQ(d->values.ramconst, 1);
  EXPECT_EQ(d->values.cpu_index, 1);
  EXPECT_EQ(d->values.cpu_text, "KQ51254");
  // The version is checked with the 513 family set, and set back.
  EXPECT_EQ(version_checks, 1);
  EXPECT_EQ(family, FAMILY_513);
  EXPECT_TRUE(d->enabled(kRegisterPassing));
}

TEST_F(Options, Ansi32DisablesItsControls) {
  auto d = open(FAMILY_ANSI32);
  EXPECT_EQ(d->combos.cpu_items, Words{"KQ62101"});
  EXPECT_EQ(d->combos.series_items, Words{"QT"});
  EXPECT_FALSE(d->enabled(kCpuType));
  EXPECT_FALSE(d->enabled(kSeries));
  for (int id : kNotForAnsi32) EXPECT_FALSE(d->enabled(id)) << id;
  EXPECT_FALSE(d->enabled(kRegisterPassing));
  EXPECT_TRUE(d->enabled(kPreproButton));
  EXPECT_TRUE(d->enabled(kRunButton));
  EXPECT_EQ(d->title_suffix(), " - ANSI");
  // Leaving ANSI32 has to enable its controls again. Register passing stays off, as it is for 318
  // too.
  d->values.family = FAMILY_318;
  d->OnSelchangeFamily();
  for (int id : kNotForAnsi32) EXPECT_TRUE(d->enabled(id)) << id;
  EXPECT_FALSE(d->enabled(kRegisterPassing));
}

TEST_F(Options, NewCpuNamesGoToTheHead) {
  // Each call opens a new dialog on the same records, so the CPU list carries over from one call
  // to the next.
  auto ok_with = [this](const std::string& cpu) {
    auto d = open(FAMILY_742);
    d->values.cpu_text = cpu;
    EXPECT_TRUE(d->OnOK());
    return d->values.cpu_index;
  };
  EXPECT_EQ(ok_with("KQ9"), 0);
  EXPECT_EQ(records[FAMILY_742].CpuTypeList, (Words{"KQ9", "KQ62101"}));
  EXPECT_EQ(ok_with("KQ8"), 0);
  // KQ8 takes the place of KQ9 rather than pushing it down, so the list stays at two names.
  EXPECT_EQ(records[FAMILY_742].CpuTypeList, (Words{"KQ8", "KQ62101"}));
  // The name is matched without regard to case: it selects the existing entry at index 1 and adds
  // nothing.
  EXPECT_EQ(ok_with("kq62101"), 1);
  EXPECT_EQ(records[FAMILY_742].CpuTypeList, (Words{"KQ8", "KQ62101"}));
}

TEST_F(Options, EmptyCpuTypeIsRefused) {
  auto d = open(FAMILY_513);
  d->values.cpu_text.clear();
  // One answer for each refusal: both OK and the run button must show message 3562 and leave the
  // dialog open.
  answers.message(ui::kOk);
  EXPECT_FALSE(d->OnOK());
  answers.message(ui::kOk);
  EXPECT_FALSE(d->OnOptionButton(kRunButton));
  EXPECT_EQ(answers.messages(), (Words{std::string(ui::text(3562)), std::string(ui::text(3562))}));
}

TEST_F(Options, OkStoresTheShownValuesOnOneLine) {
  auto d = open(FAMILY_318);
  // Mixes both kinds of line end; each must become a single blank, with no '\r' left over.
  d->values.other_options = "-a\r\n-b\n-c";
  d->values.series_index = 1;
  d->values.series_text = "RQN8FX";
  d->values.debug_info = 1;
  ASSERT_TRUE(d->OnOK());
  EXPECT_EQ(data[FAMILY_318]->OtherOptionsText, "-a -b -c");
  EXPECT_EQ(data[FAMILY_318]->DebugInfo, 1);
  // Follows from the series text "RQN8FX" for 318; any other series would give "__CPU_8L__".
  EXPECT_EQ(cpu_macro, "__CPU_8FX__");
  EXPECT_EQ(series, "RQN8FX");
}

TEST_F(Options, CommandTextOf513) {
  // Set before open, because the host and the dialog receive rp by value.
  rp = 1;
  auto d = open(FAMILY_513, 0, 2);
  d->values.memory_model = 2;
  d->values.rp = 1;
  d->working(FAMILY_513).PreproFlag = 1;
  // Changed after the dialog is open: the text is built by ToggleRunWindow, which must read the
  // macro through the host's pointer.
  cpu_macro = "__CPU_QT450__";
  d->ToggleRunWindow();
  const std::string& t = d->command_texts()[FAMILY_513];
  // Checks one unbroken stretch, so the order counts as well: include folder, macros, CPU, then
  // model 2 as "-model compact", "-rp", "-B" for PreproFlag, and the data's own switches.
  EXPECT_NE(t.find("-I/t/lib/513/include -D__COMPILER_QCC513__ -D__CPU_QT400__ -D__CPU_QT450__ -D__CPU_KQ51304__ "
                   "-cpu KQ51304 -model compact -rp -B " + data[FAMILY_513]->switch_text()),
            std::string::npos)
      << t;
}

TEST_F(Options, SummaryGroups) {
  auto d = open(FAMILY_513);
  d->ToggleRunWindow();
  CCompOptSummaryDlg s(*d);
  s.OnInitDialog();
  EXPECT_EQ(s.group_count, 5);
  EXPECT_EQ(s.options.size(), 13u);
  EXPECT_EQ(CCompOptSummaryDlg::group_options(0, FAMILY_742).size(), 10u);
  EXPECT_EQ(CCompOptSummaryDlg::group_options(0, FAMILY_318).size(), 10u);
  // The debug information is the same setting in both lists.
  d->values.debug_info = 1;
  const Words on{std::string(ui::text(3479))};
  // Finds an option's row by its text id, so the check does not depend on the position in the
  // list.
  auto value_of = [&s](int name) {
    const std::vector<int> o = s.options;
    return s.value_of(0, static_cast<int>(std::find(o.begin(), o.end(), name) - o.begin()));
  };
  EXPECT_EQ(value_of(3396), on[0]);
  // The selection stays when the family does; another family keeps two
  // groups when the window was opened for ANSI32.
  s.OnSelchangeOption(3);
  s.Refresh();
  EXPECT_EQ(s.option, 3);
  auto a = open(FAMILY_ANSI32);
  a->ToggleRunWindow();
  CCompOptSummaryDlg sa(*a);
  sa.OnInitDialog();
  EXPECT_EQ(sa.group_count, 2);
  a->values.family = FAMILY_742;
  a->OnSelchangeFamily();
  a->ToggleRunWindow();
  sa.Refresh();
  // The group count was fixed when the window opened, while the option list follows the family and
  // now has 742's 10 entries.
  EXPECT_EQ(sa.group_count, 2);
  EXPECT_EQ(sa.options.size(), 10u);
}

TEST_F(Options, PreproSheetFolders) {
  const fs::path inc = dir / "inc";
  // The folder has to exist on disk: add_folder refuses one that does not, as the
  // "/no/such/folder" step shows.
  fs::create_directories(inc);
  CCompOptSettings& r = records[FAMILY_513];
  PreproSheetModel m(r, FAMILY_513, kCompOptOpener);
  // Set before the folder page is shown, so that the case with "/t/lib/513/include/" can be
  // recognised as the standard folder.
  m.standard_folder = "/t/lib/513/include";
  m.show_folder_page();
  struct Case {
    std::string text;
    bool add;
    int notice;
  };
  // A relative path is refused without a notice, the standard folder with 3319 even with a final
  // separator, and wildcards and server paths with 3364. A final backslash and the root itself can
  // be added.
  const Case cases[] = {{"relative/inc", false, 0},         {"/t/lib/513/include/", false, 3319},
                        {"/a*b", false, 3364},              {"\\\\server\\share", false, 3364},
                        {inc.string() + "\\", true, 0},     {"/", true, 0}};
  for (const Case& c : cases) {
    m.folder_text = c.text;
    EXPECT_EQ(m.folder_buttons().add, c.add) << c.text;
    EXPECT_EQ(m.folder_buttons().notice, c.notice) << c.text;
  }
  m.folder_text = inc.string() + "/";
  EXPECT_EQ(m.add_folder(), 0);
  // The final separator is dropped on adding, which is why the same folder ending in a backslash
  // counts as listed below.
  EXPECT_EQ(m.folders, Words{inc.string()});
  m.folder_text = inc.string() + "\\";
  EXPECT_FALSE(m.folder_buttons().add);  // listed
  m.folder_text = "/no/such/folder";
  // Whether the folder exists is checked on adding; the refusal returns 3570 and leaves the list
  // at one entry.
  EXPECT_EQ(m.add_folder(), 3570);
  EXPECT_EQ(m.folders.size(), 1u);
  m.select_folder(0);
  m.remove_folder();
  // Removing the only entry leaves nothing selected, so no button that acts on a selection may
  // stay enabled.
  EXPECT_EQ(m.folder_selection, -1);
  const ListButtons b = m.folder_buttons();
  EXPECT_FALSE(b.remove || b.up || b.down);
  // Cancel: nothing reaches the record; OK: the shown page's list does.
  EXPECT_TRUE(r.IncludeList.empty());
  m.folders = {"/x"};
  m.apply();
  EXPECT_EQ(r.IncludeList, Words{"/x"});
}

TEST_F(Options, PreproSheetMacros) {
  CCompOptSettings& r = records[FAMILY_513];
  r.MacroList = {"A=1", "B"};
  PreproSheetModel m(r, FAMILY_513, kAnalysisOptOpener);
  m.show_macro_page();
  // Showing the page selects the first entry and splits it at the '='.
  EXPECT_EQ(m.macro_name, "A");
  EXPECT_EQ(m.macro_value, "1");
  EXPECT_FALSE(m.update_macro().add);  // identical to the entry
  m.macro_value = "2";
  ListButtons b = m.update_macro();
  // The name is listed but the value differs, so the entry can be replaced; it must keep its place
  // in the list.
  EXPECT_TRUE(b.add && b.replace);
  m.add_or_replace_macro();
  EXPECT_EQ(m.macros, (Words{"A=2", "B"}));
  m.macro_name = "B";
  m.macro_value = "";
  // "B" with an empty value equals the entry "B", so there is nothing to add; the selection moves
  // to that entry.
  EXPECT_FALSE(m.update_macro().add);
  EXPECT_EQ(m.macro_selection, 1);
  m.macro_value = "x";
  m.add_or_replace_macro();
  EXPECT_EQ(m.macros, (Words{"A=2", "B=x"}));
  m.macro_name = "a";
  m.macro_value = "";
  b = m.update_macro();
  // Macro names are told apart by case: "a" is new beside "A=2", so it can be added but replaces
  // nothing.
  EXPECT_TRUE(b.add && !b.replace);
  m.macro_name = "__CPU_8L__";
  // A predefined CPU macro is refused with notice 3320; the lower-case spelling below is an
  // ordinary name.
  EXPECT_EQ(m.update_macro().notice, 3320);
  EXPECT_FALSE(m.update_macro().add);
  m.macro_name = "__cpu_8l__";
  EXPECT_TRUE(m.update_macro().add);
  EXPECT_EQ(m.help_keyword(0), 3694);
  EXPECT_FALSE(m.has_comment_check());
  // The folder page was never shown: its list stays.
  r.IncludeList = {"/kept"};
  m.apply();
  EXPECT_EQ(r.IncludeList, Words{"/kept"});
  EXPECT_EQ(r.MacroList, (Words{"A=2", "B=x"}));
}

// Opens the analysis dialog on the fixture's records. The limits are held by family, 256 being
// 513's direct size. Memory model 2 and ramconst 1 are deliberately not the defaults, so a test
// can see when a family drops them.
std::unique_ptr<CCompileOptionDlg> analysis(Options& o, int f, int tavro = 1) {
  AnalysisOptValues v;
  v.family = f;
  v.tavro = tavro;
  v.inline_sentence = {3, 3, 3, 3};
  v.direct_max_size = {0, 256, 128, 0};
  v.memory_model = 2;
  v.ramconst = 1;
  auto d = std::make_unique<CCompileOptionDlg>(CCompileOptionDlg::Host{&o.records, &o.cpu_macro, &o.series}, v);
  d->OnInitDialog();
  return d;
}

TEST_F(Options, AnalysisLimitsOutOfRangeKeepTheDialogOpen) {
  using namespace analysis_ids;
  auto d = analysis(*this, FAMILY_513);
  EXPECT_EQ(d->values.direct_size_text, "256");
  struct Case {
    std::string inline_size, direct_size;
    int control;
  };
  // Each case has one bad value: 40000 is above 32767, "x" is no number, and 1001 and -1 lie
  // outside 0 to 1000. The refusal must name the control at fault.
  const Case cases[] = {{"40000", "10", kInlineSize}, {"x", "10", kInlineSize}, {"5", "1001", kDirectSize},
                        {"5", "-1", kDirectSize}};
  for (const Case& c : cases) {
    d->values.inline_size_text = c.inline_size;
    d->values.direct_size_text = c.direct_size;
    const std::optional<RangeRefusal> r = d->OnOK();
    ASSERT_TRUE(r) << c.inline_size << " " << c.direct_size;
    EXPECT_EQ(r->control, c.control);
    // A result other than nullopt means refused: a bad value also blocks a change of family, and
    // 513 stays shown.
    EXPECT_FALSE(d->OnSelchangeFamily(FAMILY_742) == std::nullopt);
    EXPECT_EQ(d->shown_family(), FAMILY_513);
  }
  // The highest values allowed, which must pass and be stored under the shown family.
  d->values.inline_size_text = "32767";
  d->values.direct_size_text = "1000";
  EXPECT_FALSE(d->OnOK());
  EXPECT_EQ(d->values.inline_sentence[FAMILY_513], 32767);
  EXPECT_EQ(d->values.direct_max_size[FAMILY_513], 1000);
}

TEST_F(Options, AnalysisFamiliesKeepTheirViews) {
  namespace a = analysis_ids;
  records[FAMILY_513].IncludeList = {"/old"};
  auto d = analysis(*this, FAMILY_742, 1);
  EXPECT_FALSE(d->shown(a::kMemoryModel));
  EXPECT_FALSE(d->enabled(a::kDirectSize));
  EXPECT_FALSE(d->enabled(a::kCandidateButton));
  ASSERT_FALSE(d->OnSelchangeFamily(FAMILY_ANSI32));
  // ANSI32 shows its own fixed values here; the 742 setting must come back as 1 when that family
  // is shown again.
  EXPECT_EQ(d->values.tavro, 0);
  EXPECT_EQ(d->values.language, 1);
  EXPECT_FALSE(d->enabled(a::kTavro));
  EXPECT_FALSE(d->enabled(a::kCpuType));
  ASSERT_FALSE(d->OnSelchangeFamily(FAMILY_742));
  EXPECT_EQ(d->values.tavro, 1);
  // A family shown first shows its first CPU, small and constants off,
  // whatever the caller handed in.
  ASSERT_FALSE(d->OnSelchangeFamily(FAMILY_513));
  EXPECT_EQ(d->values.memory_model, 0);
  EXPECT_EQ(d->values.ramconst, 0);
  EXPECT_EQ(d->values.cpu_text, "KQ51304");
  EXPECT_TRUE(d->shown(a::kMemoryModel));
  EXPECT_TRUE(d->enabled(a::kDirectSize));
  // Folders edited under two families are both kept on OK; nothing
  // reaches the records before it.
  d->working(FAMILY_513).IncludeList = {"/a513"};
  d->working(FAMILY_742).IncludeList = {"/a742"};
  EXPECT_EQ(records[FAMILY_513].IncludeList, Words{"/old"});
  // A CPU name not in the list, typed for 513, the family now shown; OK must put it at the head of
  // that family's list only.
  d->values.cpu_text = "KQ51999";
  ASSERT_FALSE(d->OnOK());
  EXPECT_EQ(records[FAMILY_513].IncludeList, Words{"/a513"});
  EXPECT_EQ(records[FAMILY_742].IncludeList, Words{"/a742"});
  EXPECT_EQ(records[FAMILY_513].CpuTypeList, (Words{"KQ51999", "KQ51304"}));
}

TEST_F(Options, AnalysisPreproButtonMakesTheFamilyMacros) {
  auto d = analysis(*this, FAMILY_513);
  d->values.series_text = "RQN16LX";
  ASSERT_TRUE(d->OnPreproButton());
  // The order is compiler, series, then CPU type, with the series macro also stored as the
  // application's CPU macro.
  EXPECT_EQ(d->working(FAMILY_513).PredefinedMacros,
            (Words{"__COMPILER_QCC513__", "__CPU_16LX__", "__CPU_KQ51304__"}));
  EXPECT_EQ(cpu_macro, "__CPU_16LX__");
  // An empty CPU type makes the button show a message and return false, hence the queued answer.
  d->values.cpu_text.clear();
  answers.message(ui::kOk);
  EXPECT_FALSE(d->OnPreproButton());
  EXPECT_EQ(std::string(CCompileOptionDlg::compiler_name(FAMILY_ANSI32)), "Qcc742s(ANSI)");
}

}  // namespace
}  // namespace cinspect
