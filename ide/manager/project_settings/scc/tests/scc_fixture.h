// What the source-control dialogs' tests stand on: the stand-in provider
// the workspace model's tests build, loaded as the manager loads it, and
// a workspace of one project bound to it.
#pragma once

#include <algorithm>
#include <memory>

#include "ide/manager/store/workspace_life.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/project_settings/scc/scc_dialogs.h"
#include "ide/manager/store/memory_page.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/profile/scc_providers.h"
#include "ide/manager/util/paths.h"
#include "platform/shared_library.h"

class SccFixture : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    std::string why;
    // Opening a library that is already loaded yields the same instance, so what is set through
    // this handle also governs the calls the manager makes.
    library_ = plat::open_library(M513_SCC_STAND_IN, why);
    ASSERT_NE(library_, nullptr) << why;
    // The cast checks nothing: the signature written here must match the exported function's.
    set_ = reinterpret_cast<void (*)(const char*, int32_t, const char*)>(plat::library_symbol(library_, "StandInSet"));
    log_ = reinterpret_cast<const char* (*)()>(plat::library_symbol(library_, "StandInLog"));
    provider("reset", 0);
    page = std::make_unique<ManMemoryPage>();
    host.page = page.get();
    ManInstallProjectFileReader();
    ManSccInstallOperationDialog();
  }
  void TearDown() override {
    ManSccSetOperationRunner(nullptr);
    // The workspace goes while the page, the reader and the library are still there, because its
    // contexts came from the library. The host lets go of the page before the page is freed.
    ManAdoptWorkspace(nullptr);
    ManSetProjectFileReader(nullptr);
    host.page = nullptr;
    page.reset();
    plat::close_library(library_);
    ModelTest::TearDown();
  }
  // The text's pointer is good only for the duration of the call.
  void provider(const char* key, int32_t value, const std::string& text = {}) { set_(key, value, text.c_str()); }
  std::string log() const { return log_(); }

  // A workspace with one project of the given members, bound to the
  // stand-in; each member's status as given.
  void start(const std::vector<std::pair<std::string, int32_t>>& members, int32_t caps = 0x7FFFFFFF & ~0x20000000) {
    // The default capabilities come to 0x5FFFFFFF, bits 0 to 30 without bit 29. They are set
    // before the provider is registered, so that it never starts with other ones.
    provider("caps", caps);
    ASSERT_EQ(ManRegisterSccProvider("Stand-in", M513_SCC_STAND_IN, true), 1);
    ManCreateSettings();
    open_workspace();
    project = ManGetWorkspace()->CreateProject(new_project("one.prj"));
    ASSERT_NE(project, nullptr);
    for (const auto& [name, status] : members) {
      write("one/" + name, "int x;\n");
      ASSERT_NE(add_file(*project, dir + "one/" + name), nullptr) << name;
      // Statuses are kept by full path, so the same path must be used wherever a test changes one
      // later.
      provider("status", status, dir + "one/" + name);
    }
    ASSERT_EQ(ManSaveProjectFile(*project, 1), 1);
    void* context = nullptr;
    ASSERT_EQ(ManSccOpenProject(0, project->GetFullPath(), context, "", "one", 1), 0);
    project->SetSourceControlContext(context);
  }
  ManPtrMapPair files(std::initializer_list<const char*> names) const {
    ManPtrMapPair map;
    // All names go under the project's context, the key chosen() looks up again.
    for (const char* n : names) map.AddName(project->GetSourceControlContext(), dir + "one/" + n);
    return map;
  }
  std::vector<std::string> chosen(const ManPtrMapPair& map) const {
    auto it = map.lists().find(project->GetSourceControlContext());
    std::vector<std::string> names;
    if (it != map.lists().end())
      for (const std::string& p : it->second) names.push_back(ManSplitPathParts(p, kManPartsNameExt));
    // Sorted, so that tests need not depend on the map's order; a context without a list gives an
    // empty result.
    std::sort(names.begin(), names.end());
    return names;
  }
  // The file names of the tree, in the order shown.
  static std::vector<std::string> tree_files(const CManSccOperationDialog& d) {
    std::vector<std::string> out;
    std::vector<int> todo = d.roots();
    std::reverse(todo.begin(), todo.end());
    while (!todo.empty()) {
      const ManSccTreeNode& n = d.nodes[static_cast<size_t>(todo.back())];
      todo.pop_back();
      if (n.item_class == ManSccTreeNode::kFile) out.push_back(n.name);
      // The last child is pushed first, so the first is popped first: for a.c and d.c, d.c goes on
      // the stack and then a.c, which comes out ahead.
      for (auto c = n.children.rbegin(); c != n.children.rend(); ++c) todo.push_back(*c);
    }
    return out;
  }

  std::unique_ptr<ManMemoryPage> page;
  // Set by start() and not owned here; the workspace's end in TearDown ends it too.
  CManProject* project = nullptr;
 private:
  void* library_ = nullptr;
  void (*set_)(const char*, int32_t, const char*) = nullptr;
  const char* (*log_)() = nullptr;
};

