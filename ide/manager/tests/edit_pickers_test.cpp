// The pickers of the manager's folder and file fields over the edit-field
// model, with a host that answers the pickers and records what it was
// asked.
#include "ide/manager/projectwindow/dialogs/edit_pickers.h"

#include <gtest/gtest.h>

#include <optional>

#include "ide/manager/build/tool_run.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/store/save_as.h"
#include "ide/manager/tests/manager_fixture.h"

namespace {

// An empty answer plays the user cancelling: the call returns 0 and leaves the caller's string or
// list untouched, while a set answer is copied out with 1. Each call is recorded before that
// choice, so a cancelled picker still adds to titles or requests and shifts the index of the next
// one.
class PickingHost : public RecordingHost {
 public:
  int browse_for_folder(const std::string& title, std::string& folder) override {
    titles.push_back(title);
    if (!folder_answer) return 0;
    folder = *folder_answer;
    return 1;
  }
  int file_dialog(const ManFileDialogRequest& request, std::vector<std::string>& paths) override {
    requests.push_back(request);
    if (!file_answer) return 0;
    paths = {*file_answer};
    return 1;
  }
  std::optional<std::string> folder_answer, file_answer;
  std::vector<std::string> titles;
  std::vector<ManFileDialogRequest> requests;
};

class EditPickersTest : public ManagerTest {
 protected:
  PickingHost picker;  // installed over the fixture's host for the test
};

// The separators depend on what is left outside the selection: a semicolon goes in front when text
// remains before it and behind when text remains after it. A semicolon already standing there is
// not counted, so a caret at 3 in "/a;/b" leaves "/a;" and "/b", inserts ";/new;" and gives
// "/a;;/new;/b".
TEST_F(EditPickersTest, FolderIntoAList) {
  picker.folder_answer = "/new";
  const struct {
    const char* name;
    const char* text;
    size_t start, end;
    bool select_all;
    const char* inserted;
    const char* after;
  } cases[] = {
      {"empty field", "", 0, 0, false, "/new", "/new"},
      {"caret at the end", "/a;/b", 5, 5, false, ";/new", "/a;/b;/new"},
      {"caret at the start", "/a;/b", 0, 0, false, "/new;", "/new;/a;/b"},
      {"caret inside", "/a;/b", 3, 3, false, ";/new;", "/a;;/new;/b"},
      {"everything selected", "/a;/b", 0, 5, false, "/new", "/new"},
      {"select all asked", "/a;/b", 2, 2, true, "/new", "/new"},
      {"inner selection", "/a;/b;/c", 3, 5, false, ";/new;", "/a;;/new;;/c"},
      {"selection from the start", "/a;/b", 0, 2, false, "/new;", "/new;;/b"},
      {"selection to the end", "/a;/b", 3, 5, false, ";/new", "/a;;/new"},
  };
  for (const auto& c : cases) {
    ManEditField edit{c.text, c.start, c.end};
    // The return value is the inserted text with its semicolons, not the bare folder the host
    // answered.
    EXPECT_EQ(ManInsertFolderIntoEdit(&edit, c.select_all), c.inserted) << c.name;
    EXPECT_EQ(edit.text, c.after) << c.name;
    // The inserted text is selected.
    EXPECT_EQ(edit.text.substr(edit.start, edit.end - edit.start), c.inserted) << c.name;
    EXPECT_TRUE(edit.focused) << c.name;
  }
  EXPECT_EQ(picker.titles.front(), "Select a folder.");
  // Cancelled: nothing changes.
  picker.folder_answer.reset();
  // Select all is asked for on purpose: had the selection been widened before the picker answered,
  // start would be 0 afterwards instead of 1.
  ManEditField edit{"/a", 1, 1};
  EXPECT_EQ(ManInsertFolderIntoEdit(&edit, true), "");
  EXPECT_EQ(edit.text, "/a");
  EXPECT_EQ(edit.start, 1u);
  EXPECT_FALSE(edit.focused);
}

// The number 2 passed to the picker is the index into the stored folders, so slot 2 has to be
// written before the call for the dialog to start there.
TEST_F(EditPickersTest, FileWithTheFolderOfItsPurpose) {
  ManCommonDlgDirs dirs;
  dirs[2] = "/remembered/";
  ASSERT_EQ(ManWriteCommonDlgDirs(dirs), 1);
  picker.file_answer = "/chosen/dir/opt.txt";
  ManEditField edit{"old"};
  EXPECT_EQ(ManPickFileIntoEdit("Text(*.txt)|*.txt||", 2, "Pick", &edit, ""), "/chosen/dir/opt.txt");
  EXPECT_EQ(edit.text, "/chosen/dir/opt.txt");
  ASSERT_EQ(picker.requests.size(), 1u);
  EXPECT_EQ(picker.requests[0].request.initial, "/remembered/");
  EXPECT_EQ(picker.requests[0].request.title, "Pick");
  EXPECT_FALSE(picker.requests[0].request.save);
  // The choice is stored as its folder with the closing slash, without the file name. Reading dirs
  // again also makes it the reference for the two comparisons of the whole table below.
  ManReadCommonDlgDirs(dirs);
  EXPECT_EQ(dirs[2], "/chosen/dir/");
  // A folder given wins; purpose 13 remembers nothing.
  picker.file_answer = "/other/x.txt";
  // Without a field the path is only returned.
  EXPECT_EQ(ManPickFileIntoEdit("", kManPickForgetFolder, "", nullptr, "/given/"), "/other/x.txt");
  EXPECT_EQ(picker.requests[1].request.initial, "/given/");
  ManCommonDlgDirs after;
  ManReadCommonDlgDirs(after);
  EXPECT_EQ(after, dirs);
  // Cancelled: the field and the folders stay.
  picker.file_answer.reset();
  EXPECT_EQ(ManPickFileIntoEdit("", 2, "", &edit, ""), "");
  EXPECT_EQ(edit.text, "/chosen/dir/opt.txt");
  ManReadCommonDlgDirs(after);
  EXPECT_EQ(after, dirs);
}

// Each handler casts the request's untyped data to the type belonging to the dialog being asked,
// so a handler has to be installed for the right call.
TEST_F(EditPickersTest, ParametersAndProperties) {
  picker.answer_modal([](const ManModalRequest& r) {
    EXPECT_EQ(r.template_id, kManAddParameterDialogId);
    auto* d = static_cast<ManAddParameterDialog*>(r.data);
    EXPECT_EQ(d->command_text, "tool -x");
    d->add_option = "-y";
    return kManAnswerOk;
  });
  std::string parameters = "-old";
  EXPECT_EQ(ManAskAdditionalParameters(parameters, "tool -x"), kManAnswerOk);
  // The answer replaces the old parameters; it is not appended to "-old".
  EXPECT_EQ(parameters, "-y");
  picker.answer_modal([](const ManModalRequest& r) {
    // Text is typed and then cancelled, which shows that the dialog edits a copy and the caller's
    // string is written only on OK.
    static_cast<ManAddParameterDialog*>(r.data)->add_option = "typed";
    return kManAnswerCancel;
  });
  EXPECT_EQ(ManAskAdditionalParameters(parameters, "tool"), kManAnswerCancel);
  EXPECT_EQ(parameters, "-y");
  picker.answer_modal([](const ManModalRequest& r) {
    EXPECT_EQ(r.template_id, kManFilePropertiesSheet);
    EXPECT_EQ(static_cast<ManFilePropertiesRequest*>(r.data)->title, "File properties");
    return kManAnswerOk;
  });
  EXPECT_EQ(ManShowFileProperties(nullptr, 0), kManAnswerOk);
}

}  // namespace
