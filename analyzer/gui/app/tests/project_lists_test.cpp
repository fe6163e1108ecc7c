/*
 * Checks that a project file written by hand is read into the right lists and kinds, and that a
 * changed project is written back without disturbing other sections. One scratch file serves both
 * halves, so the write checks build on what was read.
 */
#include "analyzer/gui/app/project_lists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/profile_file.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

TEST(ProjectLists, ReadTheFileListsAndWriteThemBack) {
  const auto dir = m513_test::unique_dir("cinspect_lists");
  const std::string anp = (dir / "demo.anp").string();
  {
    std::ofstream f(anp);
    // Family 1 with ABI 1 selects the calling form whose stack files are in StkREG. Both stack
    // lists hold one file, so the path shows which was taken.
    f << "[Header]\r\nOutputDir=/p/out\r\n[Option\\Int]\r\nSelectedTool=1\r\nb_TAVR=1\r\nABI=1\r\n"
      << "[Elements\\Num]\r\nSrcNum=3\r\nStkNum=1\r\nStkREGNum=1\r\nHNum=1\r\n"
      << "[Elements\\Src]\r\nFile1=/p/a.c*c\r\nFile2=/p/b.s*p\r\nFile3=/p/n.txt*x\r\n"
      << "[Elements\\Stk]\r\nFile1=/p/out/a.stk\r\n[Elements\\StkREG]\r\nFile1=/p/out/rp/a.stk\r\n"
      << "[Elements\\H]\r\nFile1=/p/a.h\r\n[Candidate]\r\nConst=1\r\n";
  }
  CAnaProject p;
  ProjectFiles files;
  ASSERT_TRUE(read_project_lists(anp, p, files));
  EXPECT_EQ(p.output_folder, "/p/out");
  EXPECT_EQ(p.rp, 1);
  EXPECT_EQ(p.tavro, 1);
  ASSERT_EQ(p.sources.size(), 3u);
  EXPECT_EQ(p.sources[0]->kind, kKindSource);
  EXPECT_EQ(p.sources[1]->kind, kKindNone);
  EXPECT_EQ(p.sources[2]->kind, kKindOther);
  EXPECT_EQ(p.sources[2]->path(), "/p/n.txt");
  // Sources, the header and the stack file of the calling form in use.
  ASSERT_EQ(files.size(), 5u);
  EXPECT_EQ(files.back()->path(), "/p/out/rp/a.stk");
  EXPECT_EQ(files.back()->kind, kKindStack);

  // This drops the pointer only; files still owns the object, and the remaining pointers stay
  // valid.
  p.sources.erase(p.sources.begin());
  p.headers.clear();
  ASSERT_TRUE(write_project_lists(anp, p, files));
  plat::ProfileFile f(anp);
  ASSERT_TRUE(f.load());
  EXPECT_EQ(f.get_int("Elements\\Num", "SrcNum", -1), 2);
  // The former second source moves up to File1 and keeps its kind letter.
  EXPECT_EQ(f.get_string("Elements\\Src", "File1"), "/p/b.s*p");
  // The list shrank from three to two, so the old last key must be gone.
  EXPECT_FALSE(f.has("Elements\\Src", "File3"));
  EXPECT_EQ(f.get_int("Elements\\Num", "HNum", -1), 0);
  EXPECT_EQ(f.get_int("Candidate", "Const", 0), 1);  // the rest of the file stays
  EXPECT_FALSE(read_project_lists((dir / "none.anp").string(), p, files));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cinspect
