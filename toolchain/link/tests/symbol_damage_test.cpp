// The symbol listings on damaged debug records: a compiler module's
// object with each byte of its debug records changed (its part's check
// byte made right, so the change reaches the debug reading of the list
// phase), linked with -alr. Each link ends with its lists or a numbered
// message; none crashes, and a list that stops leaves neither the list
// nor a work file.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "common/omf/omf.h"
#include "tests/tool_run.h"
#include "tests/scratch.h"

namespace {

namespace fs = std::filesystem;
using m513_test::Bytes;

TEST(SymbolListingDamage, EveryChangedDebugByteEndsWithTheListOrANumberedMessage) {
  const fs::path dir = m513_test::unique_dir("qlnk_symbol_damage_");
  fs::create_directories(dir);
  fs::copy_file(M513_SYMBOL_SOURCE, dir / "prog.asm");
  ASSERT_EQ(m513_test::run(dir, "qasm513s", {"-cpu", "KQ51673", "-l", "-g", "prog.asm"}).code, 0);
  const Bytes object = m513_test::read_file(dir / "prog.obj");

  // The debug records run from the debug start to the end record.
  size_t first = 0;
  while (first + omf::kPartHeader < object.size() && (object[first] & 0x7F) != omf::kDebugStart)
    first += size_t{object[first + 1]} << 8 | object[first + 2];
  ASSERT_LT(first, object.size());
  static const std::regex kNumbered(R"(\*\*\* .*[EF][0-9]{4}L:)");
  size_t start = first;
  for (size_t i = first; i + 1 < object.size(); ++i) {
    size_t length = size_t{object[start + 1]} << 8 | object[start + 2];
    if (i >= start + length) {
      start += length;
      length = size_t{object[start + 1]} << 8 | object[start + 2];
    }
    Bytes changed = object;
    changed[i] ^= 0xFF;
    if (i > start + 2 && i != start + length - 1)
      changed[start + length - 1] = omf::check_byte(changed.data() + start, length - 1);
    m513_test::write_file(dir / "prog.obj", changed);
    fs::remove(dir / "prog.ALS");
    const m513_test::Result r = m513_test::run(
        dir, "qlnk513s", {"-.test", "-cpu", "KQ51673", "-g", "-alr", "-sc", "INIT=0x100,DCONST=0x9000", "-o", "p.abs", "prog.obj"});
    SCOPED_TRACE("debug byte " + std::to_string(i) + "\n" + r.out);
    ASSERT_TRUE(r.code >= 0 && r.code <= 3);
    EXPECT_EQ(r.out.find("Sanitizer"), std::string::npos);
    EXPECT_EQ(r.out.find("runtime error"), std::string::npos);
    if (r.code >= 2) {
      EXPECT_TRUE(std::regex_search(r.out, kNumbered));
      EXPECT_FALSE(fs::exists(dir / "prog.ALS"));
    }
    for (const auto& e : fs::directory_iterator(dir)) EXPECT_NE(e.path().filename().string().rfind("__", 0), 0u);
    if (HasFatalFailure()) break;
  }
  fs::remove_all(dir);
}

}  // namespace
