// The first start's take-over of an older version's settings file.
#include <gtest/gtest.h>

#include "ide/manager/profile/profile.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/profile/tool_entry.h"
#include "ide/manager/shell/manager/tests/shell_fixture.h"
#include "platform/user_config.h"

namespace {

// Two of the four patterns begin with SYSTEM and are not carried over. The other two follow the
// three of a first start, which gives the count of 5 after a take-over.
const char kOldSettings[] =
    "[ERRJMP]\r\nCount=4\r\nEntry1=SYSTEM1 %f(%l)\r\nEntry2=my %f:%l\r\nEntry3=SYSTEM3 x\r\nEntry4=other %f %l\r\n"
    "[Utility]\r\nUtyNum=1\r\nUty1=grep.exe,Find,0,-n\r\n"
    "[EDITOR]\r\nKind=1\r\nCount=2\r\nEntry1=Vim,vim,-n,/usr/bin,1\r\nEntry2=Emacs,emacs,,/usr/bin,0\r\n"
    "[LmnCc_Bef]\r\nCount=1\r\nEntry1=ON\r\nLmn1=pre.sh\r\n";

class TakeOverTest : public ShellTest {
 protected:
  void old_file(const char* name) {
    std::string folder = plat::user_config_dir();
    // back() needs a non-empty folder name; the closing slash is added if the platform left it
    // out.
    if (folder.back() != '/') folder += '/';
    std::filesystem::create_directories(folder);
    std::ofstream(folder + name, std::ios::binary) << kOldSettings;
  }
  // A profile and configuration folder as after an installation.
  void fresh_start() {
    // The order matters: deleting the settings writes them back, so that and the closing of the
    // profile come before the folder is removed. Otherwise old values could return to the new
    // start.
    ManDeleteManager();
    ManDeleteSettings();
    ManAppProfileClose();
    std::filesystem::remove_all(dir + "config");
    ManCreateSettings();
    host.clear();
    host.box_answers.clear();
  }
};

struct StartCase {
  const char* what;
  int init;               // -1: no value
  const char* old_name;   // nullptr: no old file
  int answer;             // queued for the question, 0: none
  bool asked;
  int errjmp_count;       // the profile's error-jump count afterwards
};

// An Init of 1 or 2 suppresses the question even with an old file present, and adds no patterns. A
// missing value or 0 looks for an old file, whose name may differ in case, and asks. Each start
// ends with the state at 1.
const StartCase kStarts[] = {
    {"first start without an old file", -1, nullptr, 0, false, 3},
    {"already taken over", 1, "man513s.ini", 0, false, 0},
    {"settings reset asked for", 2, "man513s.ini", 0, false, 0},
    {"old file declined", -1, "Man513.ini", kManAnswerNo, true, 3},
    {"old file taken, its name in capitals", 0, "MAN513S.INI", kManAnswerYes, true, 5},
};

TEST_F(TakeOverTest, StartStates) {
  for (const StartCase& c : kStarts) {
    SCOPED_TRACE(c.what);
    fresh_start();
    if (c.init >= 0) ManAppProfileWriteInt("Manager", "Init", c.init);
    if (c.old_name != nullptr) old_file(c.old_name);
    if (c.answer != 0) host.answer(c.answer);
    make_manager().TakeOverPreviousSettings();
    EXPECT_EQ(host.box_codes(), c.asked ? std::vector<std::string>{"I0206W"} : std::vector<std::string>{});
    EXPECT_EQ(ManReadInitState(), 1);
    EXPECT_EQ(ManErrJmpGetCount(), c.errjmp_count);
  }
}

TEST_F(TakeOverTest, DefaultEnvironmentReachesTheRunningSettingsAndStaysWritten) {
  make_manager().TakeOverPreviousSettings();
  // The running settings hold the expanded text, so no "${" may remain in it, while the profile
  // keeps the form with the variables. The test looks at both.
  const std::string path = ManGetSettings()->GetEnvVarValue("PATH");
  EXPECT_NE(path.find("/bin"), std::string::npos) << path;
  EXPECT_EQ(path.find("${"), std::string::npos) << path;
  const int32_t count = ManEnvVarGetCount();
  EXPECT_GT(count, 1);
  // Writing the settings back keeps the table whole, its variables unexpanded.
  ManDeleteSettings();
  EXPECT_EQ(ManEnvVarGetCount(), count);
  std::string name, value, kind, description, stored;
  ManEnvVarReadEntry(0, name, value, kind, description, &stored);
  EXPECT_EQ(stored.find("${LUMTRA}"), 0u);
}

TEST_F(TakeOverTest, TakenFileBringsItsPatternsToolsEditorsAndBuildLists) {
  old_file("man513s.ini");
  host.answer(kManAnswerYes);
  make_manager().TakeOverPreviousSettings();
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].style & kManButtonMask, kManBoxYesNo);

  std::string text;
  ManErrJmpReadEntry(1, text);
  EXPECT_EQ(text.compare(0, 6, "SYSTEM"), 0);
  // These entries count from 1, unlike the tool and editor entries below, which count from 0.
  ManErrJmpReadEntry(4, text);
  EXPECT_EQ(text, "my %f:%l");
  ManErrJmpReadEntry(5, text);
  EXPECT_EQ(text, "other %f %l");

  EXPECT_EQ(ManAppProfileGetCount(ManToolListSection(-1)), 1);
  ManToolEntry tool;
  ManToolReadEntry(ManToolEntrySection(ManToolListSection(-1), 0), tool);
  EXPECT_EQ(tool.GetTitle(), "Find");

  ASSERT_EQ(ManEditorGetCount(), 2);
  ManEditorTexts editor;
  ManEditorReadEntry(1, editor);
  EXPECT_EQ(editor[0], "Emacs");
  EXPECT_EQ(ManEditorGetCurrent(), "Vim");

  // The old LmnCc_Bef section becomes the "Cc Before" list. The old file has no such section for
  // Asm, so that list stays empty.
  EXPECT_EQ(ManAppProfileGetCount("Manager\\Customize Build\\Cc Before"), 1);
  EXPECT_EQ(ManAppProfileGetCount("Manager\\Customize Build\\Asm Before"), 0);
}

}  // namespace
