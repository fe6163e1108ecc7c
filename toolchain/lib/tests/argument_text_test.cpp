// The argument text at its limit: the option files an end-to-end case
// would have to carry by the megabyte.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/tool_run.h"
#include "tests/scratch.h"

namespace {

namespace fs = std::filesystem;

class ArgumentText : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = m513_test::unique_dir("qlib_args_");
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // An option file of -cmsg lines, each counted with the blank its line
  // end stands for, and a last line of blanks before a comment: n
  // characters of text.
  void option_file(size_t n) {
    std::ofstream out(dir_ / "opts");
    size_t counted = 0;
    while (counted + 6 + 1 <= n) {
      out << "-cmsg\n";
      counted += 6;
    }
    out << std::string(n - counted - 1, ' ') << "# not counted: " << std::string(100, 'x') << "\n";
  }
  fs::path dir_;
};

TEST_F(ArgumentText, AMillionCharactersAreTaken) {
  // The arguments count as well: "-Xdof" and "-V", each with its blank.
  option_file(1000000 - 9);
  const m513_test::Result r = m513_test::run(dir_, "qlib513s", {"-Xdof", "-f", "opts", "-V"});
  EXPECT_EQ(r.code, 0) << r.out.substr(0, 400);
  EXPECT_EQ(r.out.find("E0124U"), std::string::npos);
}

TEST_F(ArgumentText, OneMoreGives124) {
  option_file(1000000 - 8);
  const m513_test::Result r = m513_test::run(dir_, "qlib513s", {"-Xdof", "-f", "opts", "-V"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.out.find("*** E0124U:"), std::string::npos) << r.out.substr(0, 400);
}

}  // namespace
