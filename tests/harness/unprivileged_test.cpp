// A test run again as the unused user makes its scratch folders and stands
// in a folder that user reaches, whatever temporary folder and folder the
// test program had: a run of the program as a whole, as root, may have a
// temporary folder root alone may write in and stand in a folder an
// earlier test made and removed.
#include "tests/unprivileged.h"

#include "platform/paths.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Whether this process is the one that runs the test again.
bool runs_it_again() { return ::geteuid() == 0 && m513_test::rerun::passes_over_permissions(); }

// The process's state as an earlier test of a whole run as root left it,
// put back when the object goes.
class LeftByAnEarlierTest {
 public:
  enum class What { kRootOnlyTemporaryFolder, kRemovedFolder };
  explicit LeftByAnEarlierTest(What what) : start_(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC)) {
    if (what == What::kRootOnlyTemporaryFolder) {
      tmpdir_ = plat::env("TMPDIR");
      root_only_ = m513_test::unique_dir("m513-root-only.");
      fs::permissions(*root_only_, fs::perms(0755));
      ::setenv("TMPDIR", root_only_->c_str(), 1);
    } else {
      const fs::path gone = m513_test::unique_dir("m513-gone.");
      fs::current_path(gone);
      fs::remove(gone);
    }
  }
  ~LeftByAnEarlierTest() {
    if (start_ >= 0) {
      [[maybe_unused]] const int rc = ::fchdir(start_);
      ::close(start_);
    }
    if (!root_only_) return;
    if (tmpdir_)
      ::setenv("TMPDIR", tmpdir_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
    std::error_code ignored;
    fs::remove_all(*root_only_, ignored);
  }
  LeftByAnEarlierTest(const LeftByAnEarlierTest&) = delete;
  LeftByAnEarlierTest& operator=(const LeftByAnEarlierTest&) = delete;

 private:
  int start_;
  std::optional<std::string> tmpdir_;
  std::optional<fs::path> root_only_;
};

TEST(UnprivilegedRun, MakesItsScratchThoughTheTemporaryFolderIsRootsAlone) {
  std::optional<LeftByAnEarlierTest> left;
  if (runs_it_again()) left.emplace(LeftByAnEarlierTest::What::kRootOnlyTemporaryFolder);
  if (m513_test::ran_unprivileged()) return;
  const m513_test::ScratchDir scratch("m513-probe.");
  std::ofstream(scratch.file("written")) << "x";
  EXPECT_TRUE(fs::exists(scratch.file("written")));
}

// The scratch folders of a test that runs as a user whose TMPDIR names a
// folder that user may not write (root's, of mode 0755, or one closed to
// its owner) are made where that user can.
TEST(UnprivilegedRun, MakesItsScratchThoughTMPDIRIsClosedToTheUser) {
  if (m513_test::ran_unprivileged()) return;
  const m513_test::ScratchDir outer("m513-closed-parent.");
  const fs::path closed = outer.path() / "closed";
  ASSERT_TRUE(fs::create_directory(closed));
  fs::permissions(closed, fs::perms(0555));
  const std::optional<std::string> tmpdir = plat::env("TMPDIR");
  ::setenv("TMPDIR", closed.c_str(), 1);
  {
    const m513_test::ScratchDir scratch("m513-probe.");
    std::ofstream(scratch.file("written")) << "x";
    EXPECT_TRUE(fs::exists(scratch.file("written")));
    EXPECT_NE(scratch.path().parent_path(), closed);
  }
  if (tmpdir)
    ::setenv("TMPDIR", tmpdir->c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  fs::permissions(closed, fs::perms(0700));
}

TEST(UnprivilegedRun, StandsInAFolderItReachesThoughTheProgramsIsGone) {
  std::optional<LeftByAnEarlierTest> left;
  if (runs_it_again()) left.emplace(LeftByAnEarlierTest::What::kRemovedFolder);
  if (m513_test::ran_unprivileged()) return;
  std::error_code ec;
  const fs::path here = fs::current_path(ec);
  EXPECT_FALSE(ec) << ec.message();
  EXPECT_EQ(::access(here.c_str(), X_OK), 0);
}

}  // namespace
