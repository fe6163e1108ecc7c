/*
 * Derives the output names of a run from its source path and options, and compares them with the
 * slots that derive_file_names fills. Each case starts from reset tables, gets a work directory
 * and one source, and has its options set before the derivation. The expected names show that the
 * source's directory is dropped for default outputs, with slash and backslash both taken as
 * separators. A separate test covers names that must be refused.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "toolchain/asm/init.h"
#include "tests/scratch.h"

namespace qasm {
namespace {

struct NameCase {
  const char* what;
  const char* source;
  std::vector<std::pair<OptId, const char*>> options;  // string options; nullptr: switch
  const char* object;   // nullptr: none
  const char* listing;  // nullptr: none
  const char* preprocessed;  // nullptr: a work file
};

// Marks the option as given, with value 1; a null text leaves str as the reset made it, which is
// how a plain switch is set.
void set_option(AsmRun& run, OptId id, const char* text) {
  run.options[id].set = true;
  run.options[id].value = 1;
  if (text) run.options[id].str = text;
}

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

class FileNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNames, Derived) {
  const NameCase& c = GetParam();
  AsmRun run;
  reset_run_tables(run);
  const m513_test::ScratchDir dir("qasm_names_test");
  // The trailing slash matters: work file names are expected to begin with work_dir directly
  // followed by "pu".
  run.work_dir = dir.path().string() + "/";
  run.sources.push_back(c.source);
  for (auto [id, text] : c.options) set_option(run, id, text);
  derive_file_names(run);
  EXPECT_FALSE(run.option_error) << c.what;
  auto name = [&](int slot) { return run.slots[slot].name.value_or("<none>"); };
  EXPECT_EQ(name(kSlotObject), c.object ? c.object : "<none>") << c.what;
  EXPECT_EQ(name(kSlotList), c.listing ? c.listing : "<none>") << c.what;
  if (c.preprocessed) {
    EXPECT_EQ(name(kSlotPreprocessed), c.preprocessed) << c.what;
    EXPECT_FALSE(run.slots[kSlotPreprocessed].is_work_file) << c.what;
  } else {
    EXPECT_TRUE(run.slots[kSlotPreprocessed].is_work_file) << c.what;
    // rfind from position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the name open.
    EXPECT_EQ(name(kSlotPreprocessed).rfind(run.work_dir + "pu", 0), 0u) << c.what;
    std::remove(name(kSlotPreprocessed).c_str());
  }
  EXPECT_EQ(run.files.records.at(0).name, c.source);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, FileNames,
    ::testing::Values(
        NameCase{"defaults in the current directory", "src/a.asm", {}, "a.obj", nullptr, nullptr},
        NameCase{"-o names a directory", "src\\a.asm", {{kOpt_o, "outdir\\"}}, "outdir\\a.obj", nullptr, nullptr},
        NameCase{"-o adds .obj", "a.asm", {{kOpt_o, "out/x"}}, "out/x.obj", nullptr, nullptr},
        NameCase{"-o keeps its extension", "a.asm", {{kOpt_o, "x.o"}}, "x.o", nullptr, nullptr},
        NameCase{"-l", "dir/a.s", {{kOpt_l, nullptr}}, "a.obj", "a.lst", nullptr},
        NameCase{"-lf into a directory", "a.asm", {{kOpt_lf, "lists/"}}, "a.obj", "lists/a.lst", nullptr},
        NameCase{"-P makes no object", "src/a.asm", {{kOpt_P, nullptr}, {kOpt_o, "x.obj"}}, nullptr, nullptr, "a.as"},
        NameCase{"-Pf names the output", "a.asm", {{kOpt_Pf, "pp/out"}}, nullptr, nullptr, "pp/out.as"},
        NameCase{"-p reads the source itself", "src/a.asm", {{kOpt_p, nullptr}}, "a.obj", nullptr, "src/a.asm"}));

// A 300-character object name and an include list name ending in a slash must both leave their
// slots empty and raise option_error. With -p the source itself fills the preprocessed slot.
// Standard output is captured to keep messages out of the test log.
TEST(FileNamesErrors, TooLongAndDirectoryNames) {
  AsmRun run;
  reset_run_tables(run);
  run.work_dir = "./";
  run.sources.push_back("a.asm");
  set_option(run, kOpt_p, nullptr);
  set_option(run, kOpt_o, std::string(300, 'x').c_str());
  set_option(run, kOpt_Hf, "dir/");
  testing::internal::CaptureStdout();
  derive_file_names(run);
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(run.option_error);
  EXPECT_FALSE(run.slots[kSlotObject].name.has_value());
  EXPECT_FALSE(run.slots[kSlotIncludeList].name.has_value());
}

}  // namespace
}  // namespace qasm
