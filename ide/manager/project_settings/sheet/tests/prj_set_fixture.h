// The settings dialog's fixture: three projects in a scratch workspace
// with a project window, alpha holding a folder of two C sources and an
// assembler source, beta a C source; a stand-in assembler page that can
// refuse to be left.
#pragma once

#include <gtest/gtest.h>

#include "common/ui/model/dialog_registry.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/projectwindow/dialogs/project_dialogs.h"
#include "ide/manager/projectwindow/prj_page.h"
#include "ide/manager/project_settings/sheet/prj_set.h"

// A tool page that refuses to be left while told so; it stands in the
// assembler's slot, whose real page comes from another library.
struct RefusingPage : CManGuiToolPage {
  static inline bool refuse = false;
  static inline int asked = 0;
  RefusingPage() : CManGuiToolPage(spec, kManPageAssembler) {}
  int CommitPendingEntries() override {
    ++asked;
    return refuse ? 0 : 1;
  }
  static inline const ui::DialogSpec spec{5219, 0, "Assembler", "MS Shell Dlg", 9, 210, 219, {}};
};

class PrjSetDialogTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ManRegisterToolPage(kManPageAssembler, [] { return std::make_unique<RefusingPage>(); });
    RefusingPage::refuse = false;
    host.page = &page;
    w = open_workspace();
    page.Create(w);
    alpha = w->CreateProject(new_project("alpha.prj"));
    beta = w->CreateProject(new_project("beta.prj"));
    gamma = w->CreateProject(new_project("gamma.prj"));
    ASSERT_NE(gamma, nullptr);
    CManPrjMember* folder = ManAddMember(*alpha, "src", kManKindFolder, nullptr);
    ASSERT_NE(folder, nullptr);
    main_c = add(alpha, "main.c", folder->GetTreeItem());
    util_c = add(alpha, "util.c", folder->GetTreeItem());
    start_a = add(alpha, "start.asm");
    w->SetActiveProject(beta);
    add(beta, "b.c");
  }
  void TearDown() override {
    ModelTest::TearDown();
    host.page = nullptr;
  }
  CManPrjMember* add(CManProject* p, const std::string& name, ManTreeItem parent = nullptr) {
    return ManAddMember(*p, write(ManProjectBaseName(p->GetName()) + "/" + name, "int x;\n"), 0, parent);
  }
  static void add_config(CManProject* p, const char* name) { p->AddConfig(name, p->GetCurrentConfig()); }
  static std::vector<std::string> texts(const CManGuiPrjSet& d) {
    std::vector<std::string> out;
    for (const auto& e : d.combo()) out.push_back(e.text);
    return out;
  }
  static std::vector<std::string> top(CManGuiPrjSet& d) {
    std::vector<std::string> out;
    for (MstItem t = d.tree().GetRootItem(); t != nullptr; t = d.tree().GetNextSiblingItem(t)) out.push_back(t->text);
    return out;
  }
  // Selects exactly these objects, as clicks with Ctrl would.
  static void select(CManGuiPrjSet& d, std::initializer_list<const CManItem*> objects) {
    bool first = true;
    for (const CManItem* o : objects) {
      MstItem item = d.ItemOf(o);
      ASSERT_NE(item, nullptr);
      d.OnTreeLButtonDown(item, first ? 0 : kMstCtrl);
      first = false;
    }
  }
  int index_of(const CManGuiPrjSet& d, const std::string& text) {
    for (size_t i = 0; i < d.combo().size(); ++i)
      if (d.combo()[i].text == text) return static_cast<int>(i);
    return -1;
  }
  CPrjPage page;
  CManWorkspace* w = nullptr;
  CManProject *alpha = nullptr, *beta = nullptr, *gamma = nullptr;
  CManPrjMember *main_c = nullptr, *util_c = nullptr, *start_a = nullptr;
};
