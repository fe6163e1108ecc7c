// The built-in error-jump patterns against what the built assembler,
// compiler and linker print for faulty inputs in a folder whose name holds
// a blank.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "ide/manager/profile/err_scan.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/tests/manager_fixture.h"
#include "tests/tool_run.h"

namespace {

std::vector<std::string> diagnostic_lines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);)
    if (l.rfind("*** ", 0) == 0) lines.push_back(l);
  return lines;
}

class ErrScanRunsTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    folder = mkdir("my dir");
    ASSERT_EQ(ManWriteSystemErrJmpEntries(), 1);
    ManCreateSettings();
  }
  std::string folder;
};

TEST_F(ErrScanRunsTest, ToolDiagnosticsLeadToTheirLines) {
  const std::string asm_src = write("my dir/bad.asm", "\tCSEG\n\tFOO B\n\tNOP\n\tBAR\n");
  const std::string c_src = write("my dir/bad.c", "int f(void)\n{\n  return x;\n}\n");
  const struct {
    const char* tool;
    std::string source;
    std::vector<uint32_t> lines;
  } runs[] = {{"qasm513s", asm_src, {2, 4}}, {"qcc513s", c_src, {3}}};
  for (const auto& run : runs) {
    const m513_test::Result r = m513_test::run(folder, run.tool, {"-cpu", "KQ51242", run.source});
    const auto lines = diagnostic_lines(r.out);
    ASSERT_GE(lines.size(), run.lines.size()) << r.out;
    std::vector<uint32_t> found;
    for (const std::string& line : lines) {
      ManErrScanResult s;
      ASSERT_EQ(UviManDLLErrScan(line, s), 7) << line;
      EXPECT_EQ(s.file, run.source) << line;
      EXPECT_EQ(s.help.size(), 6u) << line;  // "E4600A"
      EXPECT_EQ(s.help[0], 'E') << line;
      EXPECT_NE(line.find(s.help + ":"), std::string::npos) << line;
      found.push_back(s.line);
    }
    for (uint32_t n : run.lines) EXPECT_NE(std::find(found.begin(), found.end(), n), found.end()) << run.tool << n;
  }
  // The linker names no line: its message code alone.
  write("my dir/bad.obj", "not an object");
  const m513_test::Result r = m513_test::run(folder, "qlnk513s", {"-cpu", "KQ51242", folder + "/bad.obj"});
  const auto lines = diagnostic_lines(r.out);
  ASSERT_FALSE(lines.empty()) << r.out;
  ManErrScanResult s;
  EXPECT_EQ(UviManDLLErrScan(lines[0], s), 4) << lines[0];
  EXPECT_NE(lines[0].find(s.help + ":"), std::string::npos) << lines[0];
  // The same compiler line for a source since removed: the named file is
  // gone, so the entry without a file takes it.
  const m513_test::Result c = m513_test::run(folder, "qcc513s", {"-cpu", "KQ51242", c_src});
  std::remove(c_src.c_str());
  const auto c_lines = diagnostic_lines(c.out);
  ASSERT_FALSE(c_lines.empty());
  EXPECT_EQ(UviManDLLErrScan(c_lines[0], s), 4);
  EXPECT_EQ(s.file, "");
}

}  // namespace
