/*
 * Checks the external editor dialog through its model: which controls are enabled, what OK asks,
 * how rows are added, changed and removed, and what Help requests. A dialog takes a copy of its
 * state from the settings given to it, the tests alter its selection, switch and fields, and
 * result() turns the rows back into settings. The checks return a message or control id, with 0
 * for nothing to say. Calls that show a message need an answer queued in ui::TestAnswers first.
 */
#include "common/srcgui/editor/ext_editor_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/ui/model/answers.h"
#include "common/ui/model/help.h"
#include "common/ui/model/resources.h"
#include "tests/scratch.h"

namespace {

namespace id = srcgui::ext_editor_ids;

// Two rows with the second, "ed", chosen. /bin/true serves as a program that exists, so the path
// check lets both through.
srcgui::CExtEditorSettings two() {
  srcgui::CExtEditorSettings s;
  s.AddEntry("vi", "/bin/true", "", "+%l %f");
  s.AddEntry("ed", "/bin/true", "/tmp", "");
  s.use = 1;
  s.selected = 1;
  return s;
}

TEST(ExtEditorDialog, EnableRuleFollowsTheSwitchSelectionAndFields) {
  srcgui::CExtEditorDlg d(srcgui::kAnalyserExtEditor, two());
  EXPECT_EQ(d.selected, 1);
  EXPECT_EQ(d.fields.dir, "/tmp");
  auto e = d.enabled();
  EXPECT_TRUE(e.change && e.remove && e.add);
  // Add needs a path; with the switch off, even the list goes dead.
  d.fields.path.clear();
  EXPECT_FALSE(d.enabled().add);
  d.use = false;
  e = d.enabled();
  EXPECT_FALSE(e.list || e.edits || e.add || e.change || e.remove);
}

TEST(ExtEditorDialog, OkAsksAboutEditedFieldsAndAMissingChoice) {
  srcgui::CExtEditorDlg d(srcgui::kAnalyserExtEditor, two());
  EXPECT_EQ(d.ok_question(), 0);
  d.fields.name = "ED";  // case alone is no edit
  EXPECT_EQ(d.ok_question(), 0);
  d.fields.command_line = "%f";
  EXPECT_EQ(d.ok_question(), id::kFieldsDiffer);
  // A missing choice comes before differing fields: the command line still differs here, but
  // kNoneChosen is returned.
  d.selected = -1;
  EXPECT_EQ(d.ok_question(), id::kNoneChosen);
  // With the switch off nothing is asked, though both faults are still there.
  d.use = false;
  EXPECT_EQ(d.ok_question(), 0);
}

TEST(ExtEditorDialog, OkWarnsOrAsksAndNamesTheFieldThatKeepsTheFocus) {
  ui::TestAnswers answers;
  srcgui::CExtEditorDlg d(srcgui::kAnalyserExtEditor, two());
  EXPECT_EQ(d.confirm_ok(), 0);
  d.fields.command_line = "%f";
  answers.message(ui::kYes);
  EXPECT_EQ(d.confirm_ok(), 0);
  answers.message(ui::kNo);
  answers.message(ui::kOk);
  // No leads on to a warning, and the focus then belongs to the name field. With no row chosen it
  // belongs to the list.
  EXPECT_EQ(d.confirm_ok(), id::kName);
  d.selected = -1;
  answers.message(ui::kOk);
  EXPECT_EQ(d.confirm_ok(), id::kList);
  // One message for Yes, two for No and its warning, one for the missing choice.
  EXPECT_EQ(answers.messages().size(), 4u);
  EXPECT_EQ(answers.pending(), 0u);
}

TEST(ExtEditorDialog, AddChangeDeleteKeepTheRowsAndTheChoice) {
  srcgui::CExtEditorDlg d(srcgui::kAnalyserExtEditor, two());
  // "VI" clashes with the row "vi": names are compared without case, and a refused add leaves the
  // two rows as they were.
  d.fields = {"VI", "/bin/true", "", ""};
  EXPECT_EQ(d.add(), (srcgui::FieldRefusal{id::kNameUsed, "VI"}));
  EXPECT_EQ(d.rows.size(), 2u);
  d.fields.name = "nano";
  EXPECT_EQ(d.add().message, 0);
  EXPECT_EQ(d.selected, 2);
  d.remove();
  EXPECT_EQ(d.selected, 1);  // the last went: the one before it
  d.fields.command_line = "-x";
  // A command line without %f is refused, so the file to open is always named.
  EXPECT_EQ(d.change().message, id::kNoFile);
  const srcgui::CExtEditorSettings s = d.result(two());
  EXPECT_EQ(s.Num(), 2);
  EXPECT_EQ(s.selected, 1);
}

TEST(ExtEditorDialog, EditorsWhoseProgramWentAreDroppedAndNamedBeforeTheDialog) {
  ui::TestAnswers answers;
  srcgui::CExtEditorSettings s = two();
  // Both programs exist, so nothing is dropped and no message is shown.
  EXPECT_TRUE(srcgui::drop_and_tell_missing_editors(srcgui::kAnalyserExtEditor, s).empty());
  EXPECT_TRUE(answers.messages().empty());
  s.AddEntry("gone", "/nonexistent/editor", "", "");
  answers.message(ui::kOk);
  EXPECT_EQ(srcgui::drop_and_tell_missing_editors(srcgui::kAnalyserExtEditor, s).size(), 1u);
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_EQ(answers.messages()[0], std::string(ui::text(id::kRemoved)) + "gone\n");
  EXPECT_EQ(s.Num(), 2);
}

// The analyser's Help: the topics of its keyword, and the notice while the
// help file is not there.
TEST(ExtEditorDialog, HelpAsksTheTopicsOfTheAnalysersKeyword) {
  // The keyword alone: the analyser's other strings are other tests' to
  // register in this program.
  static constexpr ui::StringEntry kKeyword[] = {{id::kHelpKeyword, "external editor", nullptr}};
  ui::register_strings(kKeyword);
  ui::TestAnswers answers;
  const std::filesystem::path dir = m513_test::unique_dir("ext_editor_help");
  const std::string file = (dir / "CINSPECTE.HLP").string();
  srcgui::CExtEditorDlg d(srcgui::kAnalyserExtEditor, two());
  // For the first call only, made before the file exists. The second finds the file and needs no
  // answer.
  answers.message(ui::kOk);
  EXPECT_FALSE(d.help(file));
  EXPECT_EQ(answers.messages(), std::vector<std::string>{ui::no_help_notice(file)});
  std::ofstream(file) << "help";
  EXPECT_TRUE(d.help(file));
  const ui::HelpRequest& r = ui::last_help_request();
  EXPECT_EQ(r.kind, ui::HelpRequest::Kind::kKeyword);
  EXPECT_EQ(r.file, file);
  EXPECT_EQ(r.keyword, "external editor");
  std::filesystem::remove_all(dir);
}

}  // namespace
