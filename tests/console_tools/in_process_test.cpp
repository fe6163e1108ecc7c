// Each tool's entry run twice in this one process, failing and then
// succeeding: nothing of the first run (an exit, a flag, a table, a work
// file) may reach the second.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/msg/language.h"
#include "tests/scratch.h"
#include "tests/tool_run.h"
#include "toolchain/asm/driver.h"
#include "toolchain/convert/hex_adjust.h"
#include "toolchain/convert/tools.h"
#include "toolchain/lib/driver.h"
#include "toolchain/link/driver/driver.h"
#include "toolchain/stbycheck/stby_main.h"

namespace {

namespace fs = std::filesystem;

using Entry = std::function<int(int, char**)>;

// Every test gets a new scratch folder that is also the current folder, so the bare file names in
// the tests and in the tools' arguments meet there. SetUp leaves a.asm and a.obj in it as good
// input.
class InProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name over the six X's in place, so it needs this writable string.
    std::string tmpl = (m513_test::scratch_root() / "in_process.XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    old_cwd_ = fs::current_path();
    fs::create_directory(dir_ / "tmp");
    setenv("LUMTRA", M513_BUILD_ROOT, 1);
    // TMP is a folder used by this test alone, so a file found in it later was left by one of the
    // test's own runs.
    setenv("TMP", (dir_ / "tmp").c_str(), 1);
    // Values from the caller's shell must not reach the runs; one test compares a message word for
    // word.
    unsetenv(msg::kLanguageVariable);
    unsetenv("OPT");
    unsetenv("OPT513");
    std::ofstream(dir_ / "a.asm") << "        .SECTION CODE, CODE\nSTART:  MOVW A,#0x1234\n        RET\n        .END\n";
    ASSERT_EQ(m513_test::run(dir_, "qasm513s", {"-cpu", "KQ51254", "a.asm"}).code, 0);
    fs::current_path(dir_);
  }
  void TearDown() override {
    // The current folder goes back first, since the scratch folder is deleted next.
    fs::current_path(old_cwd_);
    fs::remove_all(dir_);
    unsetenv("TMP");
    unsetenv("LUMTRA");
  }

  // The entry's exit code for these arguments (the program first); what it
  // printed in said.
  int call(const Entry& entry, std::vector<std::string> args) {
    // The pointers lead into args, this call's own copy, which must not grow while they are in
    // use. The closing null is not counted: "omf2srec", "a.abs" gives argc 2 and three pointers.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    testing::internal::CaptureStdout();
    // The entry has to return here; an exit inside it would end the whole test program.
    const int code = entry(static_cast<int>(args.size()), argv.data());
    std::fflush(stdout);
    said = testing::internal::GetCapturedStdout();
    return code;
  }

  static std::string bytes_of(const fs::path& file) {
    // A file that can't be opened reads as an empty string, so two missing files would compare
    // equal.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // No work file of a run stays behind.
  bool work_files_gone() const { return fs::is_empty(dir_ / "tmp"); }

  fs::path dir_;
  fs::path old_cwd_;
  // Replaced by each call, so a failed check prints the output of the latest run only.
  std::string said;
};

TEST_F(InProcess, Assembler) {
  auto assemble = [](int argc, char** argv) { return qasm::run_qasm513s(argc, argv); };
  // START and CODE occur in a.asm too, so a symbol or section kept from this failing run would
  // meet the same name in the next one.
  std::ofstream("b.asm") << "        .SECTION CODE, CODE\nSTART:  MOVW A,#0x1234\n        NOSUCH A\n        .END\n";
  EXPECT_EQ(call(assemble, {"qasm513s", "-cpu", "KQ51254", "b.asm"}), 2) << said;
  EXPECT_NE(said.find("NOSUCH"), std::string::npos) << said;
  EXPECT_TRUE(work_files_gone());
  // The second run knows no symbol, section or item of the first: its
  // object is the program's to the byte (fixed times).
  ASSERT_EQ(m513_test::run(dir_, "qasm513s", {"#", "-cpu", "KQ51254", "-o", "ref.obj", "a.asm"}).code, 0);
  EXPECT_EQ(call(assemble, {"qasm513s", "#", "-cpu", "KQ51254", "-o", "own.obj", "a.asm"}), 0) << said;
  EXPECT_EQ(bytes_of("own.obj"), bytes_of("ref.obj"));
  // Rules out the match of two missing or empty objects.
  EXPECT_FALSE(bytes_of("own.obj").empty());
  EXPECT_TRUE(work_files_gone());
}

TEST_F(InProcess, Linker) {
  auto link = [](int argc, char** argv) { return lnk::run_qlnk513s(argc, argv); };
  EXPECT_EQ(call(link, {"qlnk513s", "-cpu", "KQ51254", "none.obj"}), 2) << said;
  EXPECT_NE(said.find("none.obj"), std::string::npos) << said;
  EXPECT_FALSE(fs::exists("none.abs"));
  EXPECT_TRUE(work_files_gone());
  EXPECT_EQ(call(link, {"qlnk513s", "-cpu", "KQ51254", "a.obj"}), 0) << said;
  EXPECT_TRUE(fs::exists("a.abs"));
  EXPECT_TRUE(work_files_gone());
}

TEST_F(InProcess, Librarian) {
  auto lib = [](int argc, char** argv) { return qlib::run_qlib513s(argc, argv); };
  EXPECT_EQ(call(lib, {"qlib513s", "-cpu", "KQ51254", "t.lib", "-a", "none.obj"}), 2) << said;
  // The failed run must leave no library, as the next run is to make it under the same name.
  EXPECT_FALSE(fs::exists("t.lib"));
  EXPECT_EQ(call(lib, {"qlib513s", "-cpu", "KQ51254", "t.lib", "-a", "a.obj"}), 0) << said;
  EXPECT_TRUE(fs::exists("t.lib"));
  EXPECT_TRUE(work_files_gone());
}

TEST_F(InProcess, ConverterHexToolAndStandbyCheck) {
  ASSERT_EQ(m513_test::run(dir_, "qlnk513s", {"-cpu", "KQ51254", "a.obj"}).code, 0);
  auto omf2srec = [](int argc, char** argv) { return convert::run_omf2srec(argc, argv); };
  EXPECT_EQ(call(omf2srec, {"omf2srec", "none.abs"}), 3) << said;
  EXPECT_FALSE(fs::exists("none.mhx"));
  EXPECT_EQ(call(omf2srec, {"omf2srec", "a.abs"}), 0) << said;
  EXPECT_TRUE(fs::exists("a.mhx"));
  EXPECT_TRUE(work_files_gone());
  // What one run read is no input of the next: its output may be written.
  auto srec2ihex = [](int argc, char** argv) { return convert::run_srec2ihex(argc, argv); };
  // a.mhx, written by the run before, is the input here and the output again in the next run.
  EXPECT_EQ(call(srec2ihex, {"srec2ihex", "a.mhx"}), 0) << said;
  EXPECT_EQ(call(omf2srec, {"omf2srec", "a.abs"}), 0) << said;

  auto srecadj = [](int argc, char** argv) { return convert::run_srecadj(argc, argv); };
  EXPECT_EQ(call(srecadj, {"srecadj", "-ran", "0,0xFFFF", "-o", "b.mhx", "none.mhx"}), 3) << said;
  EXPECT_FALSE(fs::exists("b.mhx"));
  // Same output name as the failed run, but another range.
  EXPECT_EQ(call(srecadj, {"srecadj", "-ran", "0xFF0000,0xFFFFFF", "-o", "b.mhx", "a.mhx"}), 0) << said;
  EXPECT_TRUE(fs::exists("b.mhx"));

  auto stbycheck = [](int argc, char** argv) { return stby::run_stbycheck(argc, argv); };
  EXPECT_EQ(call(stbycheck, {"stbycheck", "none.abs"}), 1) << said;
  EXPECT_EQ(call(stbycheck, {"stbycheck", "a.abs"}), 0) << said;
  // The whole output is compared, so a line or a count carried over from the failed run would
  // show.
  EXPECT_EQ(said, "*** I0312L: Total warning message of S.C.F check : 0\n");
}

}  // namespace
