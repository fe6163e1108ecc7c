// New, Open, Save and Save As over stand-in modules: the list each dialog
// shows, and what the chosen entry does.
#include <gtest/gtest.h>

#include "common/ui/model/dialog_registry.h"
#include "ide/main/commands/command_bodies.h"
#include "ide/main/dialogs/file_type_dialog.h"
#include "ide/main/dialogs/file_write_dialog.h"
#include "ide/main/tests/ide_fixture.h"

namespace hq_test {
namespace {

using hq::FileTypeChoice;
using hq::FileTypeDialogKind;

class FileDialogs : public Ide {
 protected:
  // The settings are in place before the start, and the log and the queued answers are cleared
  // after it, so tests count only what they cause themselves. A failed assertion here leaves this
  // helper, not the test.
  void start_with(const std::string& manager, const std::string& debugger = {}) {
    add_standard_modules();
    configure("manager", manager);
    configure("debugger", debugger);
    ASSERT_EQ(start(), 1);
    pump();
    clear_log();
    answers_->clear();
  }
  // Builds and fills a new list at each call, so the modules are asked again every time. The
  // selection is copied out because the list is gone on return.
  std::vector<std::string> texts(FileTypeDialogKind kind, const std::string& workspace = {}) {
    FileTypeChoice c(kind);
    c.Fill(app_->module_slots(), true, workspace);
    std::vector<std::string> out;
    for (const auto& e : c.entries()) out.push_back(e.text);
    selection_ = c.selection();
    return out;
  }
  bool run(unsigned id) {
    const bool taken = app_->frame()->RouteCommand(id);
    pump();
    return taken;
  }
  // A value the list never gives: it selects -1 or a valid row, so -2 means no list was filled.
  int selection_ = -2;
};

TEST_F(FileDialogs, EachListHoldsTheProgramsEntriesThenTheModulesInOrder) {
  start_with("", "file_entries=2");
  using V = std::vector<std::string>;
  EXPECT_EQ(texts(FileTypeDialogKind::kNew), (V{"Workspace/Project file", "debugger entry 0", "debugger entry 1"}));
  EXPECT_EQ(selection_, 0);
  EXPECT_EQ(texts(FileTypeDialogKind::kOpen),
            (V{"Workspace/Project file", "Load module file", "debugger entry 0", "debugger entry 1"}));
  EXPECT_EQ(selection_, 0);
  EXPECT_EQ(texts(FileTypeDialogKind::kSave), (V{"debugger entry 0", "debugger entry 1"})) << "no workspace";
  // The second filling for Save, which is why the manager's log below holds kind 2 twice. The
  // manager adds nothing here but is still asked.
  EXPECT_EQ(texts(FileTypeDialogKind::kSave, "/w/a.wsp"),
            (V{"Workspace/Project file", "debugger entry 0", "debugger entry 1"}));
  EXPECT_EQ(selection_, 0);
  EXPECT_EQ(texts(FileTypeDialogKind::kSaveAs), (V{"debugger entry 0", "debugger entry 1"}));
  // Every module was asked with the dialog's kind.
  EXPECT_EQ(log_of("manager AddMenuItem"), (V{"manager AddMenuItem(0, ptr)", "manager AddMenuItem(1, ptr)",
                                               "manager AddMenuItem(2, ptr)", "manager AddMenuItem(2, ptr)",
                                               "manager AddMenuItem(3, ptr)"}));
}

TEST_F(FileDialogs, NewWithoutModuleEntriesMakesAWorkspaceOnOk) {
  start_with("UviManCreateNewProject=1");
  EXPECT_EQ(texts(FileTypeDialogKind::kNew), std::vector<std::string>{"Workspace/Project file"});
  // Both commands open the same New dialog, so each needs its own queued answer.
  for (unsigned id : {33000u, 33001u}) {
    answers_->modal(1310, ui::kOk);
    EXPECT_TRUE(run(id));
  }
  EXPECT_EQ(log_of("manager UviManCreateNewProject").size(), 2u);
  answers_->modal(1310, ui::kCancel);
  EXPECT_TRUE(run(33001));
  EXPECT_EQ(log_of("manager UviManCreateNewProject").size(), 2u) << "Cancel does nothing";
}

TEST_F(FileDialogs, OpenDispatchesByTheChosenEntry) {
  // pick is a row of the Open list: 0 the workspace, 1 the load module, 2 the first module entry.
  // recent is the number of recent sources expected afterwards.
  struct Case {
    int pick;
    const char* debugger;
    const char* expect_log;  // the call the choice makes
    size_t recent;
  };
  // The last two cases differ only in what the module's entry returns: 1 puts the active file
  // among the recent sources, 0 leaves them empty.
  for (const Case& c : {Case{0, "", "manager UviManOpenProject", 0},
                        Case{1, "UxDebCheckDebug=1", "debugger UxDebFileLoadObject", 0},
                        Case{2, "file_entries=1;FileEntry=1", "debugger FileEntry(0)", 1},
                        Case{2, "file_entries=1;FileEntry=0", "debugger FileEntry(0)", 0}}) {
    SCOPED_TRACE(c.debugger);
    start_with("project=/w/a.prj", c.debugger);
    configure("common", "active_file=/src/main.c");
    app_->recent_sources().clear();
    // A double click on the case's entry, as the view reports it.
    ui::register_dialog<ui::NoModel, FileTypeChoice>("COpenFileTypeDlg", [&](ui::NoModel*, FileTypeChoice& ch) {
      // The view has to make the choice itself. When a registered view answers, RunFileTypeDialog
      // passes the button on and does not call Accept.
      ch.DoubleClick(c.pick);
      return static_cast<int>(ui::kOk);
    });
    EXPECT_TRUE(run(33007));
    // The view refers to this round's case, so it must be gone before the next round.
    ui::unregister_dialog("COpenFileTypeDlg");
    EXPECT_EQ(log_of(c.expect_log).size(), 1u);
    EXPECT_TRUE(answers_->messages().empty()) << "with a workspace and a session nothing is asked";
    EXPECT_EQ(app_->recent_sources().size(), c.recent);
    if (c.recent) {
      EXPECT_EQ(app_->recent_sources().back(), "/src/main.c");
    }
    // The application is taken down completely, so start_with can start it again with the next
    // case's settings.
    close_and_exit();
    app_.reset();
  }
}

TEST_F(FileDialogs, SaveOffersTheWorkspaceOnlyWhenOneIsOpen) {
  start_with("workspace=/w/a.wsp;UviManSaveWorkspace=1");
  // No view is registered here, so the runner's modal answers. Its OK accepts row 0, which Fill
  // selected and which is the workspace because one is open.
  answers_->modal(1312, ui::kOk);
  EXPECT_TRUE(run(33013));
  EXPECT_EQ(log_of("manager UviManSaveWorkspace").size(), 1u);
  // Save As has no entry of its own: OK on an empty list does nothing.
  answers_->modal(1313, ui::kOk);
  EXPECT_TRUE(run(33017));
  EXPECT_TRUE(unanswered_.empty());
}

TEST_F(FileDialogs, ADoubleClickIsTheSelectionAndOk) {
  start_with("", "file_entries=2");
  FileTypeChoice c(FileTypeDialogKind::kOpen);
  c.Fill(app_->module_slots(), true, {});
  // Filling has already selected row 0, but a selection becomes the choice only through Accept.
  EXPECT_EQ(c.chosen(), hq::kNoChoice);
  c.DoubleClick(1);
  // Row 1 yields its item data, 2, not its row number.
  EXPECT_EQ(c.chosen(), hq::kLoadModuleEntry);
  // Row 3 comes after the two own entries and debugger entry 0, so it is debugger entry 1.
  c.DoubleClick(3);
  ASSERT_NE(c.chosen_call(), nullptr);
  EXPECT_EQ(c.chosen_call()(), 0);
  EXPECT_EQ(log_of("debugger FileEntry"), std::vector<std::string>{"debugger FileEntry(1)"});
  // Nothing selected: no choice.
  c.select(-1);
  // Accepting without a selection also wipes the earlier choice.
  c.Accept();
  EXPECT_EQ(c.chosen(), hq::kNoChoice);
}

TEST_F(FileDialogs, TheSaveChooserTakesItsNameAndHelpContext) {
  hq::CFileWriteDlg none(0, ".TXT", "text file(*.txt)|*.txt|", "/tmp/MERIDAX_SYS.txt");
  EXPECT_EQ(none.help_context, 0u);
  // Only the dot goes; the letters keep their case.
  EXPECT_EQ(none.default_extension, "TXT");
  EXPECT_TRUE(none.overwrite_prompt);
  hq::CFileWriteDlg some(5, "txt", "", "x.txt");
  EXPECT_EQ(some.help_context, 0x20005u);
  // No file stands for Cancel. The same chooser is then run a second time and takes a path.
  answers_->file(std::nullopt);
  EXPECT_FALSE(some.Run());
  answers_->file("/tmp/out.txt");
  EXPECT_EQ(some.Run().value_or(""), "/tmp/out.txt");
}

}  // namespace
}  // namespace hq_test
