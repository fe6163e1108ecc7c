// The dependency, input and output pages: what a source depends on, what
// the linker or librarian takes for a target, and what compiling or
// assembling a source makes, with its output name to change.
#include <cerrno>
#include <unistd.h>

#include <set>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/options/lnk_option.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/projectwindow/properties/file_property.h"
#include "ide/manager/projectwindow/properties/property_templates.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

namespace ids = man_prop_ids;
constexpr uint32_t kMsgBadName = 8077, kMsgNameRegistered = 8105;
// The folder page's set with the tab added.
constexpr char kOutputForbidden[] = "\t\\/:,;*?\"<>|";

std::string tool_of_kind(int kind) {
  if (ManIsCSource(kind)) return ManPropertyText(kManStrCplTool);
  if (kind == kManKindAsm) return ManPropertyText(kManStrAsmTool);
  return ManPropertyText(kManStrUnknownTool);
}

// The file deleted by its name alone (a name may hold "[" or "*" here,
// which a pattern would widen): 0 with E4135W in the output window when
// access forbids it; a file that is not there is nothing to delete.
int delete_output(const std::string& path) {
  // 1 also stands for nothing to delete, so 0 is left for a refusal.
  if (path.empty() || !ManCheckFileExists(path, 0)) return 1;
  // Tested ahead of the delete, because unlink goes by the rights of the directory and could
  // remove a read-only file.
  bool denied = ManIsReadOnly(path);
  // Only EACCES and EPERM count as a refusal; another failure gives no message and answers 1.
  if (!denied && ::unlink(path.c_str()) != 0) denied = errno == EACCES || errno == EPERM;
  if (!denied) return 1;
  ManMessageBox(kManMsgCannotDelete, {}, ": " + path, 1);
  return 0;
}

// The linker's list files named after the member follow its new name.
void rename_in_linker(CManConfig* config, const std::string& previous, const std::string& now) {
  // Both this call and StoreToolOption pass no member, so the same option is read and written. The
  // renames are made on this object and stored at the end, only if a name changed.
  std::unique_ptr<CToolOption> option = config->GetToolOption(kManToolLinker, nullptr, 1);
  auto* linker = dynamic_cast<CToolOptionLnk*>(option.get());
  if (linker == nullptr) return;
  bool changed = false;
  auto rename = [&](const std::vector<std::string>& list, bool abs) {
    // The walk goes over a copy, so a rename that alters the linker's own list cannot disturb it.
    for (const std::string& e : std::vector<std::string>(list)) {
      // Case is ignored and the folder kept: with main renamed to boot, "lst\main" becomes
      // "lst\boot". The first match ends the search of that list.
      if (!ManEqualNoCase(ManSplitPathParts(e, kManPartName), previous)) continue;
      const std::string to = ManSplitPathParts(e, kManPartsDriveFolder) + now;
      // The rename stands before the || so that it runs even when the other list has already set
      // changed.
      changed = (abs ? linker->RenameAbsListFile(previous, to) : linker->RenameArrayListFile(previous, to)) || changed;
      break;
    }
  };
  rename(linker->GetAbsListFileList(), true);
  rename(linker->GetArrayListFileList(), false);
  if (changed) config->StoreToolOption(linker, nullptr, kManToolLinker);
}

}  // namespace

// A row outside the list, such as -1 for none, is still stored in selected but leaves the time
// blank.
void CManFilePropertyListPage::OnFileSelected(int row) {
  selected = row;
  time_text.clear();
  if (row < 0 || row >= static_cast<int>(files.size())) return;
  // The output page fills files but not names_, so there the sizes differ and the shown row is
  // itself the path. A row renamed to a file not yet built then has no time.
  const std::string& path = names_.size() == files.size() ? names_[static_cast<size_t>(row)] : files[static_cast<size_t>(row)];
  int64_t size = 0;
  std::string time;
  if (ManGetFileSizeAndTime(path, size, time)) time_text = time;
}

// ---- dependencies

CManFilePropertyIncludePage::CManFilePropertyIncludePage() : CManFilePropertyListPage(man_prop_templates::kInclude) {}

bool CManFilePropertyIncludePage::OnInitDialog() {
  files.clear();
  names_.clear();
  selected = -1;
  auto* m = dynamic_cast<CManPrjMember*>(item);
  if (m == nullptr) return false;
  // Set before the kind is checked, so a member that is not compiled still gets its tool row.
  tool = tool_of_kind(m->GetKind());
  if (!ManIsCompileInput(m->GetKind())) return false;
  CManProject* p = ManGetOwningProject(m);
  CManConfig* config = p != nullptr ? p->GetCurrentConfig() : nullptr;
  if (config == nullptr) return false;
  const int slot = config->GetConfigIndex();
  // Dependencies are kept by configuration index. GetNextDependency moves pos on, so passing over
  // a null entry does not stall the loop.
  for (ManPos pos = m->GetFirstDependencyPos(slot); pos != nullptr;) {
    ManDependencyEntry* d = m->GetNextDependency(slot, pos);
    if (d == nullptr) continue;
    names_.push_back(d->GetFullPath());
    files.push_back(names_.back());
  }
  return false;
}

// ---- inputs

CManFilePropertyInfoInPage::CManFilePropertyInfoInPage() : CManFilePropertyListPage(man_prop_templates::kInclude) {
  title = ManPropertyText(kManStrInput);
}

// Gathers the paths in three groups, from the project's members and then its sub-projects, and
// joins them at the end. The lists stay empty unless the item is a target with a current
// configuration.
bool CManFilePropertyInfoInPage::OnInitDialog() {
  files.clear();
  names_.clear();
  selected = -1;
  auto* target = dynamic_cast<CManPrjMember*>(item);
  if (target == nullptr || target->GetKind() != kManKindTarget) return false;
  CManProject* p = ManGetOwningProject(target);
  CManConfig* config = p != nullptr ? p->GetCurrentConfig() : nullptr;
  if (config == nullptr) return false;
  const bool library = p->GetKind() == kManProjectLibrary;
  tool = ManPropertyText(library ? kManStrLibrarianTool : kManStrLinkerTool);
  const int slot = config->GetConfigIndex();
  std::vector<std::string> objects, kernels, libraries;
  for (ManPos pos = config->GetFirstMemberPos(); pos != nullptr;) {
    CManFileMember* m = config->GetNextMember(pos);
    // Members not built in this configuration are left out.
    if (m == nullptr || !m->GetBuildFlag(slot)) continue;
    const int kind = m->GetKind();
    if (kind == kManKindLibrary) {
      // A library project leaves library members out of its inputs.
      if (!library) libraries.push_back(m->GetFullPath());
      continue;
    }
    std::string path = m->GetBuildFileName(config, kManBuildObject);
    // A member that is already an object has nothing built for it, so its own file is the input;
    // another kind without a built object is passed over.
    if (path.empty() && (kind == kManKindObject || kind == kManKindRelocatable || kind == kManKindKernelObject))
      path = m->GetFullPath();
    if (path.empty()) continue;
    (kind == kManKindKernelObject ? kernels : objects).push_back(path);
  }
  if (!library) {
    bool linked = false;
    for (ManPos pos = p->GetFirstChildProjectPos(); pos != nullptr;) {
      CManProject* sub = p->GetNextChildProject(pos);
      if (sub == nullptr || (sub->GetKind() != kManProjectLibrary && sub->GetKind() != kManProjectRelocatable))
        continue;
      // A sub-project gives the output of the configuration linked to this one. Without such a
      // link its current configuration is linked now and looked up again, so opening the page can
      // change the model.
      CManConfig* linked_config = config->GetSubProjectConfig(sub);
      if (linked_config == nullptr && sub->GetCurrentConfig() != nullptr &&
          ManLinkConfigToSubProjectConfig(config, sub->GetCurrentConfig(), 0) == 1) {
        linked = true;
        linked_config = config->GetSubProjectConfig(sub);
      }
      if (linked_config == nullptr) continue;
      const std::string path = linked_config->GetLoadModulePath(0);
      (sub->GetKind() == kManProjectLibrary ? libraries : objects).push_back(path);
    }
    // Renewed once after the loop, however many sub-projects were linked in it.
    if (linked) ManRenewLinkOptions(*p);
  }
  // The rows run libraries, objects, kernel objects, whatever order the members had. files is a
  // copy of names_, which keeps row and path in step for OnFileSelected.
  for (auto* list : {&libraries, &objects, &kernels}) names_.insert(names_.end(), list->begin(), list->end());
  files = names_;
  return true;
}

// ---- outputs

CManFilePropertyInfoOutPage::CManFilePropertyInfoOutPage() : CManFilePropertyListPage(man_prop_templates::kOutput) {}

bool CManFilePropertyInfoOutPage::OnInitDialog() {
  auto* m = dynamic_cast<CManPrjMember*>(item);
  if (m == nullptr) return false;
  tool = tool_of_kind(m->GetKind());
  files.clear();
  paths_.clear();
  if (!ManIsCompileInput(m->GetKind())) {
    name_readonly = true;
    return false;
  }
  // Three copies with separate jobs: output_name is the field, current_ the name the rows show,
  // start_ the name the model holds.
  output_name = start_ = current_ = m->GetOutputBaseName();
  fill_outputs();
  name_readonly = ManPropertyBuildRunning() || ManProjectKeepsOldForm(ManGetOwningProject(m));
  return false;
}

// Lists the object first, then the option file if the member has an entry of its own for the tool,
// then the further outputs. Empty names are left out.
void CManFilePropertyInfoOutPage::fill_outputs() {
  files.clear();
  paths_.clear();
  selected = -1;
  auto* m = dynamic_cast<CManPrjMember*>(item);
  CManProject* p = ManGetOwningProject(m);
  CManConfig* config = p != nullptr ? p->GetCurrentConfig() : nullptr;
  if (m == nullptr || config == nullptr) return;
  const int tool = ManIsCSource(m->GetKind()) ? kManToolCompiler : kManToolAssembler;
  std::unique_ptr<CToolOption> option = config->GetToolOption(tool, m, 1);
  std::string name;
  if (option && config->GetToolFileName(option.get(), m, name, kManBuildObject) && !name.empty())
    paths_.push_back(name);
  if (option && config->FindToolOptionEntryExact(m, tool) != nullptr &&
      config->GetToolFileName(option.get(), m, name, kManBuildOption) && !name.empty())
    paths_.push_back(name);
  for (const std::string& f : config->GetOutputFileNames(m, true))
    if (!f.empty()) paths_.push_back(f);
  files = paths_;
}

// Rows are built from paths_, not from the rows before, so repeated edits do not pile up:
// "obj\main.obj" with current_ "boot" shows "obj\boot.obj".
void CManFilePropertyInfoOutPage::rename_rows() {
  files.clear();
  for (const std::string& path : paths_)
    files.push_back(ManSplitPathParts(path, kManPartsDriveFolder) + current_ + ManSplitPathParts(path, kManPartExt));
}

// Changes the rows only; the model waits for OnApply. A blank name returns to start_, not to the
// last typed one: main, then boot, then blank gives main.
void CManFilePropertyInfoOutPage::OnNameKillFocus() {
  if (name_readonly) return;
  if (output_name == current_) return;
  if (ManTrim(output_name).empty()) {
    current_ = output_name = start_;
  } else {
    current_ = output_name;
  }
  rename_rows();
}

// All checks come before the first change, so a refused name leaves model and files as they were.
bool CManFilePropertyInfoOutPage::OnApply() {
  OnNameKillFocus();
  auto* m = dynamic_cast<CManFileMember*>(item);
  if (m == nullptr || name_readonly || !ManIsCompileInput(m->GetKind())) return true;
  // With case: "Main" and "main" name two files here.
  if (output_name == start_) return true;
  if (output_name.find_first_of(kOutputForbidden) != std::string::npos) {
    ManMessageBox(kMsgBadName);
    // Another page may be in front when the sheet closes; this one is brought up first so that the
    // focus lands on a visible field.
    if (sheet() != nullptr && sheet()->GetActivePage() != this) sheet()->SetActivePage(sheet()->GetPageIndex(this));
    FocusControl(ids::kOutputName);
    return false;
  }
  CManProject* p = ManGetOwningProject(m);
  if (p == nullptr) return true;
  // Two sources of one name would build one object over the other.
  for (ManPos pos = p->GetFirstMemberOfKind(kManKindSources); pos != nullptr;) {
    CManPrjMember* other = p->GetNextMemberOfKind(pos, kManKindSources);
    // The member itself is skipped, and so are kinds that are not compiled, since they build no
    // object to clash with.
    if (other == nullptr || other == m || !ManIsCompileInput(other->GetKind())) continue;
    if (other->GetOutputBaseName() == output_name) {
      ManMessageBox(kMsgNameRegistered, {}, output_name);
      if (sheet() != nullptr && sheet()->GetActivePage() != this) sheet()->SetActivePage(sheet()->GetPageIndex(this));
      FocusControl(ids::kOutputName);
      return false;
    }
  }
  // Read before SetOutputBaseName, because the linker's list files are found by the old name.
  const std::string previous = m->GetOutputBaseName();
  // The files the old name made, in every configuration: they would be
  // linked in place of what the new name builds.
  std::vector<std::string> stale;
  // Collected before the rename too: afterwards GetBuildFileName would be asked under the new
  // name. Only option files and objects are gathered.
  for (ManPos pos = p->GetFirstConfigPos(); pos != nullptr;) {
    CManConfig* config = p->GetNextConfig(pos);
    for (int type : {kManBuildOption, kManBuildObject}) {
      const std::string f = m->GetBuildFileName(config, type);
      if (!f.empty()) stale.push_back(f);
    }
  }
  m->SetOutputBaseName(output_name);
  start_ = current_ = output_name;
  p->MarkModified();
  std::set<std::string> done;
  // Configurations can share a path; the set makes one attempt for it, so a refusal is reported
  // once. A refused delete does not undo the rename.
  for (const std::string& f : stale)
    if (done.insert(f).second) delete_output(f);
  // GetNextConfig moves pos on inside the call. The linker's lists are corrected before the link
  // options are renewed and the change is announced.
  for (ManPos pos = p->GetFirstConfigPos(); pos != nullptr;) rename_in_linker(p->GetNextConfig(pos), previous, output_name);
  ManRenewLinkOptions(*p);
  ManNotifyManagerInfo(kManEventChanged, p, p->GetCurrentConfig());
  return true;
}
