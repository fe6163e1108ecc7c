// The project settings dialog over a workspace of 20 projects holding
// 1,000 C and assembler sources between them, each project with two
// folders. "gen FOLDER" writes that workspace; then
//   read FOLDER    the workspace read and its page made (what the dialog
//                  phases cost beyond)
//   open FOLDER    that, and the dialog
//                  opened: working copies, combo, tree and first selection
//   select FOLDER  that, then the tree expanded and every item selected
//                  (a press on the first, Shift and a press on the last),
//                  the selection's leaves, mask, pages and records made
// Each phase runs the one before it too.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/store/workspace_life.h"
#include "ide/manager/projectwindow/prj_page.h"
#include "ide/manager/project_settings/sheet/prj_set.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/tests/recording_host.h"

#ifndef M513_SOURCE_DIR
#define M513_SOURCE_DIR "."
#endif

namespace {

constexpr int kProjects = 20, kFoldersEach = 2, kPerFolder = 25;

class BenchHost : public RecordingHost {
 public:
  void create_project_page() override {
    page_.Create(ManGetWorkspace());
    page = &page_;
  }
  void destroy_project_page() override { page = nullptr; }
  CPrjPage page_;
};

int generate(const std::string& folder) {
  if (!ManNewWorkspace(folder, "bench")) return 1;
  for (int n = 0; n < kProjects; ++n) {
    const std::string name = "p" + std::to_string(n);
    std::filesystem::create_directories(folder + "/" + name);
    ManNewProject p;
    p.folder = folder + "/" + name + "/";
    p.file_name = name + ".prj";
    p.load_module = name + ".abs";
    p.chip = "KQ51242";
    p.cpu_info_file = std::string(M513_SOURCE_DIR) + "/lib/513/513.csv";
    CManProject* project = ManGetWorkspace()->CreateProject(p);
    if (project == nullptr) return 1;
    for (int f = 0; f < kFoldersEach; ++f) {
      CManPrjMember* dir = ManAddMember(*project, "Group" + std::to_string(f), kManKindFolder, nullptr);
      if (dir == nullptr) return 1;
      std::vector<std::string> paths;
      for (int i = 0; i < kPerFolder; ++i) {
        const std::string path = p.folder + "f" + std::to_string(f) + "_" + std::to_string(i) + (i % 5 ? ".c" : ".asm");
        std::ofstream(path) << "; " << i << "\n";
        paths.push_back(path);
      }
      ManAddMembers(*project, paths, dir->GetTreeItem(), 0);
    }
  }
  ManGetWorkspace()->SetSaveDecision(kManSaveYes);
  return ManCloseWorkspace() ? 0 : 1;
}

void expand_all(CMultiSelTreeCtrl& tree, MstItem item) {
  for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
    if (!tree.ItemHasChildren(item)) continue;
    tree.Expand(item, kMstExpand);
    expand_all(tree, tree.GetChildItem(item));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: prj_settings_bench gen|read|open|select FOLDER\n");
    return 2;
  }
  const std::string phase = argv[1], folder = argv[2];
  BenchHost host;
  ManInstallProjectFileReader();
  if (phase == "gen") return generate(folder);
  if (!ManOpenWorkspace(folder + "/bench.wsp") || host.page == nullptr) return 1;
  int rc = 0;
  if (phase != "read") {
    CManGuiPrjSet dialog(ManGetWorkspace());
    if (!dialog.OnInitDialog() || dialog.tree().ChildCount(nullptr) != kProjects) rc = 1;
    if (rc == 0 && phase == "select") {
      CDropHiliteTreeCtrl& tree = dialog.tree();
      expand_all(tree, tree.GetRootItem());
      MstItem last = tree.GetRootItem();
      for (MstItem i = last; i != nullptr; i = tree.GetNextVisibleItem(i)) last = i;
      dialog.OnTreeLButtonDown(tree.GetRootItem(), 0);
      dialog.OnTreeLButtonDown(last, kMstShift);
      const size_t members = static_cast<size_t>(kProjects * kFoldersEach * kPerFolder);
      if (dialog.selected_leaves().size() != members + kProjects) rc = 1;
      if (dialog.PageCodes().size() != 1) rc = 1;  // projects, C and assembler: general only
    }
    dialog.OnDestroy();
  }
  ManGetWorkspace()->SetSaveDecision(kManSaveNo);
  ManCloseWorkspace();
  return rc;
}
