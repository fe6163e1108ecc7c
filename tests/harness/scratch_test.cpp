// The scratch folders of the fixtures: one that cannot be made fails the
// test with the folder and the cause, and no file goes where the test
// program stands.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/tests/test_dir.h"
#include "tests/scoped_env.h"
#include "tests/scratch.h"

namespace {

namespace fs = std::filesystem;

// A folder whose name leaves no room for a folder's name below it (the
// whole name of one would pass PATH_MAX): the system's temporary folder as
// far as TMPDIR is concerned, for any user, where no folder can be made.
std::string crowded_folder(const fs::path& in) {
  std::string path = in.string();
  constexpr size_t kLength = 4090;
  while (path.size() < kLength) {
    const size_t room = kLength - path.size() - 1;
    path += "/" + std::string(room < 200 ? room : 200, 'd');
  }
  fs::create_directories(path);
  return path;
}

class CrowdedTemp : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = crowded_folder(scratch_.path());
    tmpdir_.emplace("TMPDIR", folder_.c_str());
    start_ = fs::current_path();
    fs::current_path(here_.path());
  }
  void TearDown() override {
    fs::current_path(start_);
    tmpdir_.reset();
  }
  bool here_is_empty() const { return fs::is_empty(here_.path()); }

  m513_test::ScratchDir scratch_{"crowded_"};
  m513_test::ScratchDir here_{"here_"};
  std::string folder_;
  std::optional<m513_test::ScopedEnv> tmpdir_;
  fs::path start_;
};

TEST_F(CrowdedTemp, AScratchFolderThatCannotBeMadeFailsWithTheFolderAndTheCause) {
  ASSERT_EQ(plat::system_temp_dir(), folder_) << "taken as the temporary folder";
  struct Fixture {
    const char* name;
    void (*make)();
  } fixtures[] = {
      {"TestDir", [] {
         plat_test::TestDir dir;
         dir.write("left.txt", "x");
       }},
      {"unique_dir", [] { m513_test::unique_dir("u_"); }},
      {"ScratchDir", [] { m513_test::ScratchDir dir("s_"); }},
  };
  for (const Fixture& f : fixtures) {
    try {
      f.make();
      ADD_FAILURE() << f.name << " made no folder and went on";
    } catch (const fs::filesystem_error& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("no scratch folder can be made"), std::string::npos) << what;
      EXPECT_NE(what.find(folder_), std::string::npos) << what;
      EXPECT_EQ(e.code(), std::errc::filename_too_long) << what;
    }
    EXPECT_TRUE(here_is_empty()) << f.name << " wrote into the current folder";
  }
}

}  // namespace
