// The debugger's file choosers without their view: what a host's chooser
// is given and hands back, the extras' checks, and the folders the kinds
// remember.
#include <gtest/gtest.h>

#include <filesystem>

#include "debugger/core/dialogs/files/file_dialog.h"
#include "debugger/core/dialogs/files/file_runners.h"
#include "debugger/core/dialogs/files/file_templates.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/menu_availability.h"
#include "debugger/windows/dialogs/tests/fixture.h"

namespace {

namespace fs = std::filesystem;
using Choosers = fixture::DialogsFixture;

// The same dialog is set up twice, with the simulator's bits in the menu word and without them.
// Without them the debug-information check is forced on and locked, so the user cannot ask for the
// binary.
TEST_F(Choosers, WithoutTheBinaryLoadOnlyTheDebugInformationLoads) {
  CFileLoadAbsDlg offered;
  offered.OnInitDialog();
  EXPECT_EQ(offered.controls.text[kCheckDebugInfoOnly], "0");
  EXPECT_FALSE(offered.controls.disabled.count(kCheckDebugInfoOnly));
  EXPECT_TRUE(offered.controls.is_shown(kCheckAutomaticMap)) << "the simulator maps memory itself";
  EXPECT_FALSE(offered.controls.is_shown(kCheckOnDemand));
  // This call takes the bits off and the second one puts them back, because the word outlives the
  // dialog. The dialog reads it in OnInitDialog, so the checks after the restore still see the
  // refused state.
  menu_word_change(35203, 0, kMenuSimulator | kMenuSimulatorStopped);
  CFileLoadAbsDlg refused;
  refused.OnInitDialog();
  menu_word_change(35203, kMenuSimulator | kMenuSimulatorStopped, 0);
  EXPECT_EQ(refused.controls.text[kCheckDebugInfoOnly], "1");
  EXPECT_TRUE(refused.controls.disabled.count(kCheckDebugInfoOnly));
}

TEST_F(Choosers, TheTraceFramesCanOnlyBeNarrowed) {
  CFileSaveTrcDlg d;
  // The frames set before OnInitDialog are the limits, here 100 to 200. 90 lies below them, 210
  // above them, and 180 to 150 is reversed; only 120 to 180 fits.
  d.start_frame.SetInt(100);
  d.end_frame.SetInt(200);
  d.OnInitDialog();
  struct Case {
    const char *first, *last;
    bool taken;
  } cases[] = {{"90", "150", false}, {"120", "210", false}, {"180", "150", false}, {"120", "180", true}};
  for (const Case& c : cases) {
    // Cleared for each case so that an earlier refusal's 006 cannot satisfy a later one.
    host_.boxes.clear();
    host_.lines.clear();
    d.controls.text[kFrameStartEdit] = c.first;
    d.controls.text[kFrameEndEdit] = c.last;
    EXPECT_EQ(d.OnFileNameOK("/tmp/t.log"), c.taken) << c.first << ".." << c.last;
    if (!c.taken) {
      EXPECT_NE(shown().find("006"), std::string::npos) << shown();
    }
  }
  // Only the accepted case writes the frames back. Had 90 to 150 been taken, the last case would
  // have failed against the narrower limits.
  EXPECT_EQ(d.start_frame.GetInt(), 120u);
  EXPECT_EQ(d.end_frame.GetInt(), 180u);
}

TEST_F(Choosers, TheLoadModuleChooserHandsItsOptionsToTheHostAndBack) {
  host_.chosen = {dir_ + "prog.abs"};
  std::string path;
  // 9 is no state of a check, so the values read below must have been written by the chooser.
  int debug_only = 9, automatic = 9, on_demand = 9;
  EXPECT_EQ(DebChooseLoadModuleFile(path, debug_only, automatic, on_demand), 0);
  ASSERT_EQ(host_.choosers.size(), 1u);
  EXPECT_EQ(host_.choosers[0].file_kind, 3);
  EXPECT_EQ(host_.choosers[0].default_extension, "ABS");
  EXPECT_EQ(host_.choosers[0].help_id, 2105u);
  // The order is debug information only, automatic map, on demand, the same as that of the
  // arguments handed back.
  EXPECT_EQ(host_.choosers[0].checks, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(path, dir_ + "prog.abs");
  EXPECT_EQ(debug_only, 0);
  EXPECT_EQ(automatic, 1);
  EXPECT_EQ(on_demand, 0);
  EXPECT_EQ(core_->setup().initial_dir(DialogDir::kAbsolute), dir_);
}

TEST_F(Choosers, AGoneFolderOpensTheChooserInTheCurrentDirectoryAndTheNewOneIsKept) {
  ide_->project_dir = dir_;
  fs::create_directories(dir_ + "bin");
  // This folder is never created, so the chooser has to fall back to dir_, which is the project's
  // folder here.
  core_->setup().set_initial_dir(DialogDir::kBinary, dir_ + "deleted/");
  host_.chosen = {dir_ + "bin/image.bin"};
  // The host hands the extra field back as text; the runner turns it into the start address
  // 0xE000.
  host_.chosen_fields = {"H'E000"};
  std::string path;
  deb_addr start{};
  EXPECT_EQ(DebChooseLoadBinaryFile(path, start), 0);
  ASSERT_EQ(host_.choosers.size(), 1u);
  EXPECT_EQ(host_.choosers[0].directory, dir_);
  EXPECT_EQ(start.address, 0xE000u);
  EXPECT_EQ(core_->setup().initial_dir(DialogDir::kBinary), dir_ + "bin/");
}

TEST_F(Choosers, ACancelledSourceChooserGivesNothingAndKeepsItsFolder) {
  core_->setup().set_initial_dir(DialogDir::kSource, dir_);
  // The old text must be cleared. Cancel also returns 0 here, so a caller learns of it only from
  // the empty path.
  std::string path = "stale";
  EXPECT_EQ(DebChooseSourceFile(path), 0);
  EXPECT_EQ(path, "");
  EXPECT_EQ(core_->setup().initial_dir(DialogDir::kSource), dir_);
  // The log choosers answer -1 on Cancel; a trace save without frames is
  // a log chooser of the trace's filter.
  EXPECT_EQ(DebChooseFileOfKind11(path), -1);
  int32_t first = 1, last = 2;
  EXPECT_EQ(DebChooseTraceSaveFile(path, first, last), -1);
  EXPECT_EQ(host_.choosers.back().default_extension, "LOG");
  EXPECT_EQ(first, 1);
}

TEST_F(Choosers, LocatingAFileListsOnlyFilesOfItsNameAndAnswersItsFolder) {
  fs::create_directories(dir_ + "src");
  host_.chosen = {dir_ + "src/main.c"};
  std::string path = "main.c";
  EXPECT_EQ(DebResolvePath(path), 0);
  ASSERT_EQ(host_.choosers.size(), 1u);
  // The name stands twice, once as the text shown and once as the pattern, which leaves only files
  // of that name in the list.
  EXPECT_EQ(host_.choosers[0].filter, "main.c|main.c|");
  EXPECT_EQ(host_.choosers[0].help_id, 2106u);
  // The argument goes in as a file name and comes out as the folder, with its closing slash.
  EXPECT_EQ(path, dir_ + "src/");
  EXPECT_EQ(core_->setup().initial_dir(DialogDir::kRefer), dir_ + "src/");
  // A cancelled folder choice leaves the folder used last.
  path = "Folder";
  EXPECT_EQ(DebChooseFolder(path), 0);
  EXPECT_EQ(path, "");
  EXPECT_EQ(core_->setup().initial_dir(DialogDir::kRefer), dir_ + "src/");
}

TEST_F(Choosers, ABadAddressOfTheHostsChooserEndsTheChoiceWithItsMessage) {
  host_.chosen = {dir_ + "out.bin"};
  // The first field is a valid start and the second an unknown symbol, so it is the end address
  // that fails.
  host_.chosen_fields = {"H'E000", "no_such_symbol"};
  std::string path;
  deb_addr start{};
  uint32_t end = 0;
  // A refused address also returns 0 and empties the path, so the result alone does not tell
  // success from failure.
  EXPECT_EQ(DebChooseSaveBinaryFile(path, start, end), 0);
  EXPECT_EQ(path, "");
  EXPECT_EQ(err_count(), 0) << "its message was shown";
  EXPECT_FALSE(shown().empty());
}

}  // namespace
