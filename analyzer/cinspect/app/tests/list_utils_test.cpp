/*
 * Checks the helpers for paths, lists and loaded texts, and the check that asks an external
 * program about a caller and a callee. The helpers are called directly with small values. For the
 * inline check a fixture writes a shell script where the program is expected, points TMP into a
 * scratch folder, and then looks at the result, the arguments passed and what is left in TMP. TMP
 * belongs to the whole process, so the fixture restores it after each test.
 */
#include "analyzer/cinspect/app/list_utils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "analyzer/cinspect/app/inline_check.h"
#include "platform/paths.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

TEST(ListUtils, ExtensionsInTheLastComponentAndReplaced) {
  struct Case {
    const char* path;
    const char* removed;
    const char* replaced;  // with "q"
  };
  // Only the last extension is cut: /p/m.tar.gz becomes /p/m.tar, and replacing gives /p/m.tar.q.
  // A name without a dot simply gains the new extension.
  const Case cases[] = {
      {"x.c", "x", "x.q"},       {"x", "x", "x.q"},     {"x.", "x", "x..q"},
      {"a.b/c", "a.b/c", "a.q"},  // the folder's dot is no extension to cut, but the old extension text is the whole path's
      {"c", "c", "c.q"},         {"/p/m.tar.gz", "/p/m.tar", "/p/m.tar.q"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RemoveExtension(c.path), c.removed) << c.path;
    EXPECT_EQ(ReplaceExtension(c.path, "q"), c.replaced) << c.path;
  }
}

TEST(ListUtils, NormalizePathMakesSlashesAndAnAbsolutePath) {
  // Backslashes become slashes and "." components vanish, also when several follow each other. The
  // path is changed in place; one that does not start at the root is completed with the current
  // folder, as the last case shows.
  std::string p = "\\src\\.\\a.c";
  NormalizePath(p);
  EXPECT_EQ(p, "/src/a.c");
  p = "/x/./././y";
  NormalizePath(p);
  EXPECT_EQ(p, "/x/y");
  char cwd[4096];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  p = "sub\\f.c";
  NormalizePath(p);
  EXPECT_EQ(p, (std::filesystem::path(cwd) / "sub/f.c").string());
}

TEST(ListUtils, LookupsInListsAndProjectFiles) {
  const std::vector<std::string> list = {"/Src/A.C", "/src/b.c", "-DX=1", "-DLONG"};
  // Starts at a value that no lookup gives, so the 0 and the -1 below must have been written by
  // the function.
  int index = 7;
  EXPECT_EQ(FindPathInList(list, "\\src\\a.c", false, &index), &list[0]);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(FindPathInList(list, "/src/a.c", true, &index), nullptr);
  EXPECT_EQ(index, -1);
  // Slash direction is ignored even when case counts, and a null index pointer is allowed.
  EXPECT_EQ(FindPathInList(list, "\\src/b.c", true, nullptr), &list[1]);
  // The name is compared up to the "=", so "-dx" finds "-DX=1" when case is ignored. "-DLONGER"
  // does not match "-DLONG": a shared beginning is not enough.
  EXPECT_EQ(FindMacroByName(list, "-dx", false, &index), &list[2]);
  EXPECT_EQ(FindMacroByName(list, "-dx", true, &index), nullptr);
  EXPECT_EQ(FindMacroByName(list, "-DLONGER", false, &index), nullptr);

  ProjectFiles files;
  files.push_back(std::make_unique<CProjectFile>("/p/Main.c", kKindByExtension));
  files.push_back(std::make_unique<CProjectFile>("/p/main.c", kKindByExtension));
  // Case counts for project files, so /p/Main.c at index 0 is passed over although the two names
  // differ in one letter only.
  EXPECT_EQ(FindProjectFile(files, "\\p\\main.c", &index), files[1].get());
  EXPECT_EQ(index, 1);
  EXPECT_EQ(FindProjectFile(files, "/p/MAIN.c", &index), nullptr);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(BuildNumberedString("DirectOption", 10), "DirectOption10");
}

TEST(ListUtils, SortWithoutCaseAndTheTextChain) {
  std::vector<std::string> one = {"B"};
  SortStringList(one);
  EXPECT_EQ(one, (std::vector<std::string>{"B"}));
  std::vector<std::string> list = {"beta", "Alpha", "gamma", "ALPHA", "alp"};
  SortStringList(list);
  // "Alpha" and "ALPHA" are equal without case and appear in their input order. "alp" comes first
  // as a prefix of both.
  EXPECT_EQ(list, (std::vector<std::string>{"alp", "Alpha", "ALPHA", "beta", "gamma"}));

  // Node and text are handed over to the chain; the test keeps no pointer and releases them only
  // through FreeRegisteredTexts.
  for (const char* t : {"one", "two", "three"}) RegisterLoadedText(new LoadedTextNode, strdup(t));
  ASSERT_NE(registered_texts(), nullptr);
  // Two steps from the head lead to the last text registered, so new nodes go to the end.
  EXPECT_STREQ(registered_texts()->next->next->text, "three");
  FreeRegisteredTexts(registered_texts());
  // Freeing from the head also clears the head, so the chain can be used again, and a null
  // argument is accepted.
  EXPECT_EQ(registered_texts(), nullptr);
  FreeRegisteredTexts(nullptr);
}

class InlineCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = m513_test::unique_dir("cinspect_inline");
    std::filesystem::create_directories(root_ / "lib" / "513");
    std::filesystem::create_directories(root_ / "tmp");
    old_tmp_ = plat::env("TMP").value_or("");
    ::setenv("TMP", (root_ / "tmp").string().c_str(), 1);
  }
  void TearDown() override {
    // An empty saved value means that TMP was unset or empty before; both cases end with it unset.
    if (old_tmp_.empty()) ::unsetenv("TMP");
    else ::setenv("TMP", old_tmp_.c_str(), 1);
    std::filesystem::remove_all(root_);
  }
  // A stand-in checker that writes verdict into the file of its -o
  // argument and records its arguments.
  void checker(const std::string& verdict) {
    const std::string path = (root_ / "lib" / "513" / "anack").string();
    std::ofstream s(path);
    // The script first writes its arguments to the args file, one per line. It then looks for the
    // one starting with -o, strips that prefix with ${a#-o} and writes the verdict to the
    // remaining path.
    s << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > " << (root_ / "args").string() << "\n"
      << "for a in \"$@\"; do case \"$a\" in -o*) printf '" << verdict << "' > \"${a#-o}\";; esac; done\n";
    // Closed before the script is made executable and run, so that the shell reads the whole text.
    s.close();
    ::chmod(path.c_str(), 0755);
  }
  InlineCheckRequest request() {
    InlineCheckRequest r;
    r.tool_root = root_.string();
    // Family 1 makes the check look in lib/513, the folder where checker() puts its script.
    r.family = 1;
    r.output_folder = "/out";
    r.caller = "main";
    r.callee = "f";
    r.caller_database = "main.q";
    return r;
  }
  bool tmp_empty() const { return std::filesystem::is_empty(root_ / "tmp"); }
  std::filesystem::path root_;
  std::string old_tmp_;
};

TEST_F(InlineCheckTest, TheFirstByteDecidesAndTheResultGoes) {
  struct Case {
    const char* verdict;
    int result;
  };
  // Only a first byte of "0" gives 0. Another character gives 1, and so does an empty result file.
  // TMP must be empty after each run, so the result file is removed whatever it held.
  for (const Case c : {Case{"0", 0}, Case{"1", 1}, Case{"x", 1}, Case{"", 1}}) {
    checker(c.verdict);
    EXPECT_EQ(RunInlineCheck(request()), c.result) << c.verdict;
    EXPECT_TRUE(tmp_empty());
  }
  // Each run overwrites the args file, so this reads the arguments of the last one. Joining them
  // with "|" makes the borders between arguments visible.
  std::ifstream args((root_ / "args").string());
  std::string line, all;
  while (std::getline(args, line)) all += line + "|";
  EXPECT_EQ(all.substr(0, 9), "-a|-i|-w|");
  // The database path is the output folder joined with the caller's database name: "/out" and
  // "main.q" give /out/main.q.
  EXPECT_NE(all.find("|-fc|main|-f|f|/out/main.q|"), std::string::npos) << all;
  EXPECT_NE(all.find("-o" + (root_ / "tmp").string() + "/cinl"), std::string::npos) << all;
}

TEST_F(InlineCheckTest, ACheckerThatCannotStartFails) {
  InlineCheckRequest r = request();
  std::vector<std::string> echoed;
  r.echo = [&](std::string_view s) { echoed.emplace_back(s); };
  r.start_failed_text = "not started";
  // checker() was not called, so lib/513 is empty and the program cannot start. The check then
  // returns 0, the same value as for a "0" verdict; only the echoed text tells the two apart.
  EXPECT_EQ(RunInlineCheck(r), 0);
  ASSERT_EQ(echoed.size(), 2u);
  // Position 0 means that the echoed command begins with this text. The rest is not compared
  // because it holds the name of the temporary file.
  EXPECT_EQ(echoed[0].find(root_.string() + "/lib/513/anack -a -i -w -o"), 0u);
  EXPECT_EQ(echoed[1], "not started\n");
  EXPECT_TRUE(tmp_empty());
  EXPECT_EQ(inline_checker_folder("/t", 0), "/t/lib/742/");
  // Families 0 and 3 share a folder, and a root that already ends in a slash does not get a second
  // one. A family without a folder of its own, such as 9, falls back to lib itself.
  EXPECT_EQ(inline_checker_folder("/t/", 3), "/t/lib/742/");
  EXPECT_EQ(inline_checker_folder("/t", 2), "/t/lib/318/");
  EXPECT_EQ(inline_checker_folder("/t", 9), "/t/lib/");
}

}  // namespace
}  // namespace cinspect
