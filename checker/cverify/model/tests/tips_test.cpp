#include "checker/cverify/model/tips.h"

#include <sys/stat.h>
#include <utime.h>

#include <fstream>

#include "checker/cverify/model/tests/fixture.h"

namespace cverify {
namespace {

namespace fs = std::filesystem;
using Tips = CheckerFixture;

TEST_F(Tips, CommentsSkippedAndTheEndWrapsToTheFirstTip) {
  const std::string file = (dir / "tips.txt").string();
  { std::ofstream(file) << "; a comment\n\n first has a blank\nOne\n\tindented\nTwo"; }  // the last tip has no line end
  EXPECT_TRUE(TipsFile::wanted(app->profile()));  // never shown
  {
    TipsFile tips(app->profile(), file);
    EXPECT_TRUE(tips.show_at_start());
    EXPECT_EQ(tips.next(), "One");
    EXPECT_EQ(tips.next(), "Two");
    EXPECT_EQ(tips.next(), "One");
    tips.accept(false);
  }
  EXPECT_FALSE(TipsFile::wanted(app->profile()));
  // The next dialog goes on after the last tip shown.
  TipsFile again(app->profile(), file);
  EXPECT_FALSE(again.show_at_start());
  EXPECT_EQ(again.next(), "Two");
}

TEST_F(Tips, ChangedFileStartsOver) {
  const std::string file = (dir / "tips.txt").string();
  { std::ofstream(file) << "One\nTwo\n"; }
  {
    TipsFile tips(app->profile(), file);
    EXPECT_EQ(tips.next(), "One");
  }
  { std::ofstream(file) << "Uno\nDos\n"; }
  struct utimbuf t{1000000000, 1000000000};
  ::utime(file.c_str(), &t);
  TipsFile tips(app->profile(), file);
  EXPECT_EQ(tips.next(), "Uno");
}

TEST_F(Tips, MissingBinaryOrTiplessFilesGiveNoTip) {
  const std::string binary = (dir / "bin.txt").string();
  { std::ofstream(binary, std::ios::binary) << std::string("A\0B\nC\n", 6); }
  const std::string comments = (dir / "c.txt").string();
  { std::ofstream(comments) << "; only\n ; comments\n"; }
  fs::create_directories(dir / "folder.txt");
  for (const std::string& f : {(dir / "none.txt").string(), binary, comments, (dir / "folder.txt").string()}) {
    TipsFile tips(app->profile(), f);
    EXPECT_EQ(tips.next(), std::nullopt) << f;
  }
  // A stored place past the end of the file, or negative, reads from the top.
  const std::string file = (dir / "tips.txt").string();
  { std::ofstream(file) << "One\n"; }
  // 2: inside the line, the place of the other language's file.
  for (int pos : {-40, 100000, 2}) {
    { TipsFile prime(app->profile(), file); }
    app->profile().write_int("Tip", "FilePos", pos);
    TipsFile tips(app->profile(), file);
    EXPECT_EQ(tips.next(), "One") << pos;
  }
}

}  // namespace
}  // namespace cverify
