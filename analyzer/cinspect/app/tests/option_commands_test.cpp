/*
 * Runs the two options dialogs and the compiler tool bar against an application with settings for
 * every compiler family, and checks what reaches the project, the compiler data objects and the
 * tool environments. A command owns its dialog: a test calls OnInitDialog, edits the dialog's
 * values, calls the handler that reads them, and ends with finish or cancel on the command. The
 * bar works on the same application fields but takes the chosen index as an argument.
 * OptionCommand prepares that shared state and counts the calls that close the direct views or
 * refresh the tree.
 */
#include "analyzer/cinspect/app/option_commands.h"

#include "analyzer/cinspect/app/combo_toolbar.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "analyzer/cinspect/app/application.h"
#include "analyzer/cinspect/app/main_frame.h"
#include "analyzer/cinspect/app/project_io.h"
#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/app/tests/test_store.h"
#include "analyzer/cinspect/options/family_defaults.h"
#include "analyzer/cinspect/app/ids.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "platform/nocase.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

namespace fs = std::filesystem;

struct OptionCommand : ::testing::Test {
  OptionCommand() : dir(m513_test::unique_dir("cinspect_optcmd")), app(s.store.get()), frame(app, false) {
    register_resources();
    app.project_open = true;
    app.project_folder = dir.string();
    app.tool_root = "/no/tool/root";
    // Each family's slot in the project is filled through the reference r before Load takes it,
    // since the compiler data object gets its values from there.
    for (int f = 0; f < kFamilyCount; ++f) {
      CCompOptSettings& r = app.project.options[static_cast<size_t>(f)];
      r = default_settings(f, false);
      ResetToFamilyDefaults(r, f);
      app.compilers[static_cast<size_t>(f)] = std::make_unique<CCompilerData>(f);
      app.compilers[static_cast<size_t>(f)]->Load(r, dir.string(), 0);
    }
    // This has to run before the pop_back below, which needs a list with at least one entry.
    app.setup_tool_envs();
    // A tool environment without a language entry gets one.
    app.tool_envs[FAMILY_318].entries.pop_back();
    frame.close_direct_views = [this] { ++direct_closed; };
    frame.refresh_project_tree = [this] { ++tree_refreshed; };
  }
  // The body runs before the members are destroyed, so the folder goes while the application and
  // frame still exist.
  ~OptionCommand() override { fs::remove_all(dir); }
  fs::path dir;
  ScratchStore s;
  CInspectApp app;
  CMainFrame frame;
  ui::TestAnswers answers;
  int direct_closed = 0, tree_refreshed = 0;
};

// The dialog is confirmed untouched. The project counts as modified all the same, but the family
// is still 318, so the direct views stay open. The frame's options_dialog flag is set while the
// dialog is up and cleared by the end of the block.
TEST_F(OptionCommand, OkWithoutAChangeStillMarksTheProjectModified) {
  app.project.family = FAMILY_318;
  {
    CompileOptionsCommand c(app, frame);
    c.dialog().OnInitDialog();
    EXPECT_TRUE(frame.options_dialog);
    ASSERT_TRUE(c.dialog().OnOK());
    c.finish();
  }
  EXPECT_FALSE(frame.options_dialog);
  EXPECT_TRUE(app.project.modified);
  EXPECT_EQ(direct_closed, 0);
}

TEST_F(OptionCommand, OkForTheFamily742ClosesTheDirectViewsAndSetsTheLanguage) {
  app.project.family = FAMILY_513;
  answers.message(ui::kOk);  // no 513 compiler here: the version check says so
  CompileOptionsCommand c(app, frame);
  CCompOptMainDlg& d = c.dialog();
  d.OnInitDialog();
  d.values.family = FAMILY_742;
  // The handler takes no argument and reads the new family from values, so that field must be set
  // first. The language is chosen after the switch.
  d.OnSelchangeFamily();
  d.values.language = 1;
  ASSERT_TRUE(d.OnOK());
  c.finish();
  EXPECT_EQ(app.project.family, FAMILY_742);
  EXPECT_EQ(direct_closed, 1);
  EXPECT_TRUE(app.english_messages);
  // Exactly one language entry must be left in each environment. For the 318 one, whose last entry
  // the fixture removed, it has to be added; where an entry for the other language exists, it has
  // to be replaced and not joined by a second.
  for (const CompilerToolEnv& e : app.tool_envs) {
    EXPECT_EQ(std::count(e.entries.begin(), e.entries.end(), "LUMLANG=ASCII"), 1);
    EXPECT_EQ(std::count(e.entries.begin(), e.entries.end(), "LUMLANG=SJIS"), 0);
  }
  EXPECT_EQ(app.project.options[FAMILY_742].PredefinedMacros,
            (std::vector<std::string>{"__COMPILER_QCC742__", "__CPU_QT__", "__CPU_KQ62101__"}));
  EXPECT_GE(tree_refreshed, 1);
}

// Both data files are written first, so the disk holds the values from before the edits. The 513
// level is raised by one and goes into its data object on the switch to 742; the debug setting is
// changed there before switching back. Cancel must undo both, although only the 513 page is
// showing by then.
TEST_F(OptionCommand, CancelUndoesTheDialogsEditsOfEveryFamily) {
  ASSERT_TRUE(app.compilers[FAMILY_742]->WriteDataFile());
  ASSERT_TRUE(app.compilers[FAMILY_513]->WriteDataFile());
  const int level = app.compilers[FAMILY_513]->OptimizeLevel;
  app.project.family = FAMILY_513;
  {
    answers.message(ui::kOk);
    CompileOptionsCommand c(app, frame);
    CCompOptMainDlg& d = c.dialog();
    d.OnInitDialog();
    d.values.opt_level = level + 1;
    d.values.family = FAMILY_742;
    d.OnSelchangeFamily();  // the 513 values go into its data object
    d.values.debug_info = 1;
    d.values.family = FAMILY_513;
    // Coming back to 513 repeats the version check, which needs an answer of its own besides the
    // one queued for opening the dialog.
    answers.message(ui::kOk);
    d.OnSelchangeFamily();
    EXPECT_EQ(app.compilers[FAMILY_513]->OptimizeLevel, level + 1);
    c.cancel();
  }
  EXPECT_EQ(app.compilers[FAMILY_513]->OptimizeLevel, level);
  EXPECT_EQ(app.compilers[FAMILY_742]->DebugInfo, 0);
  EXPECT_FALSE(app.project.modified);
}

// The chip family chosen in either options dialog is the project's: its
// file names it after a save, and it is read back with its sub-kind.
TEST_F(OptionCommand, TheChosenChipFamilyIsSavedWithTheProject) {
  const std::string path = (dir / "chip.anp").string();
  app.project.project_file = path;
  app.project.family = FAMILY_513;
  {
    AnalysisOptionsCommand c(app, frame);
    CCompileOptionDlg& d = c.dialog();
    d.OnInitDialog();
    d.values.series_index = 4;
    d.values.series_text = "RQN16LX";
    // In this dialog a false result goes with an accepted OK, unlike CCompOptMainDlg::OnOK, which
    // returns true: the chip is in the project afterwards.
    ASSERT_FALSE(d.OnOK());
    c.finish();
  }
  EXPECT_EQ(app.project.options[FAMILY_513].Chip, "RQN16LX");
  // A chip chosen for a family the dialog then left stays chosen.
  {
    AnalysisOptionsCommand c(app, frame);
    CCompileOptionDlg& d = c.dialog();
    d.OnInitDialog();
    d.values.series_index = 5;
    d.values.series_text = "RQN16FX";
    // Leaving for 742 and coming back must show index 5 again. Then index 3 is chosen, the dialog
    // moves on to 318 and is confirmed there, and the 513 slot must hold RQN16F, not the earlier
    // RQN16FX.
    ASSERT_FALSE(d.OnSelchangeFamily(FAMILY_742));
    ASSERT_FALSE(d.OnSelchangeFamily(FAMILY_513));
    EXPECT_EQ(d.values.series_index, 5);
    d.values.series_index = 3;
    d.values.series_text = "RQN16F";
    ASSERT_FALSE(d.OnSelchangeFamily(FAMILY_318));
    ASSERT_FALSE(d.OnOK());
    c.finish();
  }
  EXPECT_EQ(app.project.options[FAMILY_513].Chip, "RQN16F");
  EXPECT_EQ(app.project.options[FAMILY_513].SeriesIndex, 3);
  // The next dialog opens on the project's family, so this makes it edit the 318 slot.
  app.project.family = FAMILY_318;
  {
    answers.message(ui::kOk);
    CompileOptionsCommand c(app, frame);
    CCompOptMainDlg& d = c.dialog();
    d.OnInitDialog();
    d.values.series_index = 1;
    d.values.series_text = "RQN8FX";
    ASSERT_TRUE(d.OnOK());
    c.finish();
  }
  EXPECT_EQ(app.project.options[FAMILY_318].Chip, "RQN8FX");
  ASSERT_TRUE(save_project_file(path, app.project));
  // Reading into a fresh project shows that the values come from the file. The list index returns
  // as the sub-kind: 3 for 513 and 1 for 318.
  CAnaProject back;
  ProjectFiles files;
  const ProjectReadResult r = read_project_file(path, back, files, {});
  ASSERT_EQ(r.answer, 1);
  EXPECT_EQ(back.options[FAMILY_513].Chip, "RQN16F");
  EXPECT_EQ(back.options[FAMILY_513].ChipSubKind, 3);
  EXPECT_EQ(back.options[FAMILY_318].Chip, "RQN8FX");
  EXPECT_EQ(back.options[FAMILY_318].ChipSubKind, 1);
}

TEST_F(OptionCommand, TheCompilerBarsMessageLanguageReachesEveryFamily) {
  CComboToolBar bar(app, frame);
  bar.OnCreate();
  EXPECT_TRUE(bar.language_enabled);
  // Index 1 stands for English messages and 0 for Japanese. Each change replaces the entry in
  // every environment, so the count stays at 1 however often the choice changes.
  bar.OnSelchangeLanguage(1);
  EXPECT_TRUE(app.english_messages);
  for (const CompilerToolEnv& e : app.tool_envs) {
    EXPECT_EQ(std::count(e.entries.begin(), e.entries.end(), "LUMLANG=ASCII"), 1);
    EXPECT_EQ(std::count(e.entries.begin(), e.entries.end(), "LUMLANG=SJIS"), 0);
  }
  bar.OnSelchangeLanguage(0);
  for (const CompilerToolEnv& e : app.tool_envs) EXPECT_EQ(std::count(e.entries.begin(), e.entries.end(), "LUMLANG=SJIS"), 1);
  // An English system started with English messages keeps them.
  app.english_messages = true;
  app.japanese_system = false;
  CComboToolBar english(app, frame);
  english.OnCreate();
  EXPECT_FALSE(english.language_enabled);
  EXPECT_EQ(english.language, 1);
}

// Each entry of the view list reads as the name of the view a finished
// analysis opens for it, in both interfaces; a stored project keeps its
// view (0 the call graph, 1 the call tree).
TEST_F(OptionCommand, ViewListEntriesNameTheViewTheyOpen) {
  EXPECT_EQ(DefaultViewCommand(0), ids::kCallGraphView);
  EXPECT_EQ(DefaultViewCommand(1), ids::kCallTreeView);
  // An index past the two entries falls back to the call graph.
  EXPECT_EQ(DefaultViewCommand(2), ids::kCallGraphView);
  const std::span<const ViewListEntry> entries = ViewListEntries();
  ASSERT_EQ(entries.size(), 2u);
  // The interface language is shared by the whole process, so it is remembered here and put back
  // after the loop.
  const ui::Language before = ui::language();
  for (ui::Language lang : {ui::Language::kEnglish, ui::Language::kJapanese}) {
    ui::set_language(lang);
    for (size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i].command, DefaultViewCommand(static_cast<int>(i)));
      const std::string entry(ui::text(entries[i].text));
      const std::string view = ui::tip_of(ui::text(entries[i].command));
      EXPECT_TRUE(plat::equal_nocase(entry, view)) << "entry " << i << " reads " << entry << " and opens " << view;
    }
  }
  ui::set_language(before);
}

// The list is enabled just for a 513 project with an accepted compiler version and no compile run.
// OnUpdate works this out anew from the application's fields. A wrong family or version also
// clears the project's flag, while a compile run only disables the list.
TEST_F(OptionCommand, RegisterPassingOnlyFor513WithAnAcceptedCompiler) {
  app.project.family = FAMILY_513;
  app.version_accepted = 1;
  app.project.rp = 1;
  CComboToolBar bar(app, frame);
  bar.OnCreate();
  EXPECT_TRUE(bar.rp_enabled);
  EXPECT_EQ(bar.rp, 1);
  // A compile run disables the list but keeps the flag of a 513 project.
  app.compile_running = 1;
  bar.OnUpdate();
  EXPECT_FALSE(bar.rp_enabled);
  EXPECT_EQ(app.project.rp, 1);
  app.compile_running = 0;
  // Another family: disabled and the flag reset.
  app.project.family = FAMILY_742;
  bar.OnUpdate();
  EXPECT_FALSE(bar.rp_enabled);
  EXPECT_EQ(app.project.rp, 0);
  EXPECT_EQ(bar.rp, 0);
  app.project.family = FAMILY_513;
  app.version_accepted = 0;
  // The flag was cleared above and changing the family back does not restore it, so it is set
  // again to show that a version not accepted clears it too.
  app.project.rp = 1;
  bar.OnUpdate();
  EXPECT_EQ(app.project.rp, 0);
  // The view list marks the project modified.
  app.version_accepted = 1;
  bar.OnUpdate();
  bar.OnSelchangeRp(1);
  EXPECT_EQ(app.project.rp, 1);
  // One refresh in the whole test: of all the updates and the selection, only one asked for it.
  EXPECT_EQ(tree_refreshed, 1);
  bar.OnSelchangeView(1);
  EXPECT_EQ(app.project.default_view, 1);
  EXPECT_TRUE(app.project.modified);
  EXPECT_FALSE(CComboToolBar::shows_menu(true));
  EXPECT_TRUE(CComboToolBar::shows_menu(false));
}

}  // namespace
}  // namespace cinspect
