// The general pages: a file's (or several files') name, directory, type,
// size and time with the move to another directory; a folder's name; what
// a debugger set-up file holds.
#include <cstdio>
#include <set>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/projectwindow/properties/file_property.h"
#include "ide/manager/projectwindow/properties/property_templates.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/store/debug_setup.h"
#include "ide/manager/store/debugger_lists.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/project_page.h"
#include "ide/manager/store/save_as.h"

namespace {

namespace ids = man_prop_ids;

// What a blank directory shows: the project's own folder.
constexpr char kHere[] = ".\\";
constexpr uint32_t kMsgBadName = 8077, kMsgFileNotFound = 8057, kMsgAlreadyMember = 8104;
// Characters a folder name may not hold. The folder page's OnApply refuses a name with a single
// one of them, such as "a/b".
constexpr char kNameForbidden[] = "\\/:,;*?\"<>|";

// An item that is a member stands for itself; another item is asked for its name entry. A null
// item gives null, and the callers test the answer before they use it.
CManPrjMember* member_of(CManItem* item) {
  if (item == nullptr) return nullptr;
  if (auto* m = dynamic_cast<CManPrjMember*>(item)) return m;
  return ManItemGetNameEntry(item);
}

// Only blank text is replaced: "" and "  " both show as ".\", while other text comes back as it
// was, spaces included.
std::string shown_directory(const std::string& folder) {
  return ManTrim(folder).empty() ? std::string(kHere) : folder;
}

// A typed directory without the leading "here" that only says the
// project's own folder.
std::string without_here(std::string text) {
  // One leading prefix goes: ".\src" becomes "src" and ".\" becomes empty, while "..\lib" stays,
  // since its second character is a dot.
  if (text.rfind(".\\", 0) == 0 || text.rfind("./", 0) == 0) text.erase(0, 2);
  return text;
}

// The directory record of text for member: relative texts against the
// member's base folder.
ManFileEntry directory_record(CManPrjMember* m, const std::string& text) {
  // Builds a separate record and leaves the member as it is; the page reads the resolved folder
  // from it or hands it to ManMoveMemberToFolder.
  return ManFileEntry(without_here(text), m->GetEntry().GetBaseFolder(), 0, m->GetOwner());
}

bool linker_input(int kind) {
  return kind == kManKindObject || kind == kManKindRelocatable || kind == kManKindLibrary ||
         kind == kManKindKernelObject;
}

}  // namespace

// ---- file page

CManFilePropertyInfoPage::CManFilePropertyInfoPage() : ui::PropertyPage(man_prop_templates::kInfo) {}

// Both texts are cleared first, so an empty path or a file that cannot be read leaves them blank
// instead of showing the figures of the file before.
void CManFilePropertyInfoPage::fill_file_info(const std::string& path) {
  int64_t size = 0;
  std::string time;
  size_text.clear();
  time_text.clear();
  if (!path.empty() && ManGetFileSizeAndTime(path, size, time)) {
    size_text = std::to_string(size) + " " + ManPropertyText(kManStrBytes);
    time_text = time;
  }
}

// Type, size and time describe a single file, so with none or several they stay blank. The items
// are held as plain pointers and must outlive the page's use of them.
void CManFilePropertyInfoPage::SetItems(const ManItemList& list, int refresh) {
  (void)refresh;  // the view shows what the page holds after every step
  items = list;
  first = items.empty() ? nullptr : items.front();
  type_text.clear();
  size_text.clear();
  time_text.clear();
  if (items.size() != 1) return;
  CManPrjMember* m = member_of(first);
  if (m == nullptr) return;
  type_text = ManFileTypeText(ManPropertyKind(first));
  fill_file_info(m->GetFullPath());
}

// Fills the fields and sets the two reference texts: stored_, which later edits update, and
// start_, which stays until a move succeeds.
bool CManFilePropertyInfoPage::OnInitDialog() {
  CManPrjMember* m = member_of(first);
  if (m == nullptr) return false;
  if (items.size() == 1) {
    const int kind = ManPropertyKind(first);
    name = m->GetFullPath();
    if (kind != kManKindWorkspace) stored_ = shown_directory(m->GetFolder());
    directory = stored_;
    // With the field locked, OnDirectoryKillFocus, OnBrowse and OnApply all leave the member where
    // it is.
    if (kind == kManKindWorkspace || kind == kManKindDependency || kind == kManKindConfigSource ||
        kind == kManKindTarget || ManPropertyBuildRunning()) {
      directory_readonly = true;
      browse_enabled = false;
    }
  } else {
    name.clear();
    std::string common;
    bool same = true;
    // "src\" twice shows "src\"; "src\" and "lib\" leave the field blank; two empty folders show
    // ".\". Blank thus means mixed, not the project's folder. Texts are compared with case, and an
    // item without a member counts as an empty folder.
    for (size_t i = 0; i < items.size(); ++i) {
      CManPrjMember* each = member_of(items[i]);
      const std::string folder = each != nullptr ? each->GetFolder() : std::string();
      if (i == 0)
        common = folder;
      else if (folder != common)
        same = false;
    }
    stored_ = same ? shown_directory(common) : std::string();
    directory = stored_;
    if (ManPropertyBuildRunning()) directory_readonly = true, browse_enabled = false;
  }
  start_ = stored_;
  return true;
}

// Tidies the typed directory and previews its effect; the model is not touched before OnApply.
void CManFilePropertyInfoPage::OnDirectoryKillFocus() {
  if (directory_readonly) return;
  if (ManTrimRight(directory).empty()) {
    directory = stored_;
    return;
  }
  // Several files keep the text as typed, since each resolves it against its own base folder.
  if (directory == stored_ || items.size() != 1) return;
  CManPrjMember* m = member_of(first);
  if (m == nullptr) return;
  ManFileEntry record = directory_record(m, directory);
  name = record.GetFullFolder() + m->GetName();
  // Field and stored_ take the record's spelling, so leaving the field again does nothing more.
  // start_ is left alone, which is how OnApply still sees a move.
  stored_ = directory = shown_directory(record.GetFolderText());
  fill_file_info(name);
}

// Only fills the field: the choice is resolved and checked later, by the focus change or by
// OnApply.
void CManFilePropertyInfoPage::OnBrowse() {
  CManPrjMember* m = member_of(first);
  if (m == nullptr || directory_readonly) return;
  if (items.size() == 1) {
    // One file is looked for by its own name, starting where it stands now; just the drive and
    // folder of the pick are used.
    ManFileDialogRequest request =
        ManCustomFileDialog(true, "*", {}, false, m->GetName() + "|" + m->GetName() + "|");
    request.request.initial = ManSplitPathParts(m->GetFullPath(), kManPartsDriveFolder);
    std::vector<std::string> paths;
    if (!ManGetHost().file_dialog(request, paths) || paths.empty()) return;
    std::string relative;
    ManMakeRelativePath(ManSplitPathParts(paths.front(), kManPartsDriveFolder), relative,
                        m->GetEntry().GetBaseFolder());
    directory = shown_directory(relative);
    FocusControl(ids::kDirectory);
    if (sheet() != nullptr) sheet()->SetDefaultButton(ui::kSheetOkId);
    return;
  }
  // Several files have no one name to look for, so a folder is asked for instead. A cancel or an
  // empty answer leaves the field alone.
  std::string folder = directory;
  if (ManBrowseForFolder(folder) && !folder.empty()) {
    directory = folder;
    FocusControl(ids::kDirectory);
  }
}

// Moves the members when the directory differs from start_. False means refused, with the focus
// put on the directory field; having nothing to change counts as success.
bool CManFilePropertyInfoPage::OnApply() {
  // What a focus change would have done first.
  OnDirectoryKillFocus();
  if (directory_readonly) return true;
  // A move is decided against where the members stand, not against the
  // text the focus change normalised: that text is the move.
  if (directory == start_) return true;
  if (ManTrimRight(directory).empty()) {
    directory = stored_;
    return true;
  }
  const std::string text = without_here(directory);
  if (items.size() == 1) {
    CManPrjMember* m = member_of(first);
    if (m == nullptr) return true;
    ManFileEntry record = directory_record(m, text);
    // The member names a file: at its new place it must exist.
    const std::string path = record.GetFullFolder() + m->GetName();
    // Tested before the move, so a refusal leaves the model untouched.
    if (!ManCheckFileExists(path, 0)) {
      ManMessageBox(kMsgFileNotFound, {}, path);
      FocusControl(ids::kDirectory);
      return false;
    }
    // For one member the flags ask the move itself to renew the link options and to notify; the
    // loop for several passes 0 and does both once a project afterwards.
    if (!ManMoveMemberToFolder(m, &record, kManAddRenewLinkOptions | kManAddNotify)) {
      FocusControl(ids::kDirectory);
      return false;
    }
    // start_ moves along, so a second OnApply with the same text finds nothing to do.
    start_ = stored_ = directory = shown_directory(record.GetFolderText());
    return true;
  }
  std::vector<CManProject*> owners;
  bool any = false;
  for (CManItem* item : items) {
    CManPrjMember* m = member_of(item);
    if (m == nullptr) continue;
    ManFileEntry record = directory_record(m, text);
    const std::string before = m->GetFolder();
    // A member whose move fails, or which already stood in that folder, is passed over and the
    // others go on.
    if (!ManMoveMemberToFolder(m, &record, 0) || m->GetFolder() == before) continue;
    any = true;
    if (!linker_input(m->GetKind())) continue;
    CManProject* p = ManGetOwningProject(m);
    bool known = false;
    // A project is noted once: three objects of one project lead to one renewal and one notice.
    for (CManProject* o : owners) known = known || o == p;
    if (p != nullptr && !known) owners.push_back(p);
  }
  // When nothing moved, start_ stays and the next OnApply tries again.
  if (any) start_ = stored_ = directory = shown_directory(text);
  for (CManProject* p : owners) {
    ManRenewLinkOptions(*p);
    ManNotifyManagerInfo(kManEventChanged, p, p->GetCurrentConfig());
  }
  return true;
}

// ---- folder page

CManFilePropertyInfoFolderPage::CManFilePropertyInfoFolderPage() : ui::PropertyPage(man_prop_templates::kFolder) {}

bool CManFilePropertyInfoFolderPage::OnInitDialog() {
  auto* f = dynamic_cast<ManFolderItem*>(folder);
  if (f == nullptr || f->GetKind() != kManKindFolder) return true;
  name = start_ = f->GetName();
  CManProject* p = ManGetOwningProject(f);
  const std::string project = p != nullptr ? ManProjectBaseName(p->GetName()) : std::string();
  place = "\"" + project + "\"" + f->GetFolder();
  name_readonly = f->GetExtraValue() == 0 || ManProjectKeepsOldForm(p);
  return true;
}

// OK goes off while the name is blank and on again at the first text after that; ok_enabled
// remembers this, so further typing does not touch the button.
void CManFilePropertyInfoFolderPage::OnNameChanged(const std::string& text) {
  name = text;
  if (ManTrim(text).empty()) {
    ok_enabled = false;
    if (sheet() != nullptr) sheet()->EnableButton(ui::kSheetOkId, false);
  } else if (!ok_enabled) {
    ok_enabled = true;
    if (sheet() != nullptr) sheet()->EnableButton(ui::kSheetOkId, true);
  }
}

// The folder renamed in its project: refused (said why) for a name a
// folder beside it already has.
int ManRenamePropertyFolder(ManFolderItem* f, const std::string& name) {
  CManProject* p = ManGetOwningProject(f);
  if (f == nullptr || p == nullptr) return 0;
  const ManTreeItem own = f->GetTreeItem();
  if (own != nullptr) {
    const ManTreeItem parent = ManPrjPageGetParentItem(own);
    for (ManTreeItem c = ManPrjPageGetChildItem(parent); c != nullptr; c = ManPrjPageGetNextSiblingItem(c)) {
      // Its own row is skipped, or a change of case alone, "Src" to "src", would clash with itself
      // in the comparison below, which ignores case.
      if (c == own) continue;
      auto* other = dynamic_cast<ManFolderItem*>(ManPrjPageGetItemObject(c));
      if (other != nullptr && ManEqualNoCase(other->GetName(), name)) {
        ManMessageBox(kMsgAlreadyMember, {}, name);
        return 0;
      }
    }
  }
  // The model goes first: if it refuses, the tree keeps the old text and still agrees with the
  // project.
  if (!p->RenameMember(f, name, 0)) return 0;
  if (own != nullptr) ManPrjPageSetItemText(own, name);
  return 1;
}

bool CManFilePropertyInfoFolderPage::OnApply() {
  auto* f = dynamic_cast<ManFolderItem*>(folder);
  if (f == nullptr || name_readonly) return true;
  // With case: "Src" and "src" are two names here.
  if (name == start_) return true;
  // A blank name is put back to the model's before the refusal.
  if (ManTrim(name).empty()) {
    name = f->GetName();
    FocusControl(ids::kFolderName);
    return false;
  }
  if (name.find_first_of(kNameForbidden) != std::string::npos) {
    ManMessageBox(kMsgBadName);
    FocusControl(ids::kFolderName);
    return false;
  }
  if (!ManRenamePropertyFolder(f, name)) {
    FocusControl(ids::kFolderName);
    return false;
  }
  start_ = name;
  return true;
}

// ---- set-up page

CManFilePropertyInfoSupPage::CManFilePropertyInfoSupPage() : ui::PropertyPage(man_prop_templates::kSetup) {}

namespace {

std::string joined(std::initializer_list<std::string> parts) {
  std::string out;
  for (const std::string& p : parts) out += p;
  return out;
}

}  // namespace

bool CManFilePropertyInfoSupPage::OnInitDialog() {
  setup_name = ManSplitPathParts(path, kManPartName);
  debugger_kind.clear();
  info.clear();
  int32_t type = 0;
  if (path.empty() || ManSetupReadHexFrom("Debug Type", "Type", type, path.c_str()) != 0) return true;
  debugger_kind = ManGetKindName(type);
  // -1 matches no branch below, so if the read sets no kind the info stays blank unless the type
  // is 1.
  int kind = -1;
  std::string first, second, before, after;
  ManSetupReadDeviceFrom(path.c_str(), kind, first, second);
  ManSetupReadTextFrom("Target", "Before Batch File", before, path.c_str());
  ManSetupReadTextFrom("Target", "After Batch File", after, path.c_str());
  const std::string lb = ManPropertyText(kManStrBeforeBatch), la = ManPropertyText(kManStrAfterBatch);
  const std::string dev = ManPropertyText(kManStrDeviceKind);
  const std::string batches = joined({lb, " : ", before, "\r\n", la, " : ", after});
  // Type 1 shows the batch files alone, whatever device was read.
  if (type == 1) {
    info = batches;
  } else if (kind == 0) {
    // Only the serial case fills in defaults, COM1 and 9600, and only for display; the file is not
    // written.
    if (first.empty()) first = "COM1";
    if (second.empty()) second = "9600";
    info = joined({dev, " : RS232C\r\n", ManPropertyText(kManStrPortName), " : ", first, "\r\n",
                   ManPropertyText(kManStrBaudRate), " : ", second, "\r\n", batches});
  } else if (kind == 1) {
    // Here first holds the host name, where the serial case reads it as the port; second is not
    // shown.
    info = joined({dev, " : LAN\r\n", ManPropertyText(kManStrHostName), " : ", first, "\r\n", batches});
  } else if (kind == 2) {
    info = joined({dev, " : USB\r\n", batches});
  }
  return true;
}
