// No function of the desktop programs' sources, their tests included, runs
// past 200 lines from its opening brace to its closing one: a function that
// long is a table or a sequence of steps that wants names.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/structure/function_spans.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLines = 200;

constexpr const char* kDesktopFolders[] = {
    "ide", "analyzer/cinspect", "checker/cverify", "common/ui", "common/srcgui", "debugger/windows", "tools/dbgwin", "ramview",
};

bool cxx_source(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".cpp" || ext == ".h" || ext == ".cc" || ext == ".hpp" || ext == ".cxx" || ext == ".inl";
}

TEST(DesktopFunctions, NoneLongerThanTwoHundredLines) {
  const fs::path root = M513_SOURCE_DIR;
  std::vector<std::string> offenders;
  size_t files = 0, functions = 0;
  for (const char* folder : kDesktopFolders) {
    ASSERT_TRUE(fs::is_directory(root / folder)) << folder;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / folder)) {
      if (!e.is_regular_file() || !cxx_source(e.path())) continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      ++files;
      for (const structure::FunctionSpan& f : structure::ScanFunctions(text.str())) {
        ++functions;
        if (f.lines() > kMaxLines)
          offenders.push_back(fs::relative(e.path(), root).generic_string() + ":" + std::to_string(f.name_line) +
                              ": " + f.name + " is " + std::to_string(f.lines()) + " lines");
      }
    }
  }
  std::sort(offenders.begin(), offenders.end());
  std::string list;
  for (const std::string& o : offenders) list += "\n  " + o;
  EXPECT_TRUE(offenders.empty()) << "functions over " << kMaxLines << " lines:" << list;
  // The walk found the sources at all.
  EXPECT_GT(files, 1000u);
  EXPECT_GT(functions, 10000u);
}

}  // namespace
