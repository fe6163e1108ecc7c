// A project's configurations, its place among other projects (the
// sub-projects it builds first and the projects that use it) and what a
// new project is given.
#include "ide/manager/model/project/project.h"

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/macros.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/project_page.h"
#include "ide/manager/util/rtos_configurator.h"
#include "platform/nocase.h"

#include <filesystem>

namespace {

constexpr uint32_t kManMsgCannotCopy = 8056, kManMsgOutOfMemory = 8013;

}  // namespace

std::string ManProjectBaseName(std::string_view path) { return ManSplitPathParts(path, kManPartName); }

// Folder, extension and case do not count, so "Lib.prj" in one folder and "lib.prj" in another are
// the same project to the link lists below.
bool ManSameProjectName(std::string_view a, std::string_view b) {
  return plat::equal_nocase(ManProjectBaseName(a), ManProjectBaseName(b));
}

// The configurations.

ManPos CManProjectBase::AddConfig(std::string_view name, CManConfig* source) {
  if (name.empty()) return nullptr;
  if (!configs_) configs_ = std::make_unique<ManList<CManConfig>>();
  // Two configurations of one name could never be read back apart from
  // the project file, whose sections they name.
  if (FindConfig(name) != nullptr) return nullptr;
  // The unique_ptr frees the new configuration if its set-up fails, so a refused one never reaches
  // the list.
  auto config = std::make_unique<CManConfig>();
  auto* project = static_cast<CManProject*>(this);
  if (source != nullptr ? !config->InitFromTemplate(source, name) : !config->InitNew(project, name)) return nullptr;
  CManConfig* c = config.release();
  const ManPos pos = configs_->AddTail(c);
  c->SetListPosition(pos);
  // The index equals the place in the list, counted from 0: the third configuration gets 2.
  // DeleteConfig keeps this true.
  c->SetConfigIndex(static_cast<int32_t>(configs_->GetCount()) - 1);
  if (source == nullptr) {
    // A configuration of its own builds the project's files too.
    for (ManPos m = GetFirstMemberOfKind(kManKindBuildable); m != nullptr;)
      if (auto* file = dynamic_cast<CManFileMember*>(GetNextMemberOfKind(m, kManKindBuildable))) c->AddMember(file);
  } else {
    // The kernel configuration source named through the configuration's
    // folders is the new configuration's own file: it starts as a copy.
    ManPos k = GetFirstMemberOfKind(kManKindConfigSource);
    // Only the first configuration source member is looked at; without one there is nothing to
    // copy.
    if (CManPrjMember* kernel = k != nullptr ? GetNextMemberOfKind(k, kManKindConfigSource) : nullptr) {
      std::string from, to;
      // The same stored path is expanded twice, once in the source configuration's context and
      // once in the new one's, which gives the file to copy from and the file to copy to.
      ManExpandMacros(kernel->GetStoredPath(), from, {}, nullptr, source, nullptr);
      ManExpandMacros(kernel->GetStoredPath(), to, {}, nullptr, c, nullptr);
      std::string full_from, full_to;
      if (!ManMakeFullPath(from, full_from, GetFolder())) full_from = from;
      if (!ManMakeFullPath(to, full_to, GetFolder())) full_to = to;
      // Equal paths mean that the macros did not tell the configurations apart; both then share
      // one file and no copy is made.
      if (!plat::equal_nocase(full_from, full_to)) {
        std::error_code ec;
        std::filesystem::copy_file(full_from, full_to, std::filesystem::copy_options::overwrite_existing, ec);
        // A failed copy is only reported: the configuration stays in the list and its position is
        // still returned.
        if (ec) ManMessageBox(kManMsgCannotCopy, {}, full_to);
      }
    }
  }
  MarkModified();
  return pos;
}

// Names match without case. pos is cleared first, so after a miss it holds null and not an earlier
// value.
CManConfig* CManProjectBase::FindConfig(std::string_view name, ManPos* pos) const {
  if (pos != nullptr) *pos = nullptr;
  if (!configs_) return nullptr;
  for (ManPos p = configs_->GetHeadPosition(); p != nullptr;) {
    const ManPos at = p;
    CManConfig* c = configs_->GetNext(p);
    if (plat::equal_nocase(c->GetName(), name)) {
      if (pos != nullptr) *pos = at;
      return c;
    }
  }
  return nullptr;
}

int CManProjectBase::DeleteConfig(CManConfig* config) {
  if (config == nullptr || !configs_ || config->GetProject() != this) return 0;
  // A project without a configuration could not be written again.
  if (configs_->GetCount() < 2) return 0;
  // Another configuration, the first in the list that is not this one, takes over before the
  // deletion, so current_config_ is not left pointing at a deleted object. SelectConfig also shows
  // it and writes its option files.
  if (config == current_config_) {
    for (ManPos p = configs_->GetHeadPosition(); p != nullptr;) {
      CManConfig* other = configs_->GetNext(p);
      if (other != config) {
        SelectConfig(other);
        break;
      }
    }
  }
  // Those behind the deleted one move down by one: of 0, 1, 2 with 1 deleted, 2 becomes 1. This
  // must come before RemoveAt, because it starts from the element's own next link.
  for (ManPos p = config->GetListPosition()->next; p != nullptr;) {
    CManConfig* later = configs_->GetNext(p);
    later->SetConfigIndex(later->GetConfigIndex() - 1);
  }
  configs_->RemoveAt(config->GetListPosition());
  delete config;
  MarkModified();
  return 1;
}

// Stores the choice and marks the project, without touching the window or the option files.
// InitNewProject needs this form because its configuration is not set up yet at that point;
// SelectConfig is the full switch.
void CManProjectBase::SetCurrentConfig(CManConfig* config) {
  current_config_ = config;
  MarkModified();
}

int CManProjectBase::SelectConfig(CManConfig* config) {
  if (config == nullptr || !configs_) return 0;
  // Choosing the current configuration again succeeds at once, without rewriting files or marking
  // the project modified.
  if (config == current_config_) return 1;
  ManWaitCursor wait;
  SetCurrentConfig(config);
  config->ShowInProjectWindow();
  config->WriteOptionFiles(kManEntriesAll, kManToolAll, nullptr);
  return 1;
}

CManConfig* CManProjectBase::GetNextConfig(ManPos& pos) const {
  return configs_ && pos != nullptr ? configs_->GetNext(pos) : nullptr;
}

// The cast gives null for a null item as well as for one that is not a project, so both simply
// have no children.
ManPos ManItemGetFirstChildPos(CManItem* item) {
  auto* project = dynamic_cast<CManProjectBase*>(item);
  return project != nullptr ? project->GetFirstConfigPos() : nullptr;
}

CManItem* ManItemGetNextChild(CManItem* item, ManPos& pos) {
  auto* project = dynamic_cast<CManProjectBase*>(item);
  return project != nullptr ? project->GetNextConfig(pos) : nullptr;
}

std::string CManProjectBase::GetCurrentConfigName() const {
  return current_config_ != nullptr ? current_config_->GetName() : std::string();
}

int CManPrjFileLayer::SetDefaultCustomizeBuild() {
  CManSettings* settings = ManGetSettings();
  // Without settings the lists stay as they are and the result still counts as success.
  if (settings == nullptr) return 1;
  auto* project = static_cast<CManProject*>(static_cast<CManProjectBase*>(this));
  int ok = 1;
  for (int i = 0; i < kManCommandListCount; ++i) {
    ManToolList* list = GetCommandList(i);
    list->clear();
    // The factory makes each copied entry belong to this project, with a callback that marks it
    // modified. A list that fails sets the result to 0, but the remaining lists are still filled.
    if (!settings->builder().CopyCommandsTo(
            i, list, [project] { return std::make_unique<ManPrjToolEntry>(project, [project] { project->MarkModified(); }); }))
      ok = 0;
  }
  return ok;
}

// The project.

CManProject::CManProject(CManWorkspace* workspace, std::string_view path) : CManPrjFileLayer(workspace, path) {}

CManProject::~CManProject() {
  // The lists of other projects are references: nothing they name goes.
  parents_.reset();
  children_.reset();
}

bool CManProject::insert_folder(std::string_view name, int32_t extra, ManFolderItem** stored) {
  ManFileEntryPair entry(name, GetFolder(), 0, this);
  const ManPos pos = InsertMember(entry, kManKindFolder, extra, 1);
  if (pos == nullptr) return false;
  // The cast relies on InsertMember having made a ManFolderItem for the folder kind. The member
  // has to exist before its tree item, which carries it as its object.
  auto* folder = static_cast<ManFolderItem*>(ManList<CManPrjMember>::GetAt(pos));
  folder->SetTreeItem(ManPrjPageInsertItem(GetTreeItem(), folder, folder->GetName()));
  if (stored != nullptr) *stored = folder;
  return true;
}

int CManProject::InitNewProject(const ManNewProject& p) {
  if (!name_entry_) return 0;
  // Folder and file name come first because the tree item's text, the configuration's set-up and
  // the data file's path are all taken from them.
  SetFolder(p.folder);
  SetFileName(p.file_name);
  SetTreeItem(ManPrjPageInsertItem(nullptr, this, GetName()));
  // Without a window there is no item to make; the model stands alone.
  if (GetTreeItem() == nullptr && ManGetProjectPage() != nullptr) return 0;
  SetKind(p.kind);
  if (!SetDefaultCustomizeBuild()) ManMessageBox(kManMsgOutOfMemory);

  const ManPos pos = AddConfig("Debug", nullptr);
  if (pos == nullptr) return 0;
  CManConfig* config = ManList<CManConfig>::GetAt(pos);
  // The configuration is made current before its set-up; configure_vantos later fetches it again
  // through GetCurrentConfig.
  SetCurrentConfig(config);
  if (!config->SetupNewProject(GetFolder(), GetName(), p.load_module, p.chip, p.cpu_info_file, p.abi)) return 0;
  SetDataFileName(ManPathWithNewName(GetFullPath(), ".dat"));

  if (!insert_folder("Dependencies", 0, &dependencies_folder_)) return 0;
  // This folder takes the configuration's name, "Debug" here, which is one of the two texts that
  // the selected-file walk in the project window passes over.
  if (!insert_folder(config->GetName(), 0, &config_folder_)) return 0;
  if (!insert_folder("Source Files", 1, nullptr)) return 0;
  if (!insert_folder("Include Files", 1, nullptr)) return 0;
  if (p.kind == kManProjectVantos) {
    if (!insert_folder("VANTOS", 1, nullptr)) return 0;
    if (!configure_vantos(p)) return 0;
  }
  config->ShowInProjectWindow();
  ManPrjPageRefreshItem(GetTreeItem());
  return 1;
}

int CManProject::configure_vantos(const ManNewProject& p) {
  CManWorkspace* w = GetWorkspace();
  CManConfig* config = GetCurrentConfig();
  // Every path below leads to the matching PopConfig; an early return between the two would leave
  // this configuration pushed.
  if (w != nullptr) w->PushConfig(config);
  std::string name;
  ManRtosConfigurator* rcf = ManRcfProjectTypeAvailable() ? ManGetRtosConfigurator() : nullptr;
  if (rcf == nullptr || !rcf->get_config_file(name) || name.empty()) name = ManPathWithNewName(GetFullPath(), ".rcf");
  // Only name and extension are kept from either source of the name, so the file is always looked
  // for in the configuration's folder.
  const std::string path = config->GetConfigFolder(1) + ManSplitPathParts(name, kManPartsNameExt);
  int ok = 1;
  // Without a configurator ok stays 1 and the project is made all the same. A reset starts a fresh
  // model and leaves path unused.
  if (rcf != nullptr) ok = p.reset_configurator ? rcf->init_model() : rcf->select_config_file(path);
  if (!ok) {
    ManPrjPageDeleteItem(GetTreeItem());
    // The stored item is cleared along with the deletion, so that the project does not keep a
    // handle to an item that is gone.
    SetTreeItem(nullptr);
  }
  if (w != nullptr) w->PopConfig();
  return ok ? 1 : 0;
}

int CManProject::ConvertToMultiConfig() {
  if (GetFileFormat() != kManFormatOld) return 1;
  // The kernel conversion runs while the project still has the old format; if it fails, the format
  // is left unchanged and a later call can try again.
  if (GetKind() == kManProjectVantos && !ManConvertKernelToConfigFolder(*this)) return 0;
  SetFileFormat(kManFormatCurrent);
  MarkModified();
  return 1;
}

int CManProject::SyncSubProjectConfigs() {
  if (!children_) return 1;
  CManConfig* current = GetCurrentConfig();
  if (current == nullptr) return 0;
  bool relink = false;
  for (ManPos p = children_->GetHeadPosition(); p != nullptr;) {
    CManProject* sub = children_->GetNext(p);
    CManConfig* linked = current->GetSubProjectConfig(sub);
    if (linked == nullptr) {
      // A sub-project not linked yet is linked to whatever configuration it has current. Only a
      // new link to a relocatable or library project, from a project that is not itself a library,
      // calls for new linker options.
      linked = sub->GetCurrentConfig();
      if (linked != nullptr && current->AddSubProjectLink(linked) &&
          (sub->GetKind() == kManProjectRelocatable || sub->GetKind() == kManProjectLibrary) &&
          GetKind() != kManProjectLibrary)
        relink = true;
    }
    // linked is still null when the sub-project has no current configuration; SelectConfig then
    // does nothing.
    sub->SelectConfig(linked);
    // Goes on down with the sub-project's newly selected configuration, so the selection must come
    // first. The recursion ends only if the links form no circle.
    sub->SyncSubProjectConfigs();
  }
  // Done once after the loop, so several new links cost one rewrite of the linker options.
  if (relink) {
    current->WriteOptionFiles(kManEntriesConfig, kManToolLinker, nullptr);
    current->UpdateOptionTimestamps(kManEntriesConfig, kManToolLinker, nullptr);
  }
  return GetChildProjectCount();
}

namespace {

using ProjectList = std::unique_ptr<ManList<CManProject>>;

// The position is noted before GetNext moves on, so pos names the element found and not the one
// after it.
CManProject* find_named(const ProjectList& list, std::string_view name, ManPos* pos) {
  if (pos != nullptr) *pos = nullptr;
  if (!list) return nullptr;
  for (ManPos p = list->GetHeadPosition(); p != nullptr;) {
    const ManPos at = p;
    CManProject* project = list->GetNext(p);
    if (project != nullptr && ManSameProjectName(project->GetName(), name)) {
      if (pos != nullptr) *pos = at;
      return project;
    }
  }
  return nullptr;
}

// With a position, that element goes; without, an empty list goes.
int remove_or_drop(ProjectList& list, ManPos pos) {
  if (!list) return 0;
  if (pos != nullptr) {
    list->RemoveAt(pos);
    return 1;
  }
  // Removing the last element leaves an empty list; dropping it takes a second call without a
  // position. That call gives 0 even when the list went, so 0 only says that no element was
  // removed.
  if (list->IsEmpty()) list.reset();
  return 0;
}

}  // namespace

ManPos CManProject::AddParentProject(CManProject* project) {
  if (project == nullptr) return nullptr;
  if (!parents_) parents_ = std::make_unique<ManList<CManProject>>();
  // Refuses a second parent of the same base name with null. Only this side of the link is made;
  // the parent's own list is filled by AddSubProject.
  if (FindParentProject(project->GetName(), nullptr, 0) != nullptr) return nullptr;
  return parents_->AddTail(project);
}

CManProject* CManProject::FindParentProject(std::string_view name, ManPos* pos, int recursive) const {
  // pos is filled only for a direct parent. If app uses lib and lib uses core, a recursive search
  // from core finds app but leaves pos null, since that position belongs to lib's list.
  if (CManProject* found = find_named(parents_, name, pos); found != nullptr || !recursive || !parents_) return found;
  // Depth first through the parents' parents: whether a project is an
  // ancestor, which a link must not make it.
  for (ManPos p = parents_->GetHeadPosition(); p != nullptr;)
    if (CManProject* found = parents_->GetNext(p)->FindParentProject(name, nullptr, 1)) return found;
  return nullptr;
}

int CManProject::RemoveParentPosition(ManPos pos) { return remove_or_drop(parents_, pos); }

ManPos CManProject::AddSubProject(CManProject* project) {
  if (project == nullptr) return nullptr;
  if (!children_) children_ = std::make_unique<ManList<CManProject>>();
  // As with parents, null means a null project or a base name already present. Ancestors are not
  // searched here, so a caller has to rule out a circle with the recursive FindParentProject.
  if (FindSubProjectByName(project->GetName(), nullptr) != nullptr) return nullptr;
  return children_->AddTail(project);
}

CManProject* CManProject::FindSubProjectByName(std::string_view name, ManPos* pos) const {
  return find_named(children_, name, pos);
}

int CManProject::RemoveSubProjectPosition(ManPos pos) { return remove_or_drop(children_, pos); }
