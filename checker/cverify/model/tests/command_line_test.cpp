/*
 * Runs argument lists through CVerifyCommandLineInfo::parse and compares the fields it fills: two
 * switches, three kinds of named file and the list of plain files. One test sorts words from a
 * table, the other checks that a long list is kept whole and in order.
 */
#include "checker/cverify/model/command_line.h"

#include <gtest/gtest.h>

namespace cverify {
namespace {

TEST(CommandLine, SwitchesAndFileKinds) {
  struct Case {
    std::vector<std::string> args;
    bool english, detail;
    std::string project, messages, ide;
    std::vector<std::string> files;
  };
  // The project extension counts as .cpj or .CPJ but not as .Cpj, so main.Cpj ends up among the
  // plain files. Of two projects the later one wins, and the earlier does not fall back into
  // files.
  const Case cases[] = {
      {{}, false, false, "", "", "", {}},
      {{"-@E", "/D"}, true, true, "", "", "", {}},
      {{"/d", "-@e"}, false, true, "", "", "", {}},  // the English switch keeps its case
      {{"a.cpj", "b.CPJ"}, false, false, "b.CPJ", "", "", {}},
      {{"main.Cpj", "x.cmg", "y.PRJ"}, false, false, "", "x.cmg", "y.PRJ", {"main.Cpj"}},
      // A word beginning with '/' other than /D is an absolute path.
      {{"/home/u/src/a.c", "/Dx.c", "b.c"}, false, false, "", "", "", {"/home/u/src/a.c", "/Dx.c", "b.c"}},
      {{"/home/u/my sources/a b.c"}, false, false, "", "", "", {"/home/u/my sources/a b.c"}},
      {{"--qtflag", "-x", "noext"}, false, false, "", "", "", {"noext"}},
  };
  for (const Case& c : cases) {
    CVerifyCommandLineInfo info;
    info.parse(c.args);
    SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args.front());
    EXPECT_EQ(info.english, c.english);
    EXPECT_EQ(info.detail, c.detail);
    EXPECT_EQ(info.project_file, c.project);
    EXPECT_EQ(info.project_given, !c.project.empty());
    EXPECT_EQ(info.message_file, c.messages);
    EXPECT_EQ(info.ide_project_file, c.ide);
    EXPECT_EQ(info.files, c.files);
  }
}

TEST(CommandLine, ManyFilesHaveNoLimit) {
  std::vector<std::string> args;
  for (int i = 0; i < 400; ++i) {
    std::string name = std::to_string(i);
    // insert and append change name in place, so 399 becomes f399.c.
    args.push_back(name.insert(0, 1, 'f').append(".c"));
  }
  CVerifyCommandLineInfo info;
  info.parse(args);
  ASSERT_EQ(info.files.size(), 400u);
  EXPECT_EQ(info.files.back(), "f399.c");
}

}  // namespace
}  // namespace cverify
