// The unresolved references of a library at their limit of 65534: three
// modules of 22000 references each, made at run time, as a case would
// carry them by the megabyte.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/tool_run.h"
#include "tests/scratch.h"

namespace {

namespace fs = std::filesystem;
using m513_test::run;

constexpr int kModules = 3, kReferences = 22000;

TEST(ReferenceLimit, MoreUnresolvedReferencesThanTheTreeHoldsGive109) {
  const fs::path dir = m513_test::unique_dir("qlib_refs_");
  fs::create_directories(dir);
  // The assembler's own leaks on a source this long are no concern of
  // these fixtures: the sanitizer build is not to count them here.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  const std::string saved = sanitizer ? sanitizer : "";
  std::string options = saved;
  if (!options.empty()) options += ':';
  options += "detect_leaks=0";
  setenv("ASAN_OPTIONS", options.c_str(), 1);
  std::string objects;
  for (int m = 0; m < kModules; ++m) {
    const std::string name = std::string(1, 'r').append(std::to_string(m));
    std::ofstream src(dir / (name + ".asm"));
    src << "        .PROGRAM " << name << "\n";
    for (int i = 0; i < kReferences; ++i) src << "        .IMPORT x" << m << "_" << i << "\n";
    src << "        .SECTION DATA1,DATA\n";
    for (int i = 0; i < kReferences; ++i) src << "        .DATA.W x" << m << "_" << i << "\n";
    src << "        .END\n";
    src.close();
    const auto assembled = run(dir, "qasm513s", {"-cpu", "KQ51242", name + ".asm"});
    ASSERT_EQ(assembled.code, 0) << assembled.out;
    if (m) objects += ',';
    objects += name;
  }
  if (sanitizer)
    setenv("ASAN_OPTIONS", saved.c_str(), 1);
  else
    unsetenv("ASAN_OPTIONS");
  ASSERT_EQ(run(dir, "qlib513s", {"-cpu", "KQ51242", "-a", objects, "lib1"}).code, 0);

  const auto check = run(dir, "qlib513s", {"-cpu", "KQ51242", "-c", "lib1"});
  EXPECT_EQ(check.code, 2) << check.out;
  EXPECT_EQ(check.out.rfind("*** E0109U:", 0), 0u) << check.out;
  EXPECT_EQ(check.out.find("0125U"), std::string::npos) << check.out;

  const auto list = run(dir, "qlib513s", {"-cpu", "KQ51242", "-m", "lib1", "-dt", "a", "lib1"});
  EXPECT_EQ(list.code, 2) << list.out;
  EXPECT_EQ(list.out.rfind("*** E0109U:", 0), 0u) << list.out;
  EXPECT_FALSE(fs::exists(dir / "lib1.mp2"));
  // Without the library-wide lists no reference tree is made.
  EXPECT_EQ(run(dir, "qlib513s", {"-cpu", "KQ51242", "-m", "lib1", "lib1"}).code, 0);
  fs::remove_all(dir);
}

}  // namespace
