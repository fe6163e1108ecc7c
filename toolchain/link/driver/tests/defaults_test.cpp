/*
 * Checks the output, list and module names, the work file and the creation stamps that are settled
 * once the options are analysed. The fixture's defaults() analyses a command line, sets the
 * defaults and returns the messages of both steps together. It may run several times in one test,
 * so it first drops the inputs and lists of the call before.
 */
#include "toolchain/link/driver/defaults.h"

#include "toolchain/link/tests/linker_fixture.h"

namespace {

using lnk_test::Linker;
namespace fs = std::filesystem;

class Defaults : public Linker {
 protected:
  std::string defaults(std::vector<std::string> args) {
    // Each case gets a known chip and its file, so the messages returned stem from the case's own
    // arguments.
    args.insert(args.end(), {"-cpu", "KQ51242", "-cif", M513_FAMILY_CSV});
    run().lists = {};
    // A test may pass the same input twice in a row; a name left over must not count as specified
    // twice.
    run().inputs.clear();
    run().input_names.clear();
    analyse(args);
    lnk::set_defaults(run());
    return queued();
  }
};

TEST_F(Defaults, NamesFromTheFirstInput) {
  fs::create_directories(dir_ + "in");
  EXPECT_EQ(defaults({"in/first.x.obj", "second.obj", "-ml"}), "");
  // File names drop the folder and just the last extension, while the module name ends at the
  // first dot: in/first.x.obj gives first.x.abs but module first.
  EXPECT_EQ(run().output_name, "first.x.abs");
  EXPECT_EQ(run().map_name, "first.x.mp1");
  EXPECT_EQ(run().section_map_name, "first.x.mpm");
  EXPECT_EQ(run().module_name, "first");
  EXPECT_EQ(run().temps.load_module.substr(0, 2), "__");
  EXPECT_TRUE(fs::exists(dir_ + run().temps.load_module));
  EXPECT_FALSE(fs::exists(dir_ + "first.x.abs")) << "the output check leaves nothing behind";
}

TEST_F(Defaults, OutputInAnotherFolder) {
  fs::create_directories(dir_ + "out");
  EXPECT_EQ(defaults({"-r", "-o", "out/x", "-xl", "-slf", "locals", "a.obj"}), "");
  EXPECT_EQ(run().output_name, "out/x.rel");
  // The map list stays here; a list without a name goes beside the output.
  EXPECT_EQ(run().map_name, "x.mp1");
  EXPECT_EQ(run().cross_reference_name, "out/x.mpx");
  EXPECT_EQ(run().local_symbols_name, "locals.mps");
  // The load module is created in the output's folder, so that a rename can later put it in place
  // within one file system.
  EXPECT_EQ(run().temps.load_module.substr(0, 6), "out/__");
}

TEST_F(Defaults, OutputThatCannotBeWritten) {
  fs::create_directories(dir_ + "d.abs");
  EXPECT_EQ(defaults({"-o", "d", "a.obj"}), "*** F9015L: Can not create output file : d.abs (Is a folder)\n");
  // The defaults go on after the first fatal message, so the work file in the same absent folder
  // fails too and is shown by its unfilled pattern.
  EXPECT_EQ(defaults({"-o", "no/such/x", "b.obj"}),
            "*** F9015L: Can not create output file : no/such/x.abs (No such file or directory)\n"
            "*** F9998L: Can not open file (no/such/__XXXXXX)\n");
}

TEST_F(Defaults, InputNamedLikeAnOutput) {
  // No a.obj exists yet, so there is no clash. Once it does, "./a.obj" and "a.obj" are found to be
  // one file despite the different spelling.
  EXPECT_EQ(defaults({"-o", "./a.obj", "a.obj"}), "");
  write("a.obj", "");
  EXPECT_EQ(defaults({"-o", "./a.obj", "a.obj"}),
            "*** F9032L: Input file has the name of an output file : a.obj\n");
}

TEST_F(Defaults, StampInTestMode) {
  defaults({"-.test", "a.obj"});
  EXPECT_EQ(run().stamp, "0000-00-00 00:00:00");
  EXPECT_EQ(run().stamp_digits, "00000000000000");
  run().settings.test_mode = false;
  lnk::take_creation_stamp(run());
  // The real time is not predictable, so the lengths are checked: 19 with separators, 14 with
  // digits alone.
  EXPECT_EQ(run().stamp.size(), 19u);
  EXPECT_EQ(run().stamp_digits.size(), 14u);
}

// A reproducible build's moment stamps the module, in UTC, as the
// assembler's and the librarian's outputs are stamped.
TEST_F(Defaults, StampOfAReproducibleBuild) {
  defaults({"a.obj"});
  setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  lnk::take_creation_stamp(run());
  // The environment outlives the test and would otherwise stamp later ones with this moment.
  unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_EQ(run().stamp, "2023-11-14 22:13:20");
  EXPECT_EQ(run().stamp_digits, "20231114221320");
}

}  // namespace
