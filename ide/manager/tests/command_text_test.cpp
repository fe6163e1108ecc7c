/*
 * Checks how a command text is split into an argument vector and that a child process receives
 * those words unchanged. The first test compares the split alone; the second runs the probe, which
 * prints its arguments back.
 */
#include "ide/manager/util/command_text.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/paths.h"
#include "platform/spawn.h"

namespace {

using Words = std::vector<std::string>;

TEST(ManCommandText, TextsBecomeArgumentVectors) {
  // Quotes group and are dropped, even in mid-word, and an empty pair makes an empty word. A
  // backslash is an ordinary character that escapes neither a quote nor a blank.
  struct Case {
    const char* text;
    Words words;
  } cases[] = {
      {"\"/opt/my tools/qcc513s\" -c \"src dir/a b.c\"", {"/opt/my tools/qcc513s", "-c", "src dir/a b.c"}},
      {"tool \"\" last", {"tool", "", "last"}},
      {"tool a\"\"b", {"tool", "ab"}},
      {"tool -D\"NAME=a b\"x", {"tool", "-DNAME=a bx"}},
      {"C:\\tools\\x.exe \\\"quoted\\\"", {"C:\\tools\\x.exe", "\\quoted\\"}},
      {"a\\ b", {"a\\", "b"}},
      {"\ta\t\tb  c\t", {"a", "b", "c"}},
      {"echo $HOME; rm -rf * `id` | x", {"echo", "$HOME;", "rm", "-rf", "*", "`id`", "|", "x"}},
      {"\"unclosed quote", {"unclosed quote"}},
      {"", {}},
      {"   ", {}},
      {"\"\"", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(ManSplitCommandText(c.text), c.words) << c.text;
}

// The vector reaches a program word for word: no shell ever sees it.
TEST(ManCommandText, AChildGetsTheWordsUnchanged) {
  // Built beside the tests.
  const std::string probe = plat::program_dir() + "manager_child_probe";
  Words words = ManSplitCommandText("\"" + probe +
                                    "\" args \"a b\" \"\" $HOME ; * C:\\dir\\ \"it's\" `id`");
  // Ten words: the program, "args" and the eight the probe prints. Checked first because words[0]
  // is used next.
  ASSERT_EQ(words.size(), 10u);
  std::string out;
  ASSERT_TRUE(plat::run_program(words[0], words, &out).succeeded());
  EXPECT_EQ(out, "[a b]\n[]\n[$HOME]\n[;]\n[*]\n[C:\\dir\\]\n[it's]\n[`id`]\n");
}

}  // namespace
