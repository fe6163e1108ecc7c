// A user tool or customize-build command run: what a disabled entry or
// one without a program does, the additional parameters joined as typed,
// a cancelled dialog, a second interactive run refused, and the temporary
// file of a program started on its own kept until that program ended.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "ide/manager/build/tool_run.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/macros.h"
#include "ide/manager/profile/tool_entry.h"
#include "ide/manager/util/command_text.h"

namespace {

namespace fs = std::filesystem;

// Commands are recorded instead of run, and code is handed back as their exit code, so a test can
// compare the exact text and choose the result.
class RunHost : public RecordingHost {
 public:
  int exec_command(const std::string& command, int) override {
    commands.push_back(command);
    return code;
  }
  std::vector<std::string> commands;
  int code = 0;
};

class ToolRunTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ManCreateSettings();
    // Temporary files go to a folder of the test's own, so an empty folder proves that none was
    // made or left behind. The settings must be created before this variable can be set.
    ManGetSettings()->SetEnvVar({"TMP", mkdir("tmp")});
  }
  // With use_output 1 the command goes through the host's exec_command. With 0 the program is
  // started on its own and Run does not wait for it.
  std::unique_ptr<ManToolEntry> entry(const std::string& exe, const std::string& option, int use_output) {
    ManToolRecord r;
    r.exe_name = exe;
    r.option = option;
    r.use_output = use_output;
    auto e = std::make_unique<ManToolEntry>();
    e->SetFrom(r);
    return e;
  }
  RunHost host;
};

TEST_F(ToolRunTest, DisabledOrWithoutProgramRunsNothing) {
  ManToolEntry off;
  // The last value disables the entry. The option asks for a temporary file, so the empty folder
  // checked below shows that the run ended before one was written.
  off.SetFrom({"t", "/bin/echo", "%(TEMPFILE)", "", "", 1, 0, 1});
  EXPECT_EQ(off.Run("", kManRunInteractive, nullptr, nullptr), 0);
  ManToolEntry none;
  none.SetFrom({"t", "", "-x", "", "", 1, 0, 0});
  EXPECT_EQ(none.Run("", kManRunInteractive, nullptr, nullptr), 0);
  EXPECT_TRUE(host.commands.empty());
  EXPECT_TRUE(fs::is_empty(dir + "tmp")) << "no temporary file made";
}

TEST_F(ToolRunTest, AdditionalParametersJoinAsTyped) {
  // Nothing is put between the option and the typed text: " -v" brings its own blank and gives -a
  // -v, while "b" runs on into -ab.
  const std::pair<std::string, std::string> cases[] = {{" -v", "\"/bin/tool\" -a -v"}, {"b", "\"/bin/tool\" -ab"}};
  for (const auto& [typed, command] : cases) {
    ManToolEntry e;
    e.SetFrom({"t", "/bin/tool", "-a", "", "", 1, 1, 0});
    host.answer_modal([typed = typed](const ManModalRequest& r) {
      EXPECT_EQ(r.template_id, kManAddParameterDialogId);
      // The request's data is the dialog's own object. Writing to it stands for the user's typing,
      // and the entry keeps that text after an OK.
      static_cast<ManAddParameterDialog*>(r.data)->add_option = typed;
      return kManAnswerOk;
    });
    // Both cases share one host, so the first command has to go before the second is counted.
    host.commands.clear();
    host.code = 2;
    EXPECT_EQ(e.Run("", kManRunAtBuild, nullptr, nullptr), 2) << "the command's own code";
    ASSERT_EQ(host.commands.size(), 1u);
    EXPECT_EQ(host.commands[0], command);
    EXPECT_EQ(e.GetAddOption(), typed);
  }
}

TEST_F(ToolRunTest, CancellingTheDialogDeletesTheTemporaryFile) {
  ManToolEntry e;
  e.SetFrom({"t", "/bin/tool", "%(TEMPFILE)", "keep", "", 1, 1, 0});
  e.SetFileData("line\r\n");
  const std::string tmp = dir + "tmp";
  // The file already exists when the dialog opens, so a cancel has to delete it. It also leaves
  // the earlier parameters, "keep", as they were.
  host.answer_modal([tmp](const ManModalRequest&) {
    EXPECT_FALSE(fs::is_empty(tmp)) << "written before the dialog";
    return kManAnswerCancel;
  });
  EXPECT_EQ(e.Run("", kManRunInteractive, nullptr, nullptr), -1);
  EXPECT_EQ(e.GetAddOption(), "keep");
  EXPECT_TRUE(host.commands.empty());
  EXPECT_TRUE(fs::is_empty(dir + "tmp"));
}

TEST_F(ToolRunTest, ASecondInteractiveRunIsRefused) {
  std::unique_ptr<ManToolEntry> made = entry("/bin/tool", "", 1);
  ManToolEntry& e = *made;
  CManBuilder& b = ManGetSettings()->builder();
  // Taking the slot by hand stands for a tool already running, so no real program is needed.
  ASSERT_EQ(b.BeginOperation(kManOpTool), 1);
  EXPECT_EQ(e.Run("", kManRunInteractive, nullptr, nullptr), -1);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4309W"});
  EXPECT_EQ(e.Run("", kManRunAtBuild, nullptr, nullptr), 0) << "a build's own list runs in the build's slot";
  // The slot was taken by the test and not by a run, so the test has to give it back.
  b.EndOperation();
}

TEST_F(ToolRunTest, AProgramStartedAloneReadsItsFileBeforeItGoes) {
  // The program copies its temporary file after a moment: the file must
  // still be there when it reads it.
  const std::string copy = dir + "copy";
  // The delay makes sure that Run has returned before the script reads its file. A file deleted at
  // the return of Run would leave the copy empty.
  const std::string script = write("slowcat", "#!/bin/sh\nsleep 0.3\ncat \"$1\" > " + copy + "\n");
  fs::permissions(script, fs::perms::owner_all);
  std::unique_ptr<ManToolEntry> made = entry(script, "%(TEMPFILE)", 0);
  ManToolEntry& e = *made;
  e.SetFileData("the data");
  EXPECT_EQ(e.Run("", kManRunInteractive, nullptr, nullptr), 0);
  EXPECT_FALSE(fs::is_empty(dir + "tmp")) << "kept while the program runs";
  // With 1 the call waits for the started programs to end, and 0 means that none is left. The copy
  // is complete only after this, so it is read afterwards.
  EXPECT_EQ(ManReapStartedTools(1), 0);
  EXPECT_EQ(read(copy), "the data");
  EXPECT_TRUE(fs::is_empty(dir + "tmp")) << "gone when it ended";
}

}  // namespace
