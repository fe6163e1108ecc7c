/*
 * Drives the compiler environment dialog as a plain object, with no window: the tests set its
 * fields, call its methods and read back its lists. Each test registers the resources and prepares
 * an environment with SetupToolEnv before it builds a dialog. A message box is answered by
 * TestAnswers, and scratch folders on disk stand behind the checks that OK makes.
 */
#include "analyzer/cinspect/options/tool_env_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "analyzer/cinspect/app/resources.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

TEST(ToolEnvDialog, VariablesAreAddedReplacedAndRefused) {
  register_resources();
  CompilerToolEnv env;
  SetupToolEnv(env, FAMILY_513, "/c", "/t", true);
  env.user_entries = {"Path=/x"};
  CCompilerEnvDlg d(env, FAMILY_513, true);
  EXPECT_EQ(d.caption_suffix(), " (qcc513s)");
  EXPECT_EQ(d.lines_text, "LUMTRA=/c\r\nINC513=/c/lib/513/include\r\nLUMLANG=ASCII");
  ui::TestAnswers answers;
  d.name = "lumlang";
  d.value = "euc";
  answers.message(ui::kOk);
  // The refusal ignores case in both name and value, but the message carries the value as typed,
  // "euc". It returns before the question is asked.
  d.add([](const std::string&) { return true; });
  EXPECT_EQ(d.variables, Words{"Path=/x"});
  EXPECT_EQ(answers.messages().back(), ui::format_text(3566, "euc"));
  // Outside English mode the same pair is accepted, and the name keeps the case it was typed in.
  CCompilerEnvDlg japanese(env, FAMILY_513, false);
  japanese.name = "lumlang";
  japanese.value = "euc";
  japanese.add([](const std::string&) { return true; });
  EXPECT_EQ(japanese.variables, (Words{"Path=/x", "lumlang=euc"}));
  // A listed name asks; Yes replaces it where it stands. Another case of
  // it is a variable of its own.
  d.variables = {"A=1", "PATH=/y", "B=2"};
  d.name = "path";
  d.value = "/w";
  d.add([](const std::string&) {
    ADD_FAILURE() << "path is not PATH";
    return false;
  });
  EXPECT_EQ(d.variables, (Words{"A=1", "PATH=/y", "B=2", "path=/w"}));
  // The selection still points at the removed fourth entry here; the replacement below sets it to
  // 1, the place of PATH.
  d.variables.pop_back();
  d.name = "PATH";
  d.value = "/z";
  std::string asked;
  d.add([&asked](const std::string& q) {
    asked = q;
    return true;
  });
  EXPECT_EQ(asked, ui::format_text(3567, "PATH"));
  EXPECT_EQ(d.variables, (Words{"A=1", "PATH=/z", "B=2"}));
  EXPECT_EQ(d.selection, 1);
  EXPECT_TRUE(d.name.empty());
  // Removing index 1 of three leaves "B=2" at index 1, so the selection stays; the move then swaps
  // it with "A=1".
  d.remove();
  EXPECT_EQ(d.selection, 1);
  d.move(-1);
  EXPECT_EQ(d.variables, (Words{"B=2", "A=1"}));
}

TEST(ToolEnvDialog, BrowsingMovesTheLinesAndOkChecksTheFolder) {
  register_resources();
  const fs::path dir = m513_test::unique_dir("cinspect_env");
  fs::create_directories(dir / "new/bin");
  CompilerToolEnv env;
  SetupToolEnv(env, FAMILY_513, "/old", "/t", false);
  CCompilerEnvDlg d(env, FAMILY_513, false);
  d.browsed((dir / "new").string());
  EXPECT_EQ(d.lines_text.find("/old"), std::string::npos) << d.lines_text;
  EXPECT_NE(d.lines_text.find((dir / "new/lib/513/include").string()), std::string::npos);
  EXPECT_EQ(split_environment_lines("A=1\r\nB=2\r\n"), (Words{"A=1", "B=2", ""}));
  // The folder is there, the compiler is not: the version check has run.
  int checks = 0;
  const auto check = [&checks](const std::string&) { ++checks; };
  // The version check runs before the program is looked for, so it counts 1 although OK refuses,
  // and env keeps its old folder.
  std::optional<std::string> refusal = d.OnOK(env, check);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(*refusal, ui::format_text(3569, "QCC513s"));
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(env.compiler_folder, "/old");
  d.folder = "/no/such";
  EXPECT_EQ(d.OnOK(env, check).value_or(""), ui::format_text(3570, "/no/such"));
  d.folder.clear();
  EXPECT_EQ(d.OnOK(env, check).value_or(""), std::string(ui::text(3568)));
  // The final separator must be gone from the stored folder. The program only has to exist as a
  // file; the test sets no execute permission.
  d.folder = (dir / "new").string() + "/";
  std::ofstream(dir / "new/bin/qcc513s") << "#!/bin/sh\n";
  EXPECT_FALSE(d.OnOK(env, check));
  EXPECT_EQ(env.compiler_folder, (dir / "new").string());
  EXPECT_EQ(env.include_folder, (dir / "new/lib/513/include").string());
  fs::remove_all(dir);
}

}  // namespace
}  // namespace cinspect
