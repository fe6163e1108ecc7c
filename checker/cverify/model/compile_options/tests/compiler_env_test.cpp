// The compiler environment: the folder check, the tool variables, the
// user variables' rules, and what Set stores and writes again.
#include "checker/cverify/model/compile_options/compiler_env.h"

#include <sys/stat.h>

#include "checker/cverify/model/check_options/check_option_ids.h"
#include "checker/cverify/model/check_options/tests/fixture.h"
#include "checker/cverify/model/check_options/texts.h"
#include "checker/cverify/model/compile_options/families.h"
#include "checker/cverify/model/run/compile_ids.h"
#include "checker/cverify/model/run/compile_resources.h"
#include "common/ui/model/resources.h"

namespace cverify::compopt {
namespace {

namespace fs = std::filesystem;

// Only the 513 and 742 compilers are put in the tools folder. The 318 one is left out on purpose,
// since the family-switch test needs a folder without its compiler; add it with compiler() where a
// test wants it.
class CompilerEnvTest : public chkopt::CheckFixture {
 protected:
  CompilerEnvTest() {
    chkopt::register_check_option_texts();
    run::register_compile_resources();
    ui::set_language(ui::Language::kEnglish);
    // A message nobody queued an answer for fails the test, so a call made without a queued answer
    // also checks that it stays silent.
    answers.on_unanswered = [](const std::string& what) { FAIL() << "unanswered: " << what; };
    compiler("qcc513s");
    compiler("qcc742s");
    host->family = k513;
  }
  std::string tools() const { return (dir / "tools").string(); }
  // Makes a script that may be executed. The execute right matters, because the folder check
  // refuses a compiler file that lacks it.
  void compiler(const char* name) {
    fs::create_directories(dir / "tools" / "bin");
    chkopt::spill(dir / "tools" / "bin" / name, "#!/bin/sh\n");
    ::chmod((dir / "tools" / "bin" / name).c_str(), 0755);
  }
  // The text typed, then Set: the message it gave ("" for none).
  std::string set(CompilerEnvironment& env, const std::string& text) {
    // One answer is queued in case Set complains. If Set succeeds, the count shows that no message
    // came, and the unused answer is cleared so that it cannot silently answer a later one. If Set
    // fails, the last message is the reason.
    env.OnFolderChange(text);
    const size_t before = answers.messages().size();
    answers.message(ui::kOk);
    const bool ok = env.OnSet();
    if (ok) {
      EXPECT_EQ(answers.messages().size(), before);
      answers.clear();
      return "";
    }
    return answers.messages().back();
  }
  ui::TestAnswers answers;
};

TEST_F(CompilerEnvTest, TheFolderIsAcceptedOnlyWithItsCompiler) {
  CompilerEnvironment env(*host);
  env.OnInitDialog();
  ASSERT_EQ(env.family, k513);
  const fs::path file = dir / "tools" / "bin" / "qcc513s";
  const std::string no_compiler = ui::format_text(run::ids::kNoCompiler, tools() + "/bin/qcc513s");
  // The same text is expected for three different bad folders, so this message does not name the
  // folder typed.
  const std::string bad = ui::format_text(chkopt::ids::kBadFolderName, "");
  struct Case {
    std::string text;
    std::string message;  // "" accepted
    std::string stored;
  };
  // Blanks and one closing slash are dropped before storing, but a double slash at either end of
  // the text is refused. An empty folder is looked up as "bin/qcc513s", without a leading slash,
  // and so fails as a missing compiler rather than as a bad name.
  const std::vector<Case> cases = {
      {tools() + "/  ", "", tools()},
      {tools() + "/", "", tools()},
      {tools() + "//", bad, ""},
      {"//srv/share", bad, ""},
      {tools() + "/a*b", bad, ""},
      {"tools", ui::format_text(run::ids::kNoCompiler, "tools/bin/qcc513s"), ""},
      {"", ui::format_text(run::ids::kNoCompiler, "bin/qcc513s"), ""},
      {(dir / "elsewhere").string(), ui::format_text(run::ids::kNoCompiler, (dir / "elsewhere/bin/qcc513s").string()), ""},
      // The folder a file: refused, nothing stored.
      {file.string(), ui::format_text(run::ids::kNoCompiler, file.string() + "/bin/qcc513s"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Emptied in each round, so that a folder stored by an accepted case cannot be taken for one
    // stored by a refused case.
    profile->write_string(kFamilyInfo[k513].section, "CompInsDir", "");
    const std::string said = set(env, c.text);
    if (c.message.empty()) EXPECT_EQ(said, "");
    else EXPECT_EQ(said, c.message);
    EXPECT_EQ(profile->get_string(kFamilyInfo[k513].section, "CompInsDir", ""), c.stored);
  }
  // A compiler that cannot be run is no compiler.
  ::chmod(file.c_str(), 0644);
  // The folder is the one accepted above; only the mode of the file has changed.
  EXPECT_EQ(set(env, tools()), no_compiler);
}

// One CompInsDir under StartUp reaches both 513 and Ansi32. A switch checks the family being left
// and not the one being entered: going to 318 works though its compiler is absent, and going on
// from 318 is what fails.
TEST_F(CompilerEnvTest, ToolListAndAFamilySwitchCheckTheFolderLeft) {
  profile->write_string("StartUp", "CompInsDir", tools());
  CompilerEnvironment env(*host);
  env.OnInitDialog();
  EXPECT_EQ(env.tool_list, (std::vector<std::string>{"LUMTRA=" + tools(), "INC513=" + tools() + "/lib/513/include"}));
  ASSERT_TRUE(env.OnSelchangeFamily(kAnsi32));
  // Ansi32 has its own variable name but points into the 742 library folder.
  EXPECT_EQ(env.tool_list, (std::vector<std::string>{"LUMTRA=" + tools(), "INCA32=" + tools() + "/lib/742/include"}));
  // The 318 family's compiler is not there: its folder keeps the family.
  ASSERT_TRUE(env.OnSelchangeFamily(k318));
  answers.message(ui::kOk);
  EXPECT_FALSE(env.OnSelchangeFamily(k742));
  EXPECT_EQ(env.family, k318);
  // Edits of a family survive a switch away and back.
  env.OnFolderChange(tools() + "/");
  // With its compiler in place the 318 family can be left. The folder was typed with a closing
  // slash and comes back without it, so the edit was tidied on the way.
  compiler("qcc318s");
  ASSERT_TRUE(env.OnSelchangeFamily(k513));
  ASSERT_TRUE(env.OnSelchangeFamily(k318));
  EXPECT_EQ(env.folder_text, tools());
}

// OnTextChange compares the typed name with the list, matching case. A match selects that entry
// and turns the button to Replace, no match leaves it as Add, and an entry equal in name and value
// disables it.
TEST_F(CompilerEnvTest, VariablesAddReplaceMoveAndReservedNames) {
  CompilerEnvironment env(*host);
  env.OnInitDialog();
  EXPECT_EQ(env.selected, -1);
  EXPECT_FALSE(env.add_enabled);
  env.OnTextChange("TMP", "/tmp/a");
  EXPECT_TRUE(env.add_enabled);
  EXPECT_EQ(env.add_caption, chkopt::ids::kAddText);
  env.OnAddReplace();
  env.OnTextChange("Path", "/x");
  env.OnAddReplace();
  // PATH is another variable than Path.
  env.OnTextChange("PATH", "/y");
  EXPECT_EQ(env.add_caption, chkopt::ids::kAddText);
  env.OnAddReplace();
  EXPECT_EQ(env.current(), (std::vector<std::string>{"TMP=/tmp/a", "Path=/x", "PATH=/y"}));
  // An existing name replaces its entry, in place; an identical one cannot.
  env.OnTextChange("TMP", "/tmp/a");
  EXPECT_FALSE(env.add_enabled);
  EXPECT_EQ(env.selected, 0);
  env.OnTextChange("TMP", "/tmp/b");
  EXPECT_TRUE(env.add_enabled);
  EXPECT_EQ(env.add_caption, chkopt::ids::kReplaceText);
  env.OnAddReplace();
  EXPECT_EQ(env.current()[0], "TMP=/tmp/b");
  EXPECT_EQ(env.current().size(), 3u);
  // After the replace, entry 0 of 3 is selected, so it can only go down. A move swaps two
  // neighbours and the selection stays with the moved entry, here from 0 to 1.
  EXPECT_FALSE(env.up_enabled);
  EXPECT_TRUE(env.down_enabled);
  env.OnMoveDown();
  EXPECT_EQ(env.current(), (std::vector<std::string>{"Path=/x", "TMP=/tmp/b", "PATH=/y"}));
  EXPECT_EQ(env.selected, 1);
  env.OnSelChange(2);
  EXPECT_EQ(env.name, "PATH");
  EXPECT_FALSE(env.down_enabled);
  // PATH goes from position 2 to 1, which leaves Path, PATH, TMP for the delete at the end.
  env.OnMoveUp();
  EXPECT_EQ(env.current()[1], "PATH=/y");
  // Reserved names: the warning once, no Add; their lower case and INCA32 are free.
  answers.message(ui::kOk);
  // Two edits but one queued answer: going from "x" to "xy" under the same reserved name must not
  // warn again.
  env.OnTextChange("LUMTRA", "x");
  env.OnTextChange("LUMTRA", "xy");
  EXPECT_EQ(answers.messages(), (std::vector<std::string>{ui::format_text(run::ids::kReservedName, "LUMTRA")}));
  EXPECT_FALSE(env.add_enabled);
  for (const char* free : {"lumtra", "INCA32"}) {
    env.OnTextChange(free, "x");
    EXPECT_TRUE(env.add_enabled) << free;
  }
  env.OnSelChange(0);
  // Deleting selects the entry before the deleted one. Position 0 has none before it, so the
  // selection becomes -1.
  env.OnDelete();
  EXPECT_EQ(env.selected, -1);
  EXPECT_EQ(env.current(), (std::vector<std::string>{"PATH=/y", "TMP=/tmp/b"}));
}

// The stored count is an upper limit, and reading also stops at the first entry that is missing. A
// count of -5 reads nothing although User_Env0 exists, and 2000000000 reads the two entries there
// are.
TEST_F(CompilerEnvTest, AbsurdCountsReadAsFarAsTheEntries) {
  store(kFamilyInfo[k742].common_section, "EnvCnt", -5);
  store(kFamilyInfo[k742].common_section, "User_Env0", "A=1");
  store(kFamilyInfo[k513].common_section, "EnvCnt", 2000000000);
  store(kFamilyInfo[k513].common_section, "User_Env0", "B=" + std::string(100 * 1024, 'x'));
  store(kFamilyInfo[k513].common_section, "User_Env1", "NOEQUALS");
  CompilerEnvironment env(*host);
  env.OnInitDialog();
  EXPECT_TRUE(env.variables[k742].empty());
  ASSERT_EQ(env.variables[k513].size(), 2u);
  // The first entry is selected on opening. Its value comes back whole, 100 * 1024 characters
  // without the "B=".
  EXPECT_EQ(env.value.size(), 100u * 1024);
  env.OnSelChange(1);
  // An entry without an equals sign is all name and has an empty value.
  EXPECT_EQ(env.name, "NOEQUALS");
  EXPECT_EQ(env.value, "");
}

TEST_F(CompilerEnvTest, SetStoresAllFamiliesAndWritesTheOptionFilesAgain) {
  open_project();
  store(kFamilyInfo[k513].common_section, "EnvCnt", 5);
  for (int i = 0; i < 5; ++i) store(kFamilyInfo[k513].common_section, "User_Env" + std::to_string(i), "V" + std::to_string(i) + "=" + std::to_string(i));
  CompilerEnvironment env(*host);
  env.OnInitDialog();
  ASSERT_EQ(env.current().size(), 5u);
  EXPECT_EQ(env.name, "V0");
  env.OnSelChange(4);
  // The first delete removes V4 and selects V3, so the second one removes V3. V0 to V2 stay, which
  // makes the count 3.
  env.OnDelete();
  env.OnDelete();
  env.OnFolderChange(tools());
  ASSERT_TRUE(env.OnSet());
  EXPECT_FALSE(env.set_enabled);
  // Set lowers the count but leaves the old entries 3 and 4 in storage. Whoever reads them must
  // stop at EnvCnt, or deleted variables come back.
  EXPECT_EQ(stored_int(kFamilyInfo[k513].common_section, "EnvCnt"), 3);
  EXPECT_EQ(stored_string(kFamilyInfo[k513].common_section, "User_Env3"), "V3=3");
  EXPECT_EQ(stored_string(kFamilyInfo[k513].common_section, "User_Env4"), "V4=4");
  // The folder in the user's settings and in the project.
  EXPECT_EQ(profile->get_string(kFamilyInfo[k513].section, "CompInsDir", ""), tools());
  EXPECT_NE(chkopt::slurp(project_path()).find("CompInsDir=" + tools()), std::string::npos);
  // Both option files of the family name the folder and the variables.
  const std::string compile = chkopt::slurp(host->plain.compile_option_file(k513));
  EXPECT_NE(compile.find("-I \"" + tools() + "/lib/513/include\""), std::string::npos) << compile;
  const std::string check = chkopt::slurp(host->check_option_file(k513));
  // V2 is the last variable within the count. V3 must be absent although its stored entry still
  // exists, which shows that the check file is written from the shortened list.
  EXPECT_NE(check.find("V2=2"), std::string::npos) << check;
  EXPECT_EQ(check.find("V3=3"), std::string::npos) << check;
}

}  // namespace
}  // namespace cverify::compopt
