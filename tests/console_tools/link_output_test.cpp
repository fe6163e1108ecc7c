// An output named by a symbolic link is written through it: the file the
// link names gets the new content, the link stays a link, and no work file
// is left anywhere; for every tool that writes one.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "common/msg/language.h"
#include "tests/scratch.h"
#include "tests/tool_run.h"

namespace {

namespace fs = std::filesystem;

class LinkOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (m513_test::scratch_root() / "link_output.XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    fs::create_directory(dir_ / "real");
    setenv("LUMTRA", M513_BUILD_ROOT, 1);
    unsetenv(msg::kLanguageVariable);
    std::ofstream(dir_ / "a.asm") << "        .SECTION CODE, CODE\nSTART:  MOVW A,#0x1234\n        RET\n        .END\n";
    ASSERT_EQ(tool("qasm513s", {"-cpu", "KQ51254", "a.asm"}).code, 0);
    ASSERT_EQ(tool("qlnk513s", {"-cpu", "KQ51254", "a.obj"}).code, 0);
    ASSERT_EQ(tool("omf2hex", {"-I32", "a.abs"}).code, 0);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    unsetenv("LUMTRA");
  }

  m513_test::Result tool(const std::string& program, const std::vector<std::string>& args) {
    return m513_test::run(dir_, program, args);
  }

  // name, a link to real/<file> that holds an old text.
  void link(const std::string& name, const std::string& file) {
    std::ofstream(dir_ / "real" / file) << "old";
    fs::create_symlink("real/" + file, dir_ / name);
  }

  // The link is still one, to a file that now holds the output, and no
  // file is there beside what the run was to write.
  void written_through(const std::string& name, const std::string& file, std::set<std::string> others = {}) {
    EXPECT_TRUE(fs::is_symlink(dir_ / name)) << name;
    const fs::path real = dir_ / "real" / file;
    ASSERT_TRUE(fs::exists(real)) << file;
    EXPECT_GT(fs::file_size(real), 3u) << file;
    std::set<std::string> in_real;
    for (const auto& e : fs::directory_iterator(dir_ / "real")) in_real.insert(e.path().filename().string());
    others.insert(file);
    EXPECT_EQ(in_real, others) << name;
  }

  fs::path dir_;
};

TEST_F(LinkOutput, Assembler) {
  link("link.obj", "a.obj");
  ASSERT_EQ(tool("qasm513s", {"-cpu", "KQ51254", "-o", "link.obj", "a.asm"}).code, 0);
  written_through("link.obj", "a.obj");
}

TEST_F(LinkOutput, Linker) {
  link("link.abs", "a.abs");
  const m513_test::Result r = tool("qlnk513s", {"-cpu", "KQ51254", "-o", "link.abs", "a.obj"});
  ASSERT_EQ(r.code, 0) << r.out;
  written_through("link.abs", "a.abs");
}

TEST_F(LinkOutput, Librarian) {
  link("link.lib", "t.lib");
  fs::remove(dir_ / "real" / "t.lib");  // a new library, named by the link
  const m513_test::Result r = tool("qlib513s", {"-cpu", "KQ51254", "link.lib", "-a", "a.obj"});
  ASSERT_EQ(r.code, 0) << r.out;
  written_through("link.lib", "t.lib");
}

TEST_F(LinkOutput, ConvertersAndHexTools) {
  link("link.mhx", "a.mhx");
  ASSERT_EQ(tool("omf2srec", {"-o", "link.mhx", "a.abs"}).code, 0);
  written_through("link.mhx", "a.mhx");
  link("link.ihx", "a.ihx");
  ASSERT_EQ(tool("srec2ihex", {"-o", "link.ihx", "link.mhx"}).code, 0);
  written_through("link.ihx", "a.ihx", {"a.mhx"});
  link("link.aix", "a.aix");
  const m513_test::Result r = tool("ihexadj", {"-ran", "0xFF0000,0xFFFFFF", "-o", "link.aix", "a.hex"});
  ASSERT_EQ(r.code, 0) << r.out;
  written_through("link.aix", "a.aix", {"a.mhx", "a.ihx"});
}

}  // namespace
