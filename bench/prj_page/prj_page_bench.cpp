// The project page over a workspace whose one project holds 1,000 C
// sources in 20 folders. "gen FOLDER [PER_FOLDER]" writes that workspace
// (50 sources a folder unless given, so that a larger one shows how a
// phase grows); then
//   open FOLDER    the workspace read and its tree made as the page shows it
//   expand FOLDER  that, then every item expanded and the visible items
//                  walked top to bottom as a view lays them out
//   delete FOLDER  that, then 500 members selected (every other one) and
//                  deleted from the project
// Each phase runs the ones before it too.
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
#include "ide/manager/projectwindow/prj_commands.h"
#include "ide/manager/projectwindow/prj_page.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/tests/recording_host.h"

#ifndef M513_SOURCE_DIR
#define M513_SOURCE_DIR "."
#endif

namespace {

constexpr int kFolders = 20, kPerFolder = 50;

int count_sources(CPrjPageTreeCtrl& tree) {
  int n = 0;
  for (MstItem i = tree.GetRootItem(); i != nullptr; i = tree.GetNextVisibleItem(i)) n += tree.GetFileKind(i) == kManKindC;
  return n;
}

class BenchHost : public RecordingHost {
 public:
  void create_project_page() override {
    page_.Create(ManGetWorkspace());
    page = &page_;
  }
  void destroy_project_page() override { page = nullptr; }
  CPrjPage page_;
};

int generate(const std::string& folder, int per_folder) {
  std::filesystem::create_directories(folder + "/app");
  if (!ManNewWorkspace(folder, "bench")) return 1;
  ManNewProject p;
  p.folder = folder + "/app/";
  p.file_name = "app.prj";
  p.load_module = "app.abs";
  p.chip = "KQ51242";
  p.cpu_info_file = std::string(M513_SOURCE_DIR) + "/lib/513/513.csv";
  CManProject* project = ManGetWorkspace()->CreateProject(p);
  if (project == nullptr) return 1;
  for (int f = 0; f < kFolders; ++f) {
    CManPrjMember* dir = ManAddMember(*project, "Part" + std::to_string(f), kManKindFolder, nullptr);
    if (dir == nullptr) return 1;
    std::vector<std::string> paths;
    for (int i = 0; i < per_folder; ++i) {
      const std::string path = p.folder + "f" + std::to_string(f) + "_" + std::to_string(i) + ".c";
      std::ofstream(path) << "int v" << f << "_" << i << ";\n";
      paths.push_back(path);
    }
    ManAddMembers(*project, paths, dir->GetTreeItem(), 0);
  }
  ManGetWorkspace()->SetSaveDecision(kManSaveYes);
  return ManCloseWorkspace() ? 0 : 1;
}

// Every item once, in the order a view shows them.
size_t walk_visible(CPrjPageTreeCtrl& tree) {
  size_t n = 0;
  for (MstItem i = tree.GetRootItem(); i != nullptr; i = tree.GetNextVisibleItem(i)) {
    (void)tree.IndexInParent(i);
    ++n;
  }
  return n;
}

void expand_all(CPrjPageTreeCtrl& tree, MstItem item) {
  for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
    if (!tree.ItemHasChildren(item)) continue;
    tree.Expand(item, kMstExpand);
    tree.OnItemExpanded(item, true);
    expand_all(tree, tree.GetChildItem(item));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: prj_page_bench gen FOLDER [PER_FOLDER] | open|expand|delete FOLDER\n");
    return 2;
  }
  const std::string phase = argv[1], folder = argv[2];
  BenchHost host;
  ManInstallProjectFileReader();
  if (phase == "gen") return generate(folder, argc == 4 ? std::atoi(argv[3]) : kPerFolder);
  if (!ManOpenWorkspace(folder + "/bench.wsp") || host.page == nullptr) return 1;
  CPrjPageTreeCtrl& tree = host.page_.Tree();
  size_t shown = walk_visible(tree);
  if (phase == "open") return shown > static_cast<size_t>(kFolders) ? 0 : 1;
  expand_all(tree, tree.GetRootItem());
  shown = walk_visible(tree);
  const int sources = count_sources(tree);
  if (sources < kFolders || shown < static_cast<size_t>(sources)) return 1;
  if (phase == "expand") return 0;
  tree.SetFocus(true);
  tree.DeselectAll();
  int n = 0;
  for (MstItem i = tree.GetRootItem(); i != nullptr; i = tree.GetNextVisibleItem(i))
    if (tree.GetFileKind(i) == kManKindC && n++ % 2 == 0) tree.AddToSelection(i);
  const int selected = tree.GetSelectedCount();
  if (selected != (sources + 1) / 2) return 1;
  PrjCommands commands(tree);
  host.answer(kManAnswerYes);
  if (commands.DeleteSelectedItems() != 1) return 1;
  const int left = count_sources(tree);
  // Nothing written back: the workspace is closed without saving.
  ManGetWorkspace()->SetSaveDecision(kManSaveNo);
  ManCloseWorkspace();
  return left == sources - selected ? 0 : 1;
}
