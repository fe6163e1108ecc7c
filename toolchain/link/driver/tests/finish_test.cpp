/*
 * Checks how a link ends: the exit code, whether the finished load module replaces the output, and
 * which work files remain. SetUp leaves an old output next to a written load module with different
 * content, so the output's text tells which of them won. Each test then changes the level, the
 * settings or the files and ends the run, mostly through run_end_code, which hands the code back
 * for comparison.
 */
#include "toolchain/link/driver/driver.h"

#include "platform/paths.h"
#include "platform/tempfile.h"
#include "tests/run_end.h"
#include "toolchain/link/tests/linker_fixture.h"

namespace {

using lnk_test::Linker;
namespace fs = std::filesystem;

// A file that cannot be opened reads as empty, which equals neither "old" nor "new".
std::string content(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class Finish : public Linker {
 protected:
  // An old output and a load module the writer has finished.
  void SetUp() override {
    Linker::SetUp();
    write("out.abs", "old");
    run().output_name = dir_ + "out.abs";
    // Created in the output's folder, as a rename needs both names on one file system. The result
    // is dereferenced, so creation must succeed.
    run().temps.load_module = *plat::make_temporary(plat::with_trailing_separator(dir_));
    std::ofstream(run().temps.load_module, std::ios::binary) << "new";
    run().temps.load_module_written = true;
  }
};

TEST_F(Finish, TheLoadModuleTakesTheOutputsNameByOneRename) {
  EXPECT_EQ(m513_test::run_end_code([&] { lnk::finish(run()); }), 0);
  EXPECT_EQ(content(dir_ + "out.abs"), "new");
  EXPECT_FALSE(fs::exists(run().temps.load_module));
  EXPECT_TRUE(fs::is_empty(dir_ + "tmp")) << "the work files are gone";
}

TEST_F(Finish, AnErrorKeepsTheOldOutput) {
  run().diag.set_level(static_cast<msg::Severity>(2));
  // The level becomes the exit code, and the load module is dropped although it was completely
  // written.
  EXPECT_EQ(m513_test::run_end_code([&] { lnk::finish(run()); }), 2);
  EXPECT_EQ(content(dir_ + "out.abs"), "old");
  EXPECT_FALSE(fs::exists(run().temps.load_module));
}

TEST_F(Finish, ALoadModuleThatCannotTakeTheNameIsAFault) {
  fs::remove(run().temps.load_module);
  run().diag.queue = false;  // as it is after the banner
  // The level was 0 before; the failed rename alone makes the code 3. This variant returns the
  // code, so it needs no run_end_code.
  EXPECT_EQ(lnk::finish_with_code(run()), 3);
  EXPECT_EQ(content(dir_ + "out.abs"), "old");
  EXPECT_TRUE(fs::is_empty(dir_ + "tmp")) << "the work files go all the same";
}

TEST_F(Finish, AbortRemovesTheWorkFilesAndNeverTouchesTheOutput) {
  // Aborting gives 3 whatever the level, which is still unraised here.
  EXPECT_EQ(m513_test::run_end_code([&] { lnk::abort_link(run()); }), 3);
  EXPECT_EQ(content(dir_ + "out.abs"), "old");
  EXPECT_FALSE(fs::exists(run().temps.load_module));
  EXPECT_TRUE(fs::is_empty(dir_ + "tmp"));
}

TEST_F(Finish, WarningsCountOnlyWithCwno) {
  // With no module to put in place, the code depends on the levels alone. Otherwise the first end
  // would use up the load module and the following ones would fail for want of it.
  run().temps.load_module_written = false;
  run().diag.set_level(static_cast<msg::Severity>(1));
  EXPECT_EQ(m513_test::run_end_code([&] { lnk::finish(run()); }), 0);
  run().settings.cwno = true;
  EXPECT_EQ(m513_test::run_end_code([&] { lnk::finish(run()); }), 1);
  // A list phase's worst severity decides as well.
  run().diag.list_maximum = static_cast<msg::Severity>(2);
  EXPECT_EQ(m513_test::run_end_code([&] { lnk::finish(run()); }), 2);
}

TEST_F(Finish, FdiKeepsTheWorkFilesAndDumps) {
  run().set(lnk::kModeKeepTemporaries);
  run().diag.set_level(static_cast<msg::Severity>(2));
  EXPECT_EQ(m513_test::run_end_code([&] { lnk::finish(run()); }), 2);
  EXPECT_TRUE(fs::exists(run().temps.load_module));
  EXPECT_TRUE(fs::exists(run().temps.option_record));
  const std::string dump = lnk::internal_dump(run());
  // The 71 characters are the dump's first line with its line end; a change to that text changes
  // the count.
  EXPECT_EQ(dump.substr(0, 71), "Linker_internal_V :KELVORA LUMTRA Z4QN-16 Family MERIDAX Linker V30L13\n");
  EXPECT_NE(dump.find("Temp_loadmodule   :" + run().temps.load_module + "\n"), std::string::npos);
}

}  // namespace
