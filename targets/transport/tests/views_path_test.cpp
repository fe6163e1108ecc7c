// Where the transport looks for the dialogs' views: beside the module that
// holds it, however that module was loaded, and beside the program when
// the program holds it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/loaded_modules.h"
#include "platform/paths.h"
#include "platform/shared_library.h"
#include "targets/transport/pseudo_answers.h"
#include "targets/transport/pseudo_views_entry.h"

namespace {

namespace fs = std::filesystem;

std::string views_path_of_module(const std::string& path) {
  std::string why;
  void* module = plat::open_library(path, why);
  if (module == nullptr) return "(not loaded)";
  using Probe = void (*)(char*, size_t);
  auto probe = reinterpret_cast<Probe>(plat::library_symbol(module, "views_path_probe"));
  char answer_text[4096] = "(no probe)";
  if (probe) probe(answer_text, sizeof answer_text);
  const std::string answer = answer_text;
  EXPECT_TRUE(plat::library_in_process(path));
  plat::close_library(module);
  return answer;
}

TEST(PseudoViewsPathTest, BesideTheModuleThatHoldsTheTransport) {
  const fs::path module = VIEWS_PATH_PROBE;
  const std::string beside = (module.parent_path() / trans::kPseudoViewsFile).string();
  EXPECT_FALSE(plat::library_in_process(module.string()));
  EXPECT_EQ(views_path_of_module(module.string()), beside);
  // Loaded by a relative name, from another directory than the program's.
  const fs::path cwd = fs::current_path();
  const std::string relative = fs::relative(module, cwd).string();
  ASSERT_NE(relative.find('/'), std::string::npos);
  EXPECT_EQ(views_path_of_module(relative), (fs::canonical(module).parent_path() / trans::kPseudoViewsFile).string());
}

TEST(PseudoViewsPathTest, BesideTheProgramThatHoldsTheTransport) {
  EXPECT_EQ(trans::pseudo_views_path(), plat::program_dir() + trans::kPseudoViewsFile);
}

}  // namespace
