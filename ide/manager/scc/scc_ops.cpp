/*
 * Runs source-control commands on files grouped by provider context: a map holds, for each
 * binding, the paths a command is to act on. The provider entry keeps a context in hand; opening a
 * project gives that one to the binding and starts another for the next. A command usually goes
 * from collecting paths and testing their statuses through a dialog, optional saving and the
 * provider call to a status refresh and a look at files changed on disk. Statuses live on the
 * project items, with a side table for paths that no item stands for, and the menu tests, the tree
 * icons and the commands read them from there.
 */
#include "ide/manager/scc/scc_ops.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/scc/scc_wrap.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/store/sim_data.h"
#include "ide/manager/store/workspace_file.h"
#include "ide/manager/store/workspace_life.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/project_page.h"
#include "platform/loaded_modules.h"

namespace {

constexpr uint32_t kMsgSccInitFailed = 8208, kMsgSccError = 8209, kMsgNoDifferences = 8761, kMsgCannotWrite = 8052,
                   kMsgCannotSaveWorkspace = 8080, kMsgCannotSaveProject = 8066,
                   kMsgDataNotSaved = 8324;
// The string for error -1 is the one after this id; ManSccErrorText subtracts the negative code
// from it.
constexpr uint32_t kStrSccFirstError = 8728;
// The one provider whose start the manager's folder name never stops.
constexpr std::string_view kExemptProvider = "Microsoft Visual SourceSafe";

// The provider entry selected now; null without one.
ManSccProvider* selected() {
  CManSettings* s = ManGetSettings();
  if (s == nullptr) return nullptr;
  const int i = s->GetSelectedProvider();
  return i < 0 ? nullptr : &s->providers()[static_cast<size_t>(i)];
}

// All the bits asked for must be present, and the provider must have started (state 1). The answer
// is about the provider selected now, whichever context the caller is working on.
bool capable(int32_t bits) {
  const ManSccProvider* p = selected();
  return p != nullptr && p->state == 1 && (p->capabilities & bits) == bits;
}

// The folder of a path without its trailing separator.
std::string local_folder(const std::string& path) {
  std::string folder = ManSplitPathParts(path, kManPartsDriveFolder);
  ManRemoveTrailingBackslash(folder);
  return folder;
}

// Given to SccOpenProject, so the provider calls it with its own lines. The text is dropped when
// the user's setting turns messages off; the provider gets 0 in either case.
extern "C" int32_t text_out(const char* text, uint32_t) {
  if (text == nullptr || *text == '\0' || !ManGetSourceControlShowMessages()) return 0;
  ManGetHost().output_line(text);
  return 0;
}

// Statuses of files that stand for no item of their own (a project's data
// file), by path without case.
std::map<std::string, int32_t>& loose_statuses() {
  // Built on first use and kept for the life of the process. Keys must go through folded(), on
  // storing as on finding, or the same file would be missed when its case differs.
  static std::map<std::string, int32_t> table;
  return table;
}
// Folds the letters A to Z and leaves all other bytes alone, so "/Src/Main.C" becomes
// "/src/main.c" and bytes of multi-byte characters outside that range pass unchanged.
std::string folded(std::string_view path) {
  std::string s(path);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The null test on the context matters: a project without a binding has a null context too, and
// would otherwise be taken as the match.
CManProject* project_of(const void* context) {
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr || context == nullptr) return nullptr;
  for (ManPos p = w->GetFirstProjectPos(); p != nullptr;) {
    CManProject* project = w->GetNextProject(p);
    if (project != nullptr && project->GetSourceControlContext() == context) return project;
  }
  return nullptr;
}

// The items that stand for a path of a binding: the item itself (the
// workspace's or project's file, a dependency entry), and a member.
struct Found {
  // Both pointers may be set for one path, since look_up searches the members even after it found
  // an item. With data_file set, item stays null and the status goes to the loose table.
  CManPrjMember* item = nullptr;
  CManPrjMember* member = nullptr;
  bool data_file = false;
};

// The tree item that shows an entry's file: a project's or the
// workspace's own item for its name entry.
ManTreeItem tree_item_of(const void* context, CManPrjMember* entry) {
  // A name entry may have no tree item of its own; the tree then shows the workspace or project
  // object in its place, and that object's item is the one to redraw.
  if (entry->GetTreeItem() != nullptr) return entry->GetTreeItem();
  CManWorkspace* w = ManGetWorkspace();
  if (w != nullptr && w->GetSourceControlContext() == context && w->GetNameEntry() == entry)
    return ManPrjPageFindItemOfObject(w);
  if (CManProject* project = project_of(context); project != nullptr && project->GetNameEntry() == entry)
    return project->GetTreeItem();
  return nullptr;
}

// Resolves a path within one binding only. Paths are compared without case, and a context that
// belongs to neither the workspace nor a project gives an empty result.
Found look_up(const void* context, const std::string& path) {
  Found f;
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr || context == nullptr) return f;
  if (w->GetSourceControlContext() == context) {
    if (w->GetNameEntry() != nullptr && ManEqualNoCase(w->GetNameEntry()->GetFullPath(), path))
      f.item = w->GetNameEntry();
    // A workspace binding covers just the workspace file, so the search ends here whether it
    // matched or not.
    return f;
  }
  CManProject* project = project_of(context);
  if (project == nullptr) return f;
  if (ManEqualNoCase(project->GetFullPath(), path)) {
    f.item = project->GetNameEntry();
  } else if (ManEqualNoCase(project->GetDataFileEntry().GetFullPath(), path)) {
    f.data_file = true;
  } else {
    // The break leaves the inner loop and the test on f.item ends the outer one, so the first
    // configuration that lists the dependency supplies the entry. The same file in a later
    // configuration is not looked at.
    for (ManPos c = project->GetFirstConfigPos(); c != nullptr && f.item == nullptr;) {
      CManConfig* config = project->GetNextConfig(c);
      for (ManPos d = config->GetFirstDependencyPos(); d != nullptr;) {
        ManDependencyEntry* dep = config->GetNextDependency(d);
        if (dep != nullptr && ManEqualNoCase(dep->GetFullPath(), path)) {
          f.item = dep;
          break;
        }
      }
    }
  }
  // Runs whatever the branches above found: a file can be a dependency and a member at once, and
  // both then need the status.
  f.member = project->FindMember(path, 1);
  return f;
}

void store_status(const void* context, const std::string& path, int32_t status) {
  const Found f = look_up(context, path);
  if (f.item != nullptr) f.item->SetStatus(status);
  // A path that matches nothing still has its status kept here, so ManSccCachedStatus can find it
  // later by the same folded key.
  if (f.data_file || (f.item == nullptr && f.member == nullptr)) loose_statuses()[folded(path)] = status;
  if (f.member != nullptr) {
    // A member found through a configuration's expansion keeps the status
    // of that configuration's file.
    if (ManEqualNoCase(f.member->GetFullPath(), path))
      f.member->SetStatus(status);
    else
      f.member->SetStatus(status, &path);
  }
}

// The pointers lead into the strings of the given vector. It must outlive the result, and its
// strings must not change while a provider may still read them.
std::vector<const char*> c_paths(const std::vector<std::string>& paths) {
  std::vector<const char*> out;
  out.reserve(paths.size());
  for (const std::string& p : paths) out.push_back(p.c_str());
  return out;
}

// The statuses of a binding's files asked in one call; -14 when the
// provider cannot tell.
int query(const void* context, const std::vector<std::string>& paths, std::vector<int32_t>& statuses) {
  // Filled before the capability test, so a caller has one entry for each path even when the
  // provider cannot be asked; status_of relies on that when it reads statuses[0].
  statuses.assign(paths.size(), kSccStatusUnknown);
  if (!capable(kSccCapQueryInfo)) return kSccNotSupported;
  std::vector<const char*> files = c_paths(paths);
  // Contexts are kept as const pointers because here they serve as mere keys; the provider's
  // functions take them without const.
  const int result =
      SccQueryInfo(const_cast<void*>(context), static_cast<int32_t>(files.size()), files.data(), statuses.data());
  // Bits the interface does not define are no status a command can act
  // on.
  for (int32_t& s : statuses)
    if (s < 0) s = kSccStatusUnknown;
  return result;
}

// Asks the provider only while the stored status is unknown, then stores the answer. A file whose
// answer is unknown again is therefore asked about anew on the next call.
int32_t status_of(const void* context, const std::string& path) {
  int32_t s = ManSccCachedStatus(context, path);
  if (s != kSccStatusUnknown) return s;
  std::vector<int32_t> statuses;
  query(context, {path}, statuses);
  s = statuses[0];
  store_status(context, path, s);
  return s;
}

// History belongs here only as long as the provider lacks the bit for several files, so the answer
// can change with the selected provider.
bool takes_one_file(int operation) {
  return operation == kManSccCompare || operation == kManSccProperties ||
         (operation == kManSccHistory && !capable(kSccCapHistoryMany));
}

// A runner set here takes the place of the operation dialog in ask_dialog; null means the dialog
// is used.
ManSccOperationRunner& operation_runner() {
  static ManSccOperationRunner runner = nullptr;
  return runner;
}

// The request goes in by reference and carries the answers back: comment, options, keep flag and
// the file map it points to, which the dialog may narrow. Callers must read the map again after
// this returns.
int ask_dialog(ManSccOperationRequest& request) {
  if (operation_runner() != nullptr) return operation_runner()(request);
  ManModalRequest modal;
  modal.template_id = kManSccOperationDialog;
  modal.data = &request;
  return ManGetHost().modal(modal);
}

// What every operation ends with: the editor's look at its document and
// the test for files changed on disk under the workspace.
void follow_up() {
  ManGetHost().update_active_file();
  ManCheckFilesChangedOnDisk();
}

// Counts the bindings that still have files. A key whose list has become empty does not count, so
// lists().size() would not serve here.
int count_contexts(const ManPtrMapPair& map) {
  int n = 0;
  for (const auto& [context, paths] : map.lists())
    if (!paths.empty()) ++n;
  return n;
}

// The workspace and project files of the map, saved when they changed,
// and a project's data file when an entry is newer than it.
void save_changed_files(const ManPtrMapPair& map) {
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr) return;
  const auto listed = [&](const void* context, const std::string& path) { return map.Contains(context, path) != 0; };
  ManHost& host = ManGetHost();
  // True when the host reports nothing against saving, or when there is no such file yet.
  // Otherwise the user is told which file cannot be written and the caller must not write it.
  const auto writable = [&](const std::string& path) {
    if (host.can_save_file(path) == 0 || !ManCheckFileExists(path, 0)) return true;
    ManMessageBox(kMsgCannotWrite, {}, path);
    return false;
  };
  for (const auto& [context, paths] : map.lists()) {
    if (paths.empty()) continue;
    // The workspace has one file and no project behind its context, so it is dealt with here and
    // the project steps below are skipped.
    if (context == w->GetSourceControlContext()) {
      const std::string path = w->GetNameEntry() != nullptr ? w->GetNameEntry()->GetFullPath() : std::string();
      if (w->IsModified() && listed(context, path) && writable(path) && !ManWriteWorkspaceFile(*w, path))
        ManMessageBox(kMsgCannotSaveWorkspace, {}, path);
      continue;
    }
    CManProject* project = project_of(context);
    if (project == nullptr) continue;
    const bool modified = project->IsModified() != 0;
    const bool data_newer = ManIsOptionDataNewer(*project) != 0;
    if (!modified && !data_newer) continue;
    // Picks the writer: a project in the old format is written back in the single-configuration
    // form, any other in the present one. The data file's writer gets the same choice.
    const int current = project->GetFileFormat() != kManFormatOld;
    // These two answer different questions. With the project file written and the data file read
    // only, wrote is true and whole is false: the new file times are recorded, but the project
    // stays modified.
    bool whole = true, wrote = false;
    // One file written when it may be: a file that is read only or whose
    // write fails (said) leaves the project modified.
    auto save = [&](const std::string& file, uint32_t message, const std::function<bool()>& write) {
      if (!writable(file)) {
        whole = false;
      } else if (!write()) {
        ManMessageBox(message, {}, file);
        whole = false;
      } else {
        wrote = true;
      }
    };
    const std::string path = project->GetFullPath();
    // A modified project whose own file is not in the map is not written, and whole turns false so
    // that the unsaved change is not forgotten.
    if (modified && listed(context, path))
      save(path, kMsgCannotSaveProject, [&] {
        return (current ? ManWriteProjectFile(*project, path) : ManWriteSingleConfigForm(*project, path)) != 0;
      });
    else if (modified)
      whole = false;
    // Reached with an unmodified project too, when only its option data is newer. Then the data
    // file alone is written, and its absence from the map leaves whole as it is.
    const std::string data = project->GetDataFileEntry().GetFullPath();
    if (!data.empty() && listed(context, data))
      save(data, kMsgDataNotSaved, [&] { return ManWriteSimDataFile(*project, data, current) != 0; });
    else if (modified)
      whole = false;
    // One written file is enough to need this. The callers test for files changed on disk after
    // the operation, so the times must be recorded before they get there.
    if (wrote) ManRecordProjectFileTimes(*project);
    if (whole) project->ClearModified();
  }
  // The workspace's mark for changed projects is cleared only when no project is modified any
  // more, including those the map did not name.
  bool changed = false;
  for (ManPos p = w->GetFirstProjectPos(); p != nullptr && !changed;) changed = w->GetNextProject(p)->IsModified() != 0;
  if (!changed) w->SetProjectChanged(0);
}

// The (old, new) names a provider reports while it adds files.
extern "C" void name_changed(void* user, const char* old_path, const char* new_path) {
  // Called while SccAdd is still running, so it just copies the names; the provider's strings need
  // not last. The members are renamed after SccAdd has returned.
  if (user == nullptr || old_path == nullptr || new_path == nullptr) return;
  static_cast<std::vector<std::pair<std::string, std::string>>*>(user)->emplace_back(old_path, new_path);
}

// The common course of the six file commands: test the capability, ask the dialog, save, call the
// provider once for each binding, then refresh. The result is that of the last binding called, and
// a failing one does not stop those after it.
int run_file_operation(intptr_t window, int operation, ManPtrMapPair& map, int argument, int preset) {
  if (operation == kManSccRemove && !capable(kSccCapRemove)) return kSccNotSupported;
  if (operation == kManSccGet) {
    const ManSccProvider* p = selected();
    // This bit says what the provider lacks, so it must be clear; capable() tests for bits that
    // are set and cannot answer it.
    if (p == nullptr || p->state != 1 || (p->capabilities & kSccCapNoGet) != 0) return kSccNotSupported;
  }
  // Tested before the dialog, so a map without files counts as cancelled and nothing is shown.
  if (count_contexts(map) == 0) return kSccCancelled;
  ManSccOperationRequest request;
  request.operation = operation;
  request.files = &map;
  request.use_dialog = argument;
  request.keep_preset = preset;
  if (ask_dialog(request) != kManAnswerOk) return kSccCancelled;
  // Used by check-in and add, the two operations after which a file may stay checked out; the
  // others pass 0.
  const int32_t keep = request.keep_checked_out ? kSccKeepCheckedOut : 0;
  // Must come before the provider reads the files, or it would check in or add what was on disk
  // before the latest changes to the project.
  if (ManGetSourceControlSaveBefore()) save_changed_files(map);
  int result = kSccOk;
  ManWaitCursor wait;
  // A copy: an Add may rename members, and the map's lists with them.
  const auto lists = map.lists();
  for (const auto& [context, list] : lists) {
    if (list.empty()) continue;
    std::vector<std::string> paths = list;
    std::vector<const char*> files = c_paths(paths);
    void* ctx = const_cast<void*>(context);
    const int32_t n = static_cast<int32_t>(files.size());
    switch (operation) {
      case kManSccGet:
        result = SccGet(ctx, window, n, files.data(), 0, request.options);
        break;
      case kManSccCheckout:
        result = SccCheckout(ctx, window, n, files.data(), request.comment.c_str(), 0, request.options);
        break;
      case kManSccCheckin:
        result = SccCheckin(ctx, window, n, files.data(), request.comment.c_str(), keep, request.options);
        break;
      case kManSccUncheckout:
        result = SccUncheckout(ctx, window, n, files.data(), 0, request.options);
        break;
      case kManSccRemove:
        result = SccRemove(ctx, window, n, files.data(), "", 0, request.options);
        break;
      case kManSccAdd: {
        // An add takes one flag word per file where the other calls take one for the whole list,
        // so the array must be as long as files.
        std::vector<int32_t> flags(files.size(), keep);
        std::vector<std::pair<std::string, std::string>> renamed;
        // Both options have to be in place before SccAdd, since the provider may report a new name
        // at any point during it.
        SccSetOption(ctx, kSccOptNameChangeCallback, reinterpret_cast<intptr_t>(&name_changed));
        SccSetOption(ctx, kSccOptUserData, reinterpret_cast<intptr_t>(&renamed));
        result = SccAdd(ctx, window, n, files.data(), request.comment.c_str(), flags.data(), request.options);
        // Finds the reported old path without case, moves the member, then puts the new path in
        // the list. The entries of files point into these strings, so the array must not be used
        // after this loop has begun.
        for (const auto& [old_path, new_path] : renamed) {
          const std::string& was = old_path;
          auto it = std::find_if(paths.begin(), paths.end(), [&](const std::string& p) { return ManEqualNoCase(p, was); });
          if (it == paths.end()) continue;
          ManSccRenameMember(context, *it, new_path);
          *it = new_path;
        }
        // The provider is made to forget the callback and the pointer to renamed, which ends with
        // this case; a later report would otherwise write through a dead pointer.
        SccSetOption(ctx, kSccOptNameChangeCallback, 0);
        SccSetOption(ctx, kSccOptUserData, 0);
        // Puts the new names in the map in place of the old ones. The refresh below reads the map,
        // not the copied lists, and would else ask about paths that are no longer there.
        if (!renamed.empty()) {
          map.RemoveKey(context);
          for (const std::string& p : paths) map.AddName(context, p);
        }
        break;
      }
      default:
        return kSccNonSpecific;
    }
  }
  // Comes after all bindings are done, so the statuses and tree icons show the result of the
  // command. The test on undone check-outs below depends on these fresh statuses.
  ManSccRefreshStatus(map, 1, 0);
  // Undoing a check-out can put other text on disk, so files it took effect on are loaded again.
  // Status 0x1 (controlled) is reloaded; 0x3 is still checked out and keeps what the editor has.
  if (operation == kManSccUncheckout) {
    for (const auto& [context, paths] : map.lists())
      for (const std::string& p : paths) {
        const int32_t s = ManSccCachedStatus(context, p);
        if (s != kSccStatusUnknown && (s & kSccStatusControlled) && !(s & (kSccStatusCheckedOut | kSccStatusDeleted)))
          ManGetHost().refresh_file(p, p);
      }
  }
  follow_up();
  return result;
}

// The first binding with files and its list; the dialog narrows a list
// of several to one where the operation takes one. 0 to go on, else the
// result to give.
int one_file(int operation, ManPtrMapPair& map, const void*& context, std::string& file) {
  // Bindings with files must number exactly one, since a single provider call can serve only one
  // context. On success context and file are both set.
  if (count_contexts(map) != 1) return kSccNotSupported;
  for (const auto& [c, paths] : map.lists())
    if (!paths.empty()) context = c;
  // A list of one file needs no choice, so no dialog appears.
  if (map.lists().at(context).size() > 1) {
    ManSccOperationRequest request;
    request.operation = operation;
    request.files = &map;
    if (ask_dialog(request) != kManAnswerOk) return kSccCancelled;
    // The dialog may have emptied the map, which counts as cancelling. If more than one file is
    // left in the list, the choice was not made and the operation is not run.
    if (count_contexts(map) != 1) return kSccCancelled;
    for (const auto& [c, paths] : map.lists())
      if (!paths.empty()) context = c;
    if (map.lists().at(context).size() != 1) return kSccNotSupported;
  }
  file = map.lists().at(context).front();
  return kSccOk;
}

// The selected provider, started when it has no context yet; null when it
// cannot serve.
ManSccProvider* started() {
  // An entry without a context is started first. One that was refused before has state -1 and
  // gives null without a second message.
  ManSccProvider* p = selected();
  if (p == nullptr || (p->context == nullptr && !ManSccInitProvider())) return nullptr;
  return p->state == 1 ? p : nullptr;
}

// A provider's buffer: text up to its first NUL, never past its end.
struct SccBuffer {
  // The array is zeroed before this copy of at most 4095 bytes, so the last byte is 0 and the text
  // ends properly; longer text is cut.
  explicit SccBuffer(const std::string& text) { text.copy(bytes, sizeof bytes - 1); }
  std::string text() const { return std::string(bytes, strnlen(bytes, sizeof bytes)); }
  char bytes[kSccBufferSize] = {};
};

// A name the provider fetched: on this system a leading '/' begins a full
// path; a single leading '\' stands for the project's folder; anything
// else is taken in the project's folder too.
std::string fetched_path(std::string name, const std::string& project_folder) {
  // "\src\a.c" loses its first character and becomes "src\a.c" in the project's folder, while a
  // name that starts with two backslashes is left as it is. A name that cannot be made a full path
  // gives an empty string, which the caller drops.
  if (name.size() >= 1 && name[0] == '\\' && (name.size() < 2 || name[1] != '\\')) name.erase(0, 1);
  std::string full;
  return ManMakeFullPath(name, full, project_folder) ? full : std::string();
}

}  // namespace

// Passing null brings the dialog back.
void ManSccSetOperationRunner(ManSccOperationRunner runner) { operation_runner() = runner; }

int32_t ManSccFileStatus(const void* context, const std::string& path) { return status_of(context, path); }

CManProject* ManSccProjectOfContext(const void* context) { return project_of(context); }

int ManSccSelectProvider(int index) {
  CManSettings* s = ManGetSettings();
  if (s == nullptr || !s->SelectProvider(index)) return 0;
  // Which state images the tree shows depends on the selected provider, so they are chosen again,
  // but only after the selection has succeeded.
  ManPrjPageSelectStateImageList();
  return 1;
}

int ManSccSelectProviderByName(const std::string& name) {
  CManSettings* s = ManGetSettings();
  if (s == nullptr || !s->SelectProviderByName(name)) return 0;
  ManPrjPageSelectStateImageList();
  return 1;
}

// Starts the selected provider and puts a new context in its entry, even when one is there
// already: ManSccOpenProject counts on that after giving the old one away. State 1 means started;
// -1 means refused, and then each later call returns 0 at once.
int ManSccInitProvider() {
  ManSccProvider* p = selected();
  if (p == nullptr || p->state == -1) return 0;
  const auto refuse = [&]() {
    // The state set below keeps this message from coming up again for the same entry.
    ManMessageBox(kMsgSccInitFailed);
    p->state = -1;
    return 0;
  };
  if (p->context == nullptr) {
    // A folder whose name holds double-byte characters is taken for one
    // the provider cannot serve.
    const std::string folder = plat::module_dir_of(reinterpret_cast<const void*>(&ManSccInitProvider));
    // Steps by whole characters, so the count falls short of the size once a character takes two
    // bytes: a 20-byte folder with one such character counts 19 and is refused.
    size_t characters = 0;
    for (size_t i = 0; i < folder.size(); i += ManCharLen(folder, i)) ++characters;
    if (p->name != kExemptProvider && characters != folder.size()) return refuse();
    // Both halves of the version must be non-zero: 0x00010003 passes, 0x00010000 does not.
    const uint32_t version = static_cast<uint32_t>(SccGetVersion());
    if ((version >> 16) == 0 || (version & 0xFFFF) == 0) return refuse();
  }
  char name[32] = {}, aux_label[32] = {};
  void* context = nullptr;
  int32_t caps = 0, checkout_length = 0, comment_length = 0;
  if (SccInitialize(&context, 0, "MERIDAX", name, &caps, aux_label, &checkout_length, &comment_length) != 0) {
    // On failure nothing the provider may have written is kept, so no caller can take this entry
    // for one with a context.
    p->context = nullptr;
    return refuse();
  }
  p->context = context;
  p->capabilities = caps;
  p->checkout_comment_length = checkout_length;
  p->comment_length = comment_length;
  p->state = 1;
  return 1;
}

// Opens a binding with the context the entry holds. The caller's context is set only on success;
// after a failure the entry keeps its own for the next try.
int ManSccOpenProject(intptr_t window, const std::string& path, void*& context, const std::string& aux_path,
                      const std::string& project_name, int create) {
  ManSccProvider* p = selected();
  if (p == nullptr) return kSccInitFailed;
  if (p->context == nullptr && !ManSccInitProvider()) return kSccInitFailed;
  char aux[1024] = {};
  aux_path.copy(aux, sizeof aux - 1);
  const std::string folder = local_folder(path);
  const int result = SccOpenProject(p->context, window, p->user.c_str(), project_name.c_str(), folder.c_str(), aux, "",
                                    &text_out, create ? kSccOpenCreate : 0);
  if (result != kSccOk) return result;
  // Must come before ManSccInitProvider, which overwrites the entry's context; this is the
  // caller's one chance to get the context that was just opened.
  context = p->context;
  ++p->open_count;
  // The next binding gets a context of its own.
  ManSccInitProvider();
  return result;
}

int ManSccGetProjPath(intptr_t window, const std::string& path, std::string& name, std::string& aux) {
  if (path.empty()) return kSccInvalidPath;
  ManSccProvider* p = started();
  if (p == nullptr) return kSccInitFailed;
  if (!capable(kSccCapProjPath)) return kSccNotSupported;
  SccBuffer project(ManSplitPathParts(path, kManPartName)), local(local_folder(path)), server(aux);
  // Name, folder and server path go in as proposals, in buffers the provider may overwrite. Only
  // the name and the server path are taken back, and only on success, so a cancelled choice leaves
  // the caller's strings alone.
  int32_t is_new = 1;
  const int result =
      SccGetProjPath(p->context, window, p->user.c_str(), project.bytes, local.bytes, server.bytes, 0, &is_new);
  if (result == kSccOk) {
    name = project.text();
    aux = server.text();
  }
  return result;
}

int ManSccGetCommandOptions(intptr_t window, int command, void** options) {
  ManSccProvider* p = started();
  if (p == nullptr) return kSccNonSpecific;
  if (!capable(kSccCapCommandOptions)) return kSccNotSupported;
  return SccGetCommandOptions(p->context, window, command, options);
}

// Lets the user pick files at the provider and adds them to the project at the given tree item. A
// project without a binding has nothing to fetch and counts as done.
int ManSccAddFromScc(intptr_t window, CManProject& project, ManTreeItem item) {
  void* context = project.GetSourceControlContext();
  if (context == nullptr) return kSccOk;
  if (!capable(kSccCapAddFromScc)) return kSccNotSupported;
  int32_t count = 0;
  char** names = nullptr;
  const int result = SccAddFromScc(context, window, &count, &names);
  if (result != kSccOk) return result;
  std::vector<std::string> paths;
  // The names are copied into strings of our own here, because the list goes back to the provider
  // before the members are added.
  for (int32_t i = 0; names != nullptr && i < count; ++i)
    if (names[i] != nullptr && *names[i] != '\0')
      if (std::string full = fetched_path(names[i], project.GetFolder()); !full.empty()) paths.push_back(std::move(full));
  // The provider's list is its own to free.
  if (names != nullptr) {
    // A second call with a count of 0 and the same list is how it is handed back.
    int32_t none = 0;
    SccAddFromScc(context, window, &none, &names);
  }
  if (!paths.empty()) ManAddMembers(project, paths, item, 2 | 4);
  follow_up();
  return kSccOk;
}

// Ends what ManSccOpenProject began: the project is closed first, then the context itself, which
// must not be used afterwards. A null context is accepted and ignored.
void ManSccCloseProject(void* context) {
  if (context == nullptr) return;
  SccCloseProject(context);
  SccUninitialize(context);
  // The count never drops below 0, even when more bindings are closed than this entry has opened.
  if (ManSccProvider* p = selected(); p != nullptr && p->open_count > 0) --p->open_count;
}

int ManSccIsEnabledForStatus(int operation, int32_t status) {
  // Unknown is -1, which has all bits set, so it must be ruled out before any bit is tested;
  // otherwise an unknown file would pass for checked out and deleted.
  const bool known = status != kSccStatusUnknown;
  const bool live = known && !(status & kSccStatusDeleted) && (status & kSccStatusControlled);
  switch (operation) {
    case kManSccGet: {
      const ManSccProvider* p = selected();
      return p != nullptr && p->state == 1 && !(p->capabilities & kSccCapNoGet) && live;
    }
    case kManSccCheckout:
      // Another user's check-out alone does not prevent this: 0x5 is enabled, while 0xD, which
      // adds the exclusive bit, is not.
      return live && !(status & (kSccStatusCheckedOut | kSccStatusExclusive));
    case kManSccCheckin:
    case kManSccUncheckout:
      return known && (status & kSccStatusCheckedOut) != 0;
    case kManSccAdd:
      // An unknown status allows adding, as does a file deleted at the provider: 0x41 can be added
      // again, though it is no longer live for the other commands.
      return status == 0 || !known || (status & kSccStatusDeleted) != 0;
    case kManSccRemove:
      return capable(kSccCapRemove) && live;
    case kManSccCompare:
    case kManSccShowChanged:
      return capable(kSccCapDiff) && live;
    case kManSccHistory:
      return capable(kSccCapHistory) && live;
    case kManSccProperties:
      return capable(kSccCapProperties) && live;
    default:
      return 0;
  }
}

// One suitable file is enough to enable the command. Statuses not yet known are asked for on the
// way, so this may call the provider.
int ManSccMapHasCandidate(int operation, const ManPtrMapPair& map) {
  const bool several = count_contexts(map) > 1;
  for (const auto& [context, paths] : map.lists()) {
    if (paths.empty()) continue;
    // With several bindings, a command for one file cannot be narrowed by the dialog, because
    // one_file accepts a single binding only.
    if (several && paths.size() > 1 && takes_one_file(operation)) return 0;
    for (const std::string& p : paths)
      if (ManSccIsEnabledForStatus(operation, status_of(context, p))) return 1;
  }
  return 0;
}

// Never asks the provider. It reads from the places store_status writes to, so the two must keep
// the same rules about item, member and loose table.
int32_t ManSccCachedStatus(const void* context, const std::string& path) {
  const Found f = look_up(context, path);
  if (f.item != nullptr) return f.item->GetStatus();
  // A member found by another path than its own was matched through a configuration's folder; that
  // file has its own status, kept under the path.
  if (f.member != nullptr)
    return ManEqualNoCase(f.member->GetFullPath(), path) ? f.member->GetStatus() : f.member->GetStatus(&path);
  auto it = loose_statuses().find(folded(path));
  return it != loose_statuses().end() ? it->second : kSccStatusUnknown;
}

void ManSccCollectWorkspaceFile(CManWorkspace& workspace, ManPtrMapPair& map) {
  if (workspace.GetSourceControlContext() != nullptr && workspace.GetNameEntry() != nullptr)
    map.AddName(workspace.GetSourceControlContext(), workspace.GetNameEntry()->GetFullPath());
}

// Adds the files of one binding to the map. Without deep, the data file and the paths expanded for
// each configuration are left out; the project file, the members' own paths and the dependencies
// are always added.
void ManSccCollectProjectFiles(CManProject& project, ManPtrMapPair& map, int deep) {
  const void* context = project.GetSourceControlContext();
  if (context == nullptr) return;
  map.AddName(context, project.GetFullPath());
  if (deep) map.AddName(context, project.GetDataFileEntry().GetFullPath());
  for (ManPos p = project.GetFirstMemberOfKind(kManKindAll); p != nullptr;) {
    CManPrjMember* m = project.GetNextMemberOfKind(p, kManKindAll);
    if (m == nullptr) break;
    // These kinds name no file a provider could act on.
    if (m->GetKind() == kManKindFolder || m->GetKind() == kManKindKernelObject) continue;
    const std::string own = m->GetFullPath();
    map.AddName(context, own);
    if (!deep) continue;
    // A folder that takes the configuration's values names one file per
    // configuration.
    for (ManPos c = project.GetFirstConfigPos(); c != nullptr;) {
      CManConfig* config = project.GetNextConfig(c);
      std::string expanded;
      if (ManMakeFullPath(m->GetEntry().ExpandFolderText(config) + m->GetName(), expanded, project.GetFolder()))
        map.AddName(context, expanded);
    }
  }
  for (ManPos c = project.GetFirstConfigPos(); c != nullptr;) {
    CManConfig* config = project.GetNextConfig(c);
    for (ManPos d = config->GetFirstDependencyPos(); d != nullptr;)
      if (ManDependencyEntry* dep = config->GetNextDependency(d)) map.AddName(context, dep->GetFullPath());
  }
}

// Used to enable a command: it collects the selection as the command would and looks for one file
// that suits. The early test refuses one-file commands without collecting anything.
int ManSccCommandEnabled(int operation, int deep) {
  // Several items, or a folder of them, name several files at once.
  if (ManGetProjectPage() != nullptr && ManPrjPageHasFocus() && takes_one_file(operation)) {
    const std::vector<ManTreeItem> items = ManGetProjectPage()->selected_items();
    const auto* only = items.size() == 1 ? dynamic_cast<CManPrjMember*>(ManPrjPageGetItemObject(items[0])) : nullptr;
    if (items.size() > 1 || (only != nullptr && only->GetKind() == kManKindFolder)) return 0;
  }
  ManPtrMapPair map;
  ManSccCollectSelection(map, 1, deep);
  return ManSccMapHasCandidate(operation, map);
}

// Fills the map from the tree selection when the project page has the focus, otherwise from the
// active document. Items whose project has no binding add nothing.
void ManSccCollectSelection(ManPtrMapPair& map, int data_file, int deep) {
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr) return;
  ManProjectPage* page = ManGetProjectPage();
  if (page == nullptr || !ManPrjPageHasFocus()) {
    const std::string document = ManGetHost().active_document_file();
    if (document.empty()) return;
    if (CManPrjMember* m = ManFindWorkspaceMember(document)) {
      // The document's project decides the binding; a document that is no member of the workspace
      // has none and is left out.
      CManProject* project = ManGetOwningProject(m);
      if (project != nullptr && project->GetSourceControlContext() != nullptr)
        map.AddName(project->GetSourceControlContext(), document);
    }
    return;
  }
  // Bindings whose project has been collected in full. Items of such a project that come later in
  // the selection are already covered and are skipped.
  std::vector<const void*> whole;
  for (ManTreeItem item : page->selected_items()) {
    auto* object = dynamic_cast<CManPrjMember*>(ManPrjPageGetItemObject(item));
    if (object == nullptr || object->GetKind() == kManKindDependency) continue;
    // A deep workspace selection takes in all projects, so the remaining selected items could add
    // nothing and the function returns.
    if (object->GetKind() == kManKindWorkspace && deep) {
      ManSccCollectWorkspaceFile(*w, map);
      for (ManPos p = w->GetFirstProjectPos(); p != nullptr;)
        if (CManProject* project = w->GetNextProject(p)) ManSccCollectProjectFiles(*project, map, 1);
      return;
    }
    if (object->GetKind() == kManKindWorkspace) {
      ManSccCollectWorkspaceFile(*w, map);
      continue;
    }
    CManProject* project = ManGetOwningProject(object);
    const void* context = project != nullptr ? project->GetSourceControlContext() : nullptr;
    if (context == nullptr || std::find(whole.begin(), whole.end(), context) != whole.end()) continue;
    if (object->GetKind() == kManKindTarget && object == project->GetNameEntry()) {
      if (deep) {
        ManSccCollectProjectFiles(*project, map, 1);
        whole.push_back(context);
        continue;
      }
      // A project taken by itself stands for its project file, added below, and for its data file
      // if the caller asks for that.
      if (data_file) map.AddName(context, project->GetDataFileEntry().GetFullPath());
    }
    map.AddName(context, object->GetFullPath());
  }
}

// With invalidate set the provider is not asked: the statuses become unknown, and status_of will
// ask for them when they are next needed. Otherwise each binding is asked in one call and the last
// one's result is returned.
int ManSccRefreshStatus(const ManPtrMapPair& map, int refresh_tree, int invalidate) {
  if (!capable(kSccCapQueryInfo)) return kSccNotSupported;
  int result = kSccOk;
  for (const auto& [context, paths] : map.lists()) {
    if (paths.empty()) continue;
    std::vector<int32_t> statuses(paths.size(), kSccStatusUnknown);
    if (!invalidate) result = query(context, paths, statuses);
    for (size_t i = 0; i < paths.size(); ++i) {
      store_status(context, paths[i], statuses[i]);
      if (refresh_tree) {
        // The icons are redrawn after the status is stored, as they are to show the new one. A
        // path can have two tree items, a dependency's and a member's, and both are updated.
        const Found f = look_up(context, paths[i]);
        if (f.item != nullptr) ManPrjPageUpdateSourceControlState(tree_item_of(context, f.item));
        if (f.member != nullptr) ManPrjPageUpdateSourceControlState(f.member->GetTreeItem());
      }
    }
  }
  return result;
}

// Collects the workspace file and all projects with their data and configuration files, then asks
// for the lot. Without a workspace there is nothing to do, which counts as success.
int ManSccRefreshAll() {
  if (!capable(kSccCapQueryInfo)) return kSccNotSupported;
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr) return kSccOk;
  ManPtrMapPair map;
  ManSccCollectWorkspaceFile(*w, map);
  for (ManPos p = w->GetFirstProjectPos(); p != nullptr;)
    if (CManProject* project = w->GetNextProject(p)) ManSccCollectProjectFiles(*project, map, 1);
  return ManSccRefreshStatus(map, 1, 0);
}

int ManSccGet(intptr_t window, ManPtrMapPair& map, int argument) {
  return run_file_operation(window, kManSccGet, map, argument, 0);
}
int ManSccDoCheckout(intptr_t window, ManPtrMapPair& map, int argument) {
  return run_file_operation(window, kManSccCheckout, map, argument, 0);
}
// The preset for keeping files checked out is passed for check-in and add; the other operations
// give 0.
int ManSccDoCheckin(intptr_t window, ManPtrMapPair& map, int argument, int keep_preset) {
  return run_file_operation(window, kManSccCheckin, map, argument, keep_preset);
}
int ManSccUncheckout(intptr_t window, ManPtrMapPair& map, int argument) {
  return run_file_operation(window, kManSccUncheckout, map, argument, 0);
}
int ManSccAdd(intptr_t window, ManPtrMapPair& map, int argument, int keep_preset) {
  return run_file_operation(window, kManSccAdd, map, argument, keep_preset);
}
int ManSccRemove(intptr_t window, ManPtrMapPair& map, int argument) {
  return run_file_operation(window, kManSccRemove, map, argument, 0);
}

// Starts the provider's own program with the files of the first binding that accepts them. A map
// without files starts it with no file, on the context the entry holds.
int ManSccRunProvider(intptr_t window, ManPtrMapPair& map) {
  bool tried = false;
  int result = kSccNotSupported;
  for (const auto& [context, paths] : map.lists()) {
    if (paths.empty()) continue;
    tried = true;
    if (!capable(kSccCapRunScc)) return kSccNotSupported;
    std::vector<const char*> files = c_paths(paths);
    result = SccRunScc(const_cast<void*>(context), window, static_cast<int32_t>(files.size()), files.data());
    // One successful start is enough, so the remaining bindings are not tried. After a failure the
    // next one is, and the last result is returned if none succeeds.
    if (result == kSccOk) {
      ManSccRefreshStatus(map, 1, 0);
      follow_up();
      return result;
    }
  }
  if (tried) return result;
  ManSccProvider* p = selected();
  if (p == nullptr || (p->context == nullptr && !ManSccInitProvider())) return kSccInitFailed;
  if (!capable(kSccCapRunScc)) return kSccNotSupported;
  return SccRunScc(p->context, window, 0, nullptr);
}

// Asks twice: the first dialog picks the files to test, the second shows those that differ. In
// between, the map is cut down to the result, so the caller finds it changed.
int ManSccShowChangedFiles(intptr_t window, ManPtrMapPair& map) {
  if (!capable(kSccCapDiff) || count_contexts(map) == 0) return kSccNotSupported;
  ManSccOperationRequest request;
  request.operation = kManSccShowChanged;
  request.files = &map;
  if (ask_dialog(request) != kManAnswerOk) return kSccCancelled;
  if (ManGetSourceControlSaveBefore()) save_changed_files(map);
  // A copy, because the loop removes and adds keys in the map it would otherwise be walking
  // through.
  const auto lists = map.lists();
  for (const auto& [context, list] : lists) {
    std::vector<std::string> kept = list;
    // Goes from the end so that erasing an entry does not shift the ones still to be tested.
    for (size_t i = kept.size(); i-- > 0;) {
      if (!ManSccIsEnabledForStatus(kManSccCompare, status_of(context, kept[i]))) continue;
      if (SccDiff(const_cast<void*>(context), window, kept[i].c_str(), kSccDiffQuick, nullptr) != kSccDiffers)
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // When no file is left the key is not added again, so count_contexts can reach 0 below and the
    // message appears in place of a list.
    map.RemoveKey(context);
    for (const std::string& p : kept) map.AddName(context, p);
  }
  if (count_contexts(map) > 0) {
    ManSccOperationRequest shown;
    shown.operation = kManSccShowChanged;
    shown.files = &map;
    shown.result_mode = true;
    ask_dialog(shown);
  } else {
    ManMessageBox(kMsgNoDifferences);
  }
  follow_up();
  return kSccOk;
}

int ManSccDiff(intptr_t window, ManPtrMapPair& map) {
  if (!capable(kSccCapDiff)) return kSccNotSupported;
  const void* context = nullptr;
  std::string file;
  if (const int r = one_file(kManSccCompare, map, context, file); r != kSccOk) return r;
  if (ManGetSourceControlSaveBefore()) save_changed_files(map);
  // A difference is reported as 6, a positive code, which ManSccErrorMessage does not show as an
  // error.
  const int result = SccDiff(const_cast<void*>(context), window, file.c_str(), 0, nullptr);
  if (result == kSccReload) ManSccRefreshStatus(map, 1, 0);
  follow_up();
  return result;
}

// A provider that takes several files gets those of the first binding that has any. For the others
// the choice is narrowed to one file, with a dialog if the list holds more.
int ManSccHistory(intptr_t window, ManPtrMapPair& map) {
  if (!capable(kSccCapHistory)) return kSccNotSupported;
  const bool many = capable(kSccCapHistoryMany);
  if (!many && count_contexts(map) != 1) return kSccNotSupported;
  const void* context = nullptr;
  for (const auto& [c, paths] : map.lists())
    if (!paths.empty() && context == nullptr) context = c;
  if (context == nullptr) return kSccNotSupported;
  std::vector<std::string> paths = map.lists().at(context);
  if (!many && paths.size() > 1) {
    std::string file;
    if (const int r = one_file(kManSccHistory, map, context, file); r != kSccOk) return r;
    paths = {file};
  }
  // Files that are not under control are left out, so one of them in the selection does not spoil
  // the call. If none remains the command is not supported for this selection.
  std::vector<std::string> kept;
  for (const std::string& p : paths)
    if (ManSccIsEnabledForStatus(kManSccHistory, status_of(context, p))) kept.push_back(p);
  if (kept.empty()) return kSccNotSupported;
  std::vector<const char*> files = c_paths(kept);
  const int result =
      SccHistory(const_cast<void*>(context), window, static_cast<int32_t>(files.size()), files.data(), 0, nullptr);
  if (result == kSccReload) ManSccRefreshStatus(map, 1, 0);
  return result;
}

int ManSccProperties(intptr_t window, ManPtrMapPair& map) {
  if (!capable(kSccCapProperties)) return kSccNotSupported;
  const void* context = nullptr;
  std::string file;
  if (const int r = one_file(kManSccProperties, map, context, file); r != kSccOk) return r;
  const int result = SccProperties(const_cast<void*>(context), window, file.c_str());
  if (result == kSccReload) ManSccRefreshStatus(map, 1, 0);
  // Unlike follow_up, this leaves out the search for files changed on disk and has just the editor
  // look at its document again.
  ManGetHost().update_active_file();
  return result;
}

std::string ManSccErrorText(int code) {
  // The subtraction is unsigned and wraps as intended: code -1 gives 8729 and code -31 gives 8759.
  // Codes outside that range have no string.
  if (code <= -1 && code >= -31) return ManLoadString(kStrSccFirstError - static_cast<uint32_t>(code));
  return "Unknown";
}

void ManSccErrorMessage(int code) {
  // Zero and the positive codes, such as cancelled (2) and reload (5), are answers rather than
  // errors and show nothing.
  if (code >= 0) return;
  ManMessageBox(kMsgSccError, {}, ManSccErrorText(code));
}

// Follows a path change reported by the provider by moving the member to the new folder. The file
// name must be the same but for case: "/p/src/a.c" to "/p/lib/a.c" is followed, "/p/src/b.c" is
// not. Returns 1 only if the member was moved.
int ManSccRenameMember(const void* context, const std::string& old_path, const std::string& new_path) {
  const std::string old_name = ManSplitPathParts(old_path, kManPartsNameExt);
  const std::string new_name = ManSplitPathParts(new_path, kManPartsNameExt);
  // A provider that renamed the file itself is not followed.
  if (old_name.empty() || !ManEqualNoCase(old_name, new_name)) return 0;
  CManProject* project = project_of(context);
  CManPrjMember* member = project != nullptr ? project->FindMember(old_path, 1) : nullptr;
  if (member == nullptr) return 0;
  std::string relative;
  // The new folder is expressed against the member's own base folder, the same base the target
  // entry below is built with.
  ManMakeRelativePath(ManSplitPathParts(new_path, kManPartsDriveFolder), relative, member->GetEntry().GetBaseFolder());
  ManFileEntry target(relative, member->GetEntry().GetBaseFolder(), 0, project);
  if (!ManMoveMemberToFolder(member, &target, 2 | 4)) return 0;
  // Comes after the move, so GetFullPath gives the new place and the editor can go over from the
  // old path to it.
  ManGetHost().refresh_file(old_path, member->GetFullPath());
  return 1;
}
