// What the workspace-model tests stand on: the manager fixture's scratch
// folder and host, a project window that records what the model asks of
// it, and projects made in the scratch folder.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/store/workspace_life.h"
#include "ide/manager/tests/manager_fixture.h"
#include "ide/manager/util/project_page.h"

#ifndef M513_SOURCE_DIR
// Without the build's definition, paths such as cpu_info_file() are relative to the folder the
// tests run in.
#define M513_SOURCE_DIR "."
#endif

// A tree of items, each a number; the texts and states the model set.
class RecordingPage : public ManProjectPage {
 public:
  // The address of an Item is the ManTreeItem handle given to the model. Items are held by
  // unique_ptr, so the address stays the same when the vector grows.
  struct Item {
    ManTreeItem parent = nullptr;
    CManItem* object = nullptr;
    std::string text;
    uint32_t state = 0;
    int image = 0;
    int current = 0;
    // Deleting clears this flag and keeps the object. The address is not used again for a new
    // item, so an old handle cannot come to mean another one.
    bool alive = true;
  };

  ManTreeItem insert_item(ManTreeItem parent, CManItem* object, const std::string& text) override {
    items.push_back(std::make_unique<Item>(Item{parent, object, text}));
    calls.push_back("insert " + text);
    return items.back().get();
  }
  void delete_item(ManTreeItem item) override {
    Item* i = at(item);
    if (i == nullptr) return;
    calls.push_back("delete " + i->text);
    i->alive = false;
    for (auto& c : items)
      if (c->parent == item) c->alive = false;
  }
  void set_item_text(ManTreeItem item, const std::string& text) override {
    if (Item* i = at(item)) i->text = text;
  }
  void set_item_state(ManTreeItem item, uint32_t state, uint32_t mask) override {
    // Only the bits in mask change: state 5 with mask 3 and new bits 2 becomes (5 & ~3) | 2, which
    // is 6.
    if (Item* i = at(item)) i->state = (i->state & ~mask) | (state & mask);
  }
  void set_item_image(ManTreeItem item, int image) override {
    // kManImageRefresh asks for a redraw and is no image number, so the stored image stays.
    if (Item* i = at(item); i != nullptr && image != kManImageRefresh) i->image = image;
  }
  void set_current_mark(ManTreeItem item, int current) override {
    if (Item* i = at(item)) i->current = current;
  }
  void refresh_item(ManTreeItem) override {}
  // With null as the item to start after, next_child gives the first live child.
  ManTreeItem child_item(ManTreeItem item) override { return next_child(item, nullptr); }
  ManTreeItem next_sibling_item(ManTreeItem item) override {
    const Item* i = at(item);
    return i != nullptr ? next_child(i->parent, item) : nullptr;
  }
  CManItem* item_object(ManTreeItem item) override {
    Item* i = at(item);
    return i != nullptr ? i->object : nullptr;
  }
  ManTreeItem add_subproject_item(ManTreeItem project_item, const std::string& name) override {
    return insert_item(project_item, nullptr, name);
  }
  void remove_subproject_item(ManTreeItem, const std::string& name) override { calls.push_back("unlink " + name); }
  // Gives the names from the outermost folder inwards. The climb stops at the item that has no
  // parent and leaves its text out: for root / A / B / item the result is A, B, and also item when
  // with_self is set.
  std::vector<std::string> folder_names(ManTreeItem item, bool with_self) override {
    std::vector<std::string> names;
    const Item* i = at(item);
    if (i == nullptr) return names;
    if (with_self) names.push_back(i->text);
    for (const Item* p = at(i->parent); p != nullptr && p->parent != nullptr; p = at(p->parent))
      names.insert(names.begin(), p->text);
    return names;
  }

  ManTreeItem parent_item(ManTreeItem item) override {
    const Item* i = at(item);
    return i != nullptr ? i->parent : nullptr;
  }
  std::string item_text(ManTreeItem item, int form) override {
    const Item* i = at(item);
    return i == nullptr ? std::string() : form == 1 ? "[" + i->text + "]" : i->text;
  }
  int has_focus() override { return focus; }
  // Focus and selection are set by the test through the public fields; the page itself does not
  // change them.
  std::vector<ManTreeItem> selected_items() override { return selected; }

  // The live texts below item, in the order they were made.
  std::vector<std::string> children(ManTreeItem item) const {
    std::vector<std::string> out;
    for (const auto& c : items)
      if (c->alive && c->parent == item) out.push_back(c->text);
    return out;
  }
  // Turns a handle into its item by comparing addresses, without reading through the handle. A
  // null, deleted or foreign handle gives null, and the methods above rely on this to do nothing
  // in that case.
  Item* at(ManTreeItem item) const {
    for (const auto& c : items)
      if (c.get() == item && c->alive) return c.get();
    return nullptr;
  }

  std::vector<std::unique_ptr<Item>> items;
  // Inserts, deletes and unlinks in the order they were asked for, such as "insert main.c".
  // Changes of text, state, image and mark are not logged; they are read from the item.
  std::vector<std::string> calls;
  int focus = 0;
  std::vector<ManTreeItem> selected;

 private:
  ManTreeItem next_child(ManTreeItem parent, ManTreeItem after) const {
    // A null after counts as already passed, so the first match is returned. Otherwise live
    // children are skipped up to and including after, and the next one is the result.
    bool passed = after == nullptr;
    for (const auto& c : items) {
      if (!c->alive || c->parent != parent) continue;
      if (passed) return c.get();
      if (c.get() == after) passed = true;
    }
    return nullptr;
  }
};

// Base of the model tests. It builds projects and workspaces in the scratch folder, with the
// module owning the open workspace and the helpers returning plain pointers into it.
class ModelTest : public ManagerTest {
 protected:
  void TearDown() override {
    // The module keeps its workspace beyond the test object, so it is given up here, before the
    // base fixture's teardown, and does not reach the next test.
    ManAdoptWorkspace(nullptr);
    ManagerTest::TearDown();
  }

  static std::string cpu_info_file() { return std::string(M513_SOURCE_DIR) + "/lib/513/513.csv"; }

  ManNewProject new_project(const std::string& name, int kind = kManProjectAbsolute) const {
    ManNewProject p;
    // Each project gets a folder of its own base name: one.prj goes to one/ with load module
    // one.abs, or one.lib for a library.
    p.folder = dir + ManProjectBaseName(name) + "/";
    p.file_name = name;
    p.load_module = ManProjectBaseName(name) + (kind == kManProjectLibrary ? ".lib" : ".abs");
    p.chip = "KQ51242";
    p.kind = kind;
    p.cpu_info_file = cpu_info_file();
    return p;
  }

  // The settings and a new workspace "w" of the module's with a new
  // project of each name, the last one active: 1, or 0 when one was not
  // made.
  int new_workspace_with(const std::vector<std::string>& projects) {
    ManCreateSettings();
    ManInstallProjectFileReader();
    if (ManNewWorkspace(dir + "w", "w") != 1) return 0;
    for (const std::string& n : projects)
      if (ManCreateNewProject(new_project(n), 1) != 1) return 0;
    return 1;
  }

  // A workspace in the scratch folder, open as the module's.
  CManWorkspace* open_workspace() {
    auto w = std::make_unique<CManWorkspace>();
    w->SetupNameEntry(dir + "work.wsp");
    // The pointer is taken before the move, which leaves w empty. It is valid as long as the
    // module holds this workspace.
    CManWorkspace* raw = w.get();
    ManAdoptWorkspace(std::move(w));
    return raw;
  }

  // The kind follows from the extension and the project's format. The result is null when the
  // insert is refused or when the member is not a CManFileMember; no file is written here.
  CManFileMember* add_file(CManProject& project, const std::string& path) {
    ManFileEntryPair entry(path, project.GetFolder(), 1, &project);
    const ManPos pos = project.InsertMember(entry, ManGetMemberKindOfFile(path, project.GetFileFormat()), 0, 1);
    return pos != nullptr ? dynamic_cast<CManFileMember*>(ManList<CManPrjMember>::GetAt(pos)) : nullptr;
  }
};
