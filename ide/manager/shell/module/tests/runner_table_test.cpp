// Every dialog the manager opens by class name through the project page's
// runners has a runner in the module: this program is linked as UxM513 is
// (the module's objects and every library joined to it), and the names are
// read off the manager's sources, so a name without a runner (a command
// that would answer nothing) fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "ide/manager/projectwindow/prj_commands.h"

namespace fs = std::filesystem;

namespace {

// The page's own new-folder dialog stands in while no view registers one.
const std::set<std::string> kPageOwn = {"CManGuiNewFolder"};

bool source(const fs::path& p) { return p.extension() == ".cpp" || p.extension() == ".h"; }

std::set<std::string> run_dialog_names() {
  const std::string call = "PrjRunDialog(\"";
  std::set<std::string> names;
  const fs::path root = fs::path(M513_SOURCE_DIR) / "ide/manager";
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    if (it->is_directory() && it->path().filename() == "tests") {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || !source(it->path())) continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (size_t at = s.find(call); at != std::string::npos; at = s.find(call, at + 1)) {
      const size_t from = at + call.size(), to = s.find('"', from);
      if (to != std::string::npos) names.insert(s.substr(from, to - from));
    }
  }
  return names;
}

TEST(RunnerTable, EveryDialogTheManagerRunsByNameHasARunner) {
  const std::set<std::string> names = run_dialog_names();
  // The walk found the page's commands at all.
  ASSERT_GT(names.size(), 5u);
  EXPECT_TRUE(names.count("CManSetupWizard"));
  for (const std::string& n : names) {
    if (kPageOwn.count(n)) continue;
    EXPECT_TRUE(PrjHasDialogRunner(n)) << n << " has no runner";
  }
}

}  // namespace
