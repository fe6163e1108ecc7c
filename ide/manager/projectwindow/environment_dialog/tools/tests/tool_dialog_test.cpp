// The user-tool dialog over the builder's list in the scratch profile:
// the checks of Set in their order (titles, macros, the program along
// PATH, the run folder), replacing by title, and the list left alone
// until OK.
#include "ide/manager/projectwindow/environment_dialog/tools/tool_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/tool_entry.h"
#include "ide/manager/profile/profile.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/tests/manager_fixture.h"
#include "ide/manager/util/paths.h"

namespace {

namespace ids = man_tool_ids;

// Each test seeds the scratch store, opens a dialog on the settings built from it and drives the
// dialog's handlers directly. The fake host records the message boxes and gives back the queued
// answers.
class ToolDialogTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    // A program file that exists, so a test that fills it in gets no question about a missing
    // program and sees just the boxes it is after.
    program = write("bin/tool");
  }
  // Tools as the store keeps them, count given apart, then the settings.
  void store(const std::vector<ManToolRecord>& tools, int count = -1, const std::string& file_data = {}) {
    const std::string section = ManToolListSection(-1);
    for (size_t i = 0; i < tools.size(); ++i) {
      ManToolEntry e;
      e.SetFrom(tools[i]);
      e.SetFileData(file_data);
      ManToolWriteEntry(ManToolEntrySection(section, static_cast<int>(i)), e);
    }
    // A negative count stands for the number of records. Passing 5 with two records gives a store
    // that promises more tools than it holds.
    ManAppProfileWriteCount(section, count >= 0 ? count : static_cast<int32_t>(tools.size()));
    // The settings come last because they load the entries and the count written above; created
    // earlier, they would not show them.
    ManCreateSettings();
  }
  CManGuiTool open() {
    CManGuiTool d;
    d.OnInitDialog();
    return d;
  }
  // Goes through OnFieldChanged as typing does, so the length limits, the modified flag and the
  // button states all take effect. A folder or option left out empties its field.
  static void fill(CManGuiTool& d, const std::string& title, const std::string& exe, const std::string& option = {},
                   const std::string& folder = {}) {
    d.OnFieldChanged(ids::kTitle, title);
    d.OnFieldChanged(ids::kProgram, exe);
    d.OnFieldChanged(ids::kOption, option);
    d.OnFieldChanged(ids::kDirectory, folder);
  }
  std::vector<std::string> builder_titles() {
    std::vector<std::string> out;
    CManBuilder& b = ManGetSettings()->builder();
    // GetNextTool moves pos on itself, and a pos of zero ends the walk, which also covers an empty
    // list.
    for (size_t pos = b.GetFirstToolPos(); pos;) out.push_back(b.GetNextTool(pos)->GetTitle());
    return out;
  }
  std::string program;
};

TEST_F(ToolDialogTest, SetChecksInOrder) {
  store({});
  // Every row names the boxes expected, so it also shows where validate() stops. The first row has
  // no title and the program x, yet only the title's box appears: the program is never looked up.
  const struct {
    std::string title, exe, option, folder;
    std::vector<int> answers;
    bool accepted;
    std::vector<std::string> codes;
  } cases[] = {
      {"", "x", "", "", {}, false, {"E4741W"}},
      {"t", "", "", "", {}, false, {"E4742W"}},
      {"t", "P", "%q", "", {}, false, {"E4761W"}},                     // no placeholder at all
      {"t", "P", "-n %l", "", {}, false, {"E4744W"}},                  // a placeholder tools do not know
      {"t", "P", "%f %(OBJPATH)", "%f", {}, false, {"E4744W"}},          // a file name is no folder
      {"t", "P", "%f -o %(OBJPATH)", "", {}, true, {}},
      {"t", "P", "", "run", {}, false, {"E4120W"}},                    // relative
      {"t", "P", "", "%x/run", {}, true, {}},                          // macros: no test of the folder
      {"t", "P", "", "/home/u/run", {kManAnswerNo}, true, {"E4749W"}},  // missing, not made
      {"t", "/no/such/program", "", "", {kManAnswerNo}, false, {"E4740W"}},
      {"t", "/no/such/program", "", "", {kManAnswerYes}, true, {"E4740W"}},
  };
  for (const auto& c : cases) {
    // A fresh dialog for every row: the title t comes back in most of them, and an entry accepted
    // earlier would otherwise bring up the question about replacing it.
    CManGuiTool d = open();
    // Forgets the boxes of the rows before, since box_codes() is compared as a whole.
    host.clear();
    for (int a : c.answers) host.answer(a);
    fill(d, c.title, c.exe == "P" ? program : c.exe, c.option, c.folder);
    d.OnSet();
    EXPECT_EQ(d.entries.size(), c.accepted ? 1u : 0u) << c.option << " " << c.folder;
    EXPECT_EQ(host.box_codes(), c.codes) << c.option << " " << c.folder;
    // Holds for refused rows too, because set_entry() clears the flag whatever validate() returns.
    EXPECT_FALSE(d.modified);
  }
  // The row that answered No was accepted with its folder still missing, so No means "keep the
  // tool, make nothing".
  EXPECT_FALSE(std::filesystem::exists("/home/u/run"));
}

TEST_F(ToolDialogTest, AMissingRunFolderIsMadeOnYes) {
  store({});
  CManGuiTool d = open();
  // An absolute path without macros, the kind for which validate() goes on to ManCheckRunDirectory
  // and its question.
  const std::string folder = dir + "made/run";
  fill(d, "t", program, "", folder);
  host.answer(kManAnswerYes);
  d.OnSet();
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4749W"});
  ASSERT_EQ(d.entries.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(ToolDialogTest, AProgramFoundAlongThePathIsTakenWithoutAQuestion) {
  store({});
  write("c/found");
  // The search uses the PATH held in the settings. The file lies in the last of the three folders,
  // so a search that stopped at the first would miss it.
  ManGetSettings()->SetEnvVar({"PATH", dir + "a:" + dir + "b:" + dir + "c"});
  EXPECT_EQ(ManFindToolProgram("found"), 1);
  EXPECT_EQ(ManFindToolProgram("missing"), 0);
  EXPECT_EQ(ManFindToolProgram(dir + "a/found"), 0) << "a path is not looked for along PATH";
  CManGuiTool d = open();
  fill(d, "t", "found");
  d.OnSet();
  EXPECT_TRUE(host.boxes.empty());
  ASSERT_EQ(d.entries.size(), 1u);
  EXPECT_EQ(d.entries[0].program, "found");  // kept as typed: the run finds it again
}

TEST_F(ToolDialogTest, ATitleOfAnotherCaseReplacesOnYesAndKeepsTheExtraOptions) {
  store({{"Grep", program, "-n", "extra", "", 1, 0, 0}});
  CManGuiTool d = open();
  fill(d, "GREP", program, "-c");
  host.answer(kManAnswerYes);
  d.OnSet();
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4750W"});
  ASSERT_EQ(d.entries.size(), 1u);
  EXPECT_EQ(d.titles(), std::vector<std::string>{"GREP"});
  EXPECT_EQ(d.entries[0].option, "-c");
  // The dialog has no field for the extra options. They survive because set_entry() leaves
  // add_option alone when it replaces an entry.
  EXPECT_EQ(d.entries[0].add_option, "extra");
  // No entry was selected, so the box was still clear from OnInitDialog, and Set copies the box as
  // it stands over the stored value.
  EXPECT_FALSE(d.entries[0].use_output);
  // A new title on a selected entry adds one; the old stays.
  d.OnSelect(0);
  EXPECT_EQ(d.option, "-c");
  d.OnFieldChanged(ids::kTitle, "Grep2");
  d.OnSet();
  EXPECT_EQ(d.titles(), (std::vector<std::string>{"GREP", "Grep2"}));
  // The selection moves to the entry just added, at index 1, and does not stay on the one whose
  // fields were edited.
  EXPECT_EQ(d.sel, 1);
}

TEST_F(ToolDialogTest, DeleteSelectsTheSameIndexOrTheNewLast) {
  store({{"a", program, "", "", ""}, {"b", program, "", "", ""}, {"c", program, "", "", ""}});
  CManGuiTool d = open();
  // Selecting b gives index 1. Deleting it moves c into index 1, which stays selected. Deleting c
  // leaves one entry, so the index drops to 0, and deleting a leaves none and gives -1.
  d.OnSelect(1);
  d.OnDelete();
  EXPECT_EQ(d.titles(), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(d.title, "c");
  d.OnDelete();
  EXPECT_EQ(d.sel, 0);
  EXPECT_EQ(d.title, "a");
  d.OnDelete();
  EXPECT_EQ(d.sel, -1);
  EXPECT_FALSE(d.delete_enabled);
}

TEST_F(ToolDialogTest, WithThirtyTwoToolsSetIsGreyAndOkDropsThePendingFields) {
  std::vector<ManToolRecord> tools;
  // Exactly kManToolMaxEntries tools, the first size at which update_controls() turns Set off
  // although title and program are filled.
  for (int i = 0; i < 32; ++i) tools.push_back({"t" + std::to_string(i), program, "", "", ""});
  store(tools);
  CManGuiTool d = open();
  fill(d, "new", program);
  EXPECT_FALSE(d.set_enabled);
  // No answer is queued: with Set grey, OK closes without asking about the fields typed in.
  EXPECT_TRUE(d.OnOK());
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(ToolDialogTest, PendingFieldsAtOk) {
  store({});
  CManGuiTool d = open();
  fill(d, "t", program);
  // Cancel at the question keeps the dialog open with the fields still pending, which is why the
  // second OnOK asks again. Yes then sets them as an entry and closes.
  host.answer(kManAnswerCancel);
  EXPECT_FALSE(d.OnOK());
  host.answer(kManAnswerYes);
  EXPECT_TRUE(d.OnOK());
  EXPECT_EQ(d.titles(), std::vector<std::string>{"t"});
}

TEST_F(ToolDialogTest, AToolThatCameInDisabledLeavesEnabledWithoutItsFileData) {
  store({{"t", program, "%f", "more", "", 1, 1, 1}}, -1, "line\r\n");
  // Makes sure the flag really came in from the store; without this the check after Apply could
  // pass on a tool that was never disabled.
  ASSERT_EQ(ManGetSettings()->builder().GetToolList()->front()->GetDisable(), 1);
  CManGuiTool d = open();
  d.Apply();
  // Fetched after Apply, which clears the builder's list and fills it with new entries.
  const ManToolEntry& e = *ManGetSettings()->builder().GetToolList()->front();
  EXPECT_EQ(e.GetDisable(), 0);
  EXPECT_EQ(e.GetFileData(), "");
  EXPECT_EQ(e.GetAddOption(), "more");
  EXPECT_EQ(e.GetUseOutput(), 1);
  EXPECT_EQ(e.GetAddOptDialog(), 1);
}

TEST_F(ToolDialogTest, ACountAboveTheEntriesOpensWithWhatCanBeReadAndIsRewrittenOnlyOnOk) {
  const std::string section = ManToolListSection(-1);
  store({{"a", program, "", "", ""}, {"b", program, "", "", ""}}, 5);
  // The handler runs while ManRunToolDialog waits. The dialog behind r.data is a local of that
  // function, so the pointer is good only inside the handler.
  host.answer_modal([](const ManModalRequest& r) {
    EXPECT_EQ(static_cast<CManGuiTool*>(r.data)->titles(), (std::vector<std::string>{"a", "b"}));
    return kManAnswerCancel;
  });
  EXPECT_EQ(ManRunToolDialog(), kManAnswerCancel);
  // The settings are let go before the count is read, so whatever they write on the way out is
  // part of the check: 5 must survive a Cancel.
  ManDeleteSettings();
  EXPECT_EQ(ManAppProfileGetCount(section), 5);
  ManCreateSettings();
  host.answer_modal([](const ManModalRequest&) { return kManAnswerOk; });
  EXPECT_EQ(ManRunToolDialog(), kManAnswerOk);
  EXPECT_EQ(builder_titles(), (std::vector<std::string>{"a", "b"}));
  ManDeleteSettings();
  EXPECT_EQ(ManAppProfileGetCount(section), 2);
}

TEST_F(ToolDialogTest, AStoredToolWithoutAProgramIsShownAndKeptByOk) {
  // The entry bare has a title and an option but no program. validate() would refuse such fields,
  // but it looks at the edit fields and not at entries already listed.
  store({{"a", program, "", "", ""}, {"bare", "", "-x", "", ""}}, 4);
  CManGuiTool d = open();
  EXPECT_EQ(d.titles(), (std::vector<std::string>{"a", "bare"}));
  EXPECT_TRUE(d.OnOK());
  EXPECT_EQ(builder_titles(), (std::vector<std::string>{"a", "bare"}));
  EXPECT_EQ(ManGetSettings()->builder().GetToolList()->back()->GetOption(), "-x");
}

}  // namespace
