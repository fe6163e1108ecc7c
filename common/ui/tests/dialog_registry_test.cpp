#include "common/ui/model/dialog_registry.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "common/ui/model/file_chooser.h"

// The request of the module's runner, named as the module names it.
struct ModuleRequest {
  int value = 0;
};

namespace {

struct Request {
  int value = 0;
};
struct Model {
  int shown = 0;
};

TEST(DialogRegistry, ARunnerIsCalledOnlyForItsOwnModelAndRequestTypes) {
  ui::register_dialog<Model, Request>("CTestDlg", [](Model* m, Request& r) {
    ++m->shown;
    r.value = 7;
    return 1;
  });
  Model m;
  Request r;
  EXPECT_EQ(ui::show_dialog("CTestDlg", &m, r), 1);
  EXPECT_EQ(m.shown, 1);
  EXPECT_EQ(r.value, 7);
  // Another request type, or no model: the caller's host answers.
  int other = 0;
  EXPECT_FALSE(ui::show_dialog("CTestDlg", &m, other));
  EXPECT_FALSE(ui::show_dialog("CTestDlg", r));
  EXPECT_FALSE(ui::show_dialog("COtherDlg", &m, r));
  ui::unregister_dialog("CTestDlg");
  EXPECT_FALSE(ui::has_dialog("CTestDlg"));
  EXPECT_FALSE(ui::show_dialog("CTestDlg", &m, r));
}

// An add-in whose start fails is unloaded without a word to it: the runner
// it registered, with its code, must not stay behind to be called or, at
// the process's end, destroyed.
TEST(DialogRegistry, AModulesRunnersGoWithTheModule) {
  void* module = dlopen(UI_DIALOG_MODULE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  auto register_it = reinterpret_cast<void (*)()>(dlsym(module, "register_module_dialog"));
  ASSERT_NE(register_it, nullptr);
  register_it();
  ModuleRequest r;
  EXPECT_EQ(ui::show_dialog("CModuleDlg", r), 1);
  EXPECT_EQ(r.value, 15);
  ASSERT_EQ(dlclose(module), 0);
  EXPECT_FALSE(ui::has_dialog("CModuleDlg"));
  EXPECT_FALSE(ui::show_dialog("CModuleDlg", r));
  // Loaded again, it registers again.
  module = dlopen(UI_DIALOG_MODULE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  reinterpret_cast<void (*)()>(dlsym(module, "register_module_dialog"))();
  EXPECT_TRUE(ui::has_dialog("CModuleDlg"));
  ASSERT_EQ(dlclose(module), 0);
  EXPECT_FALSE(ui::has_dialog("CModuleDlg"));
}

TEST(FileChooser, NamesAreMadeWholeAndFiltersMatchEitherCase) {
  struct Case {
    const char* typed;
    const char* folder;
    const char* extension;
    const char* path;
  };
  const Case cases[] = {
      {"prog", "/work", "ABS", "/work/prog.ABS"},
      {"prog.abs", "/work/", "ABS", "/work/prog.abs"},
      {"/src/main.c", "/work", "", "/src/main.c"},
      {"sub.d/prog", "/work", "BIN", "/work/sub.d/prog.BIN"},
      {"", "/work", "ABS", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::chosen_path(c.typed, c.folder, c.extension), c.path) << c.typed;
  const std::vector<ui::FilterEntry> f = ui::parse_filter("Load modules (*.abs)|*.abs;*.ihx|All files (*.*)|*.*|");
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].patterns, (std::vector<std::string>{"*.abs", "*.ihx"}));
  EXPECT_EQ(ui::either_case("*.ABS"), (std::vector<std::string>{"*.abs", "*.ABS"}));
  EXPECT_EQ(ui::either_case("*.*"), std::vector<std::string>{"*.*"});
  EXPECT_EQ(ui::either_case("main.c"), std::vector<std::string>{"main.c"});
}

}  // namespace
