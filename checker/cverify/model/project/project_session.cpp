/*
 * Carries a checker project through its life: made new, taken from an IDE project, converted from
 * an older form, opened, changed, renamed and closed. The open project's paths and members live in
 * st_, its trees in the frame, and the option file paths and target in the app object, so a step
 * that switches projects has to move all three. Creating expects folder, name and file in st_
 * beforehand; take_up fills most of st_ from a loaded project file. Writes to the project file
 * mostly go through save_project, which reads the file afresh, so keys stored by the option
 * writers are not lost. Dialogs and the import itself are callbacks, and one that is not set
 * counts as cancelled or failed.
 */
#include "checker/cverify/model/project/project_session.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "checker/cverify/model/compile_options/app_host.h"
#include "checker/cverify/model/compile_options/compile_option_store.h"
#include "checker/cverify/model/compile_options/default_options.h"
#include "checker/cverify/model/file_error_texts.h"
#include "checker/cverify/model/project/ids.h"
#include "checker/cverify/model/project/paths.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "ide/manager/store/ide_project_import.h"
#include "ide/manager/store/project_check.h"
#include "platform/paths.h"
#include "platform/profile_file.h"

namespace cverify::project {

namespace {

// Indexed by family number, as are kCpuDefaults, kCompOptSections and the app's option file
// arrays; a new family needs its place in each of them.
constexpr const char* kCommonSections[kFamilyCount] = {"Options\\OptCommon742", "Options\\OptCommon513",
                                                       "Options\\OptCommon318", "Options\\OptCommonA32"};
struct CpuDefault {
  const char* cpu_type;
  const char* chip;
};
constexpr CpuDefault kCpuDefaults[kFamilyCount] = {
    {"KQ62101", "QT"}, {"KQ51304", "RQN16"}, {"KQ47121", "RQN8L"}, {"KQ62101", "QT"}};

std::string text_of(int id) { return std::string(ui::text(id)); }

// %1 and %2 of a text replaced.
std::string format2(int id, const std::string& a, const std::string& b) {
  // Replaces the first place of each mark; a text without the mark stays as it is.
  std::string t = text_of(id);
  for (auto [key, value] : {std::pair{"%1", &a}, std::pair{"%2", &b}})
    if (size_t at = t.find(key); at != std::string::npos) t.replace(at, 2, *value);
  return t;
}

// Nothing is cut off an existing file. It is opened for writing, so a file that may only be read
// fails here, unlike in the member lists' own load.
bool ensure_file(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

std::string join(const std::string& folder, const std::string& name) {
  return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The callback holds this session, so the frame must not report a file error once the session is
// gone.
ProjectSession::ProjectSession(CheckerApp& app, CPrjFrame& frame) : app_(app), frame_(frame) {
  frame_.on_file_error = [this](const std::string& p, int e) { report(p, e); };
}

void ProjectSession::report(const std::string& path, int error) {
  if (app_.on_file_error) app_.on_file_error(path, error);
}

void ProjectSession::notify() {
  if (changed) changed();
}

std::string ProjectSession::new_project_base() const {
  // The user's own folder: the installation is seldom writable here.
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return with_slash(home);
  return with_slash(app_.m_strInstallDir);
}

// Loads the file, lets the caller change it in memory and writes it if its text came out
// different. The result of the load is not looked at, so the same way also makes a new project's
// first file.
bool ProjectSession::save_project(const std::function<void(plat::ProfileFile&)>& change) {
  plat::ProfileFile f(st_.file);
  f.load();
  const std::string before = f.text().serialize();
  change(f);
  // Nothing changed is nothing to write (a project that cannot be written
  // closes without a word).
  if (is_file(st_.file) && f.text().serialize() == before) return true;
  if (f.save()) return true;
  report(st_.file, f.save_error());
  return false;
}

// Points the app at the option files of one folder, for all families and for the current target.
// The current pair hangs on m_nTarget at the time of the call, so a caller that changes the target
// later has to set the pair again.
void ProjectSession::option_file_paths(const std::string& folder) {
  for (int i = 0; i < kFamilyCount; ++i) {
    app_.m_strCheckOptFiles[i] = join(folder, kCheckOptNames[i]);
    app_.m_strCompileOptFiles[i] = join(folder, kCompileOptNames[i]);
  }
  // An index out of range would read past the arrays, so it falls back to family 0.
  const int t = app_.m_nTarget >= 0 && app_.m_nTarget < kFamilyCount ? app_.m_nTarget : 0;
  app_.m_strCheckOptFile = app_.m_strCheckOptFiles[t];
  app_.m_strCompileOptFile = app_.m_strCompileOptFiles[t];
}

// Needs option_file_paths first. Files that exist are left alone, so a project made again or
// opened keeps its settings.
void ProjectSession::ensure_option_files() {
  // The check options' writers fill their files when the check options
  // are set; until then a family's file is made empty.
  for (const std::string& p : app_.m_strCheckOptFiles)
    if (!is_file(p) && !ensure_file(p)) report(p, errno);
  compopt::CheckerAppHost host(app_);
  for (int i = 0; i < kFamilyCount; ++i)
    if (!is_file(app_.m_strCompileOptFiles[i])) compopt::WriteDefaultCompileOpt(host, i, app_.m_strCompileOptFiles[i]);
}

// Makes the folders, the member lists, the summary and the project file, then shows the trees. It
// works over an existing project too: present files are kept and the keys are set in the loaded
// text. A failure part way leaves on disk what was made until then.
bool ProjectSession::CreateProjectFiles(bool no_ask) {
  st_.prj_info_present = false;
  // The callers set the open flag before they call, so each failure has to take it back.
  auto fail = [this] {
    app_.m_bProjectOpen = 0;
    return false;
  };
  // The configuration is settled before anything is made on disk, so a cancelled choice leaves no
  // folder behind.
  if (st_.import_ide) {
    ide_project::IdeProject ide;
    ide.Load(st_.ide_project);
    if (ide.HasConfigurations()) {
      st_.prj_info_present = true;
      const int32_t count = ide.Int("PrjInfo", "Count", 0);
      // With fewer than two configurations there is nothing to choose and the first entry is taken
      // unasked.
      if (count < 2) {
        st_.prj_info_entry = ide.String("PrjInfo", "PrjInfo-0");
      } else {
        const ide_project::Configurations c = ide.ReadConfigurations();
        const std::optional<std::string> chosen =
            select_configuration ? select_configuration(c.names, active_entry(c.names, c.active)) : std::nullopt;
        if (!chosen) return fail();
        st_.prj_info_entry = *chosen;
      }
    }
  }
  if (!is_folder(st_.folder)) {
    if (!no_ask && ui::message_box(text_of(ids::kMakeFolder) + "\n" + st_.folder, ui::Icon::kWarning,
                                   ui::Buttons::kYesNo) != ui::kYes)
      return fail();
    if (!make_folder(st_.folder)) {
      ui::message_box(folder_error_text(ids::kFolderFailed, st_.folder, errno), ui::Icon::kError);
      return fail();
    }
  }
  // For folder "/w/demo" and name "demo" the total goes to "/w/demo/Summary/demo.sum", the
  // members' summaries into "c" and "h" beside it, and the output into "/w/demo/Output".
  st_.sum_dir = join(st_.folder, "Summary");
  st_.sum_file = join(st_.sum_dir, st_.name + ".sum");
  st_.summaries = {join(st_.sum_dir, "c"), join(st_.sum_dir, "h")};
  st_.out_dir = join(st_.folder, "Output");
  for (const std::string* d : {&st_.sum_dir, &st_.summaries.sources, &st_.summaries.headers, &st_.out_dir})
    if (!make_folder(*d)) {
      ui::message_box(folder_error_text(ids::kFolderFailed, *d, errno), ui::Icon::kError);
      return fail();
    }
  st_.mem_l_file = join(st_.folder, kMemberLongFile);
  st_.mem_s_file = join(st_.folder, kMemberShortFile);
  // Lists that cannot be written stop the creation here, before a project file exists that names
  // them.
  for (const std::string* m : {&st_.mem_l_file, &st_.mem_s_file})
    if (!ensure_file(*m)) {
      report(*m, errno);
      return fail();
    }
  st_.members.load(st_.mem_l_file, st_.mem_s_file);
  // The project's summary starts at nothing counted.
  if (!is_file(st_.sum_file)) {
    SummaryCounts none;
    // No summary paths are given, so the totals file is written with nothing added up.
    if (!ComputeProjectTotals({}, st_.sum_file, none)) {
      report(st_.sum_file, errno);
      return fail();
    }
  }
  app_.m_strProjectFile = st_.file;
  // take_up reads these keys back when the project is opened, so a key renamed here has to be
  // renamed there. The paths are stored whole, not relative to the project file.
  if (!save_project([this](plat::ProfileFile& f) {
        f.set_string(kBaseSection, "Version", kVersion);
        f.set_string(kBaseSection, "PrjName", st_.name);
        f.set_string(kBaseSection, "PrjPath", st_.folder);
        f.set_string(kBaseSection, "SumDir", st_.sum_dir);
        f.set_string(kBaseSection, "OutDir", st_.out_dir);
        f.set_string(kBaseSection, "MemLFile", st_.mem_l_file);
        f.set_string(kBaseSection, "MemSFile", st_.mem_s_file);
        f.set_string(kBaseSection, "SumFile", st_.sum_file);
      }))
    return fail();
  // The target has to be known before option_file_paths, which picks the current pair of option
  // files by it.
  app_.m_nTarget = family_or_default(app_.profile().get_int("Options", "Target", kDefaultFamily));
  option_file_paths(st_.folder);
  ensure_option_files();
  ui::message_box(text_of(ids::kCreated) + st_.name + "\n" + text_of(ids::kCreatedFile) + "\n" + st_.file,
                  ui::Icon::kInformation);
  frame_.LoadProjectTrees(st_.name, text_of(ids::kSummaryTab));
  // A project made again over its own file (an IDE project taken in a
  // second time) shows the members it has.
  plat::ProfileFile kept(st_.file);
  if (kept.load()) frame_.LoadSourceList(kept);
  notify();
  return true;
}

// A project that could not be made, or an IDE project that is refused, brings the dialog up again;
// the loop ends with a cancel or once a project is made.
void ProjectSession::OnNewProject() {
  for (;;) {
    if (open()) {
      if (ui::message_box(text_of(ids::kCloseFirst), ui::Icon::kQuestion, ui::Buttons::kOkCancel) != ui::kOk) return;
      CloseProject();
    }
    NewProjectData d;
    if (!new_project_dialog || !new_project_dialog(d)) {
      // An import that fell back to this dialog is dropped with it.
      st_.import_ide = false;
      st_.ide_project.clear();
      return;
    }
    st_.folder = d.folder;
    st_.name = d.name;
    st_.file = d.project_file;
    // An import whose own project could not be made goes into this one.
    if (d.import && ide_project_refused(d.ide_project)) continue;
    if (d.import) {
      st_.import_ide = true;
      st_.ide_project = d.ide_project;
    }
    // Kept before CreateProjectFiles sets the target anew, because CloseProject returns to this
    // value.
    app_.m_nSavedTarget = app_.m_nTarget;
    app_.m_bProjectOpen = 1;
    if (!CreateProjectFiles(false)) continue;
    if (st_.import_ide) {
      // The flag stands for one import and is cleared before the import runs, so the next new
      // project does not repeat it.
      st_.import_ide = false;
      const bool ok = import_ide_project && import_ide_project(st_.ide_project);
      if (!ok) {
        ui::message_box(text_of(ids::kImportFailed), ui::Icon::kError);
        app_.m_bProjectOpen = 0;
      } else if (after_import) {
        after_import();
      }
    }
    notify();
    return;
  }
}

// The open project is closed before the file is chosen, so cancelling the choice leaves none open.
void ProjectSession::OnOpenProject() {
  if (open()) {
    if (ui::message_box(text_of(ids::kCloseFirst), ui::Icon::kQuestion, ui::Buttons::kOkCancel) != ui::kOk) return;
    CloseProject();
  }
  const std::optional<std::string> path = choose_project_file ? choose_project_file() : std::nullopt;
  if (!path) return;
  OpenProject(*path);
}

bool ProjectSession::take_up(const plat::ProfileFile& f) {
  st_.folder = f.get_string(kBaseSection, "PrjPath");
  st_.sum_file = f.get_string(kBaseSection, "SumFile");
  st_.sum_dir = f.get_string(kBaseSection, "SumDir");
  st_.out_dir = f.get_string(kBaseSection, "OutDir");
  st_.summaries = {join(join(st_.folder, "Summary"), "c"), join(join(st_.folder, "Summary"), "h")};
  st_.mem_l_file = f.get_string(kBaseSection, "MemLFile");
  st_.mem_s_file = f.get_string(kBaseSection, "MemSFile");
  // Without an absolute folder and both member lists nothing below could find its files, so this
  // is told as no project before the trees are touched.
  if (st_.folder.empty() || st_.folder[0] != '/' || st_.mem_l_file.empty() || st_.mem_s_file.empty()) {
    ui::message_box(ui::format_text(ids::kNotAProject, st_.file), ui::Icon::kWarning);
    return false;
  }
  if (!st_.members.load(st_.mem_l_file, st_.mem_s_file)) {
    // The is_file calls in the next statement may change errno, so it is kept first.
    const int e = errno;
    report(is_file(st_.mem_l_file) || !is_file(st_.mem_s_file) ? st_.mem_l_file : st_.mem_s_file, e);
    st_.members.clear();
    return false;
  }
  frame_.LoadProjectTrees(st_.name, text_of(ids::kSummaryTab));
  frame_.LoadSourceList(f);
  option_file_paths(st_.folder);
  app_.m_bProjectOpen = 1;
  return true;
}

// Loads and checks the file, brings its keys up to date, takes it up, and then sets option files,
// compiler folders and target. An older project leaves this path for ConvertOldProject.
bool ProjectSession::OpenProject(const std::string& path) {
  // Set before any check, because ConvertOldProject and take_up read the path from st_.
  st_.file = path;
  plat::ProfileFile f(path);
  if (!f.load()) {
    // A device, a FIFO, a folder or a file far past any project is told
    // as what it is, not as a file that is not there: none is a file
    // that can be used.
    const plat::InputFault fault = f.load_fault();
    report(path, fault == plat::InputFault::kTooLarge ? EINVAL : plat::input_fault_errno(fault, f.load_error()));
    return false;
  }
  // A project that cannot be written (its folder or its file read-only)
  // is opened as it stands: what opening adds is left out and said once.
  const bool writable = ::access(path.c_str(), W_OK) == 0 && ::access(folder_of(path).c_str(), W_OK) == 0;
  const std::string loaded = f.text().serialize();
  std::string version = f.get_string(kBaseSection, "Version");
  // A version text with "V30" in it is only stamped with the current version; any other goes on to
  // the conversion below.
  if (version != kVersion && version.find("V30") != std::string::npos) {
    f.set_string(kBaseSection, "Version", kVersion);
    version = kVersion;
  }
  if (version != kVersion) {
    // An older program's project lists its members in C_FILES and H_FILES;
    // a file with neither is no project at all.
    if (f.text().keys("C_FILES").empty() && f.text().keys("H_FILES").empty() && f.text().keys(kBaseSection).empty()) {
      ui::message_box(ui::format_text(ids::kNotAProject, path), ui::Icon::kWarning);
      return false;
    }
    ui::message_box(text_of(ids::kOldProject), ui::Icon::kInformation);
    return ConvertOldProject();
  }
  app_.m_strProjectFile = path;
  // A family the project holds nothing of reads the same defaults without
  // its sections being written.
  for (int i = 0; i < kFamilyCount; ++i) {
    const bool has_family = !f.text().keys(kCommonSections[i]).empty() || !f.text().keys(kCompOptSections[i]).empty();
    // A stored CpuType is kept. When it is empty, the one in the compile option section is used
    // first and the table last.
    if (has_family && f.get_string(kCommonSections[i], "CpuType").empty()) {
      f.set_string(kCommonSections[i], "CpuType", f.get_string(kCompOptSections[i], "CpuType", kCpuDefaults[i].cpu_type));
      f.set_string(kCommonSections[i], "Chip", kCpuDefaults[i].chip);
    }
  }
  auto save_if_changed = [&](const std::string& before) {
    // A project that may not be written counts as saved: the changes stay in f, and opening goes
    // on with them.
    if (!writable || f.text().serialize() == before) return true;
    if (f.save()) return true;
    report(path, f.save_error());
    return false;
  };
  // Has to reach the disk before ensure_option_files runs, because f is loaded again after it and
  // changes held only in memory would be gone.
  if (!save_if_changed(loaded)) return false;
  st_.name = f.get_string(kBaseSection, "PrjName");
  if (!take_up(f)) {
    app_.m_bProjectOpen = 0;
    return false;
  }
  if (writable) {
    ensure_option_files();
    // The option writers have stored their keys meanwhile.
    f.load();
  } else if (log_line) {
    log_line(ui::format_text(ids::kOpenedUnwritable, path));
  }
  // The machine's compiler folders win over those the project was left
  // with; a project that records none for a family is left without one.
  const std::string before_sync = f.text().serialize();
  std::vector<int> moved;
  for (int i = 0; i < kFamilyCount && writable; ++i) {
    if (!f.has(kCompOptSections[i], "CompInsDir")) continue;
    // The folder comes from the user's profile, or from the app's own setting when the profile
    // holds none for this family.
    const std::string here = app_.profile().get_string(kCompOptSections[i], "CompInsDir", app_.m_strCompInsDir);
    if (here != f.get_string(kCompOptSections[i], "CompInsDir")) {
      f.set_string(kCompOptSections[i], "CompInsDir", here);
      moved.push_back(i);
    }
  }
  save_if_changed(before_sync);
  compopt::CheckerAppHost host(app_);
  // Just the families whose folder has changed get their compile option file written again; the
  // others keep theirs.
  for (int i : moved) {
    compopt::CompileOptionStore store(host);
    store.load(i);
    store.write_compile_option_file(i);
  }
  st_.cpu_kind.clear();
  // Both the project's target and the one closing returns to are the 513
  // family when none is stored, as at start.
  app_.m_nTarget = family_or_default(f.get_int("Options", "Target", kDefaultFamily));
  // take_up chose the current pair by the target from before this project, so it is chosen again
  // for the project's own.
  app_.m_strCheckOptFile = app_.m_strCheckOptFiles[app_.m_nTarget];
  app_.m_strCompileOptFile = app_.m_strCompileOptFiles[app_.m_nTarget];
  app_.m_nSavedTarget = family_or_default(app_.profile().get_int("Options", "Target", kDefaultFamily));
  notify();
  return true;
}

// Saves the trees and the target, then hands the app back to the user's general settings. A failed
// save is reported but does not keep the project open. st_.file and st_.name stay set, and
// OnRenameProject builds on that.
void ProjectSession::CloseProject() {
  // save_project would make a missing file anew, so a project deleted meanwhile is not written
  // back.
  if (!st_.file.empty() && is_file(st_.file)) {
    save_project([this](plat::ProfileFile& f) {
      frame_.SaveSourceList(f);
      f.set_int("Options", "Target", app_.m_nTarget);
    });
  }
  // Null, because the lists were stored just above.
  frame_.ClearProjectTrees(nullptr);
  app_.m_bProjectOpen = 0;
  // From here the option paths lead to the settings folder, so the rewriting below does not touch
  // the project's own option files.
  option_file_paths(app_.settings_folder());
  compopt::CheckerAppHost host(app_);
  compopt::rewrite_compile_option_files(host);
  st_.members.clear();
  st_.mem_l_file.clear();
  st_.mem_s_file.clear();
  app_.m_nTarget = family_or_default(app_.m_nSavedTarget);
  // The paths were set while the project's target still held, so the current pair is picked again
  // for the target restored.
  app_.m_strCheckOptFile = app_.m_strCheckOptFiles[app_.m_nTarget];
  app_.m_strCompileOptFile = app_.m_strCompileOptFiles[app_.m_nTarget];
  st_.cpu_kind.clear();
  notify();
}

void ProjectSession::OnSaveProject() {
  if (!open()) return;
  save_project([this](plat::ProfileFile& f) { frame_.SaveSourceList(f); });
}

// Moves just the project file. The folder, the member lists and the summary keep their names, as
// the project file goes on naming them by path.
void ProjectSession::OnRenameProject() {
  if (!open()) return;
  std::string name;
  if (!rename_dialog || !rename_dialog(st_.name, name)) return;
  const std::string old_name = st_.name, old_file = st_.file;
  const std::string new_file = join(st_.folder, name + ".cpj");
  // The same name would make link fail, as the file itself already holds it.
  if (new_file != old_file) {
    // Another project's file of that name stays as it is.
    if (::link(old_file.c_str(), new_file.c_str()) != 0) {
      if (errno == EEXIST) ui::message_box(ui::format_text(ids::kRenameTaken, new_file), ui::Icon::kWarning);
      else report(new_file, errno);
      return;
    }
    ::unlink(old_file.c_str());
  }
  st_.name = name;
  // save_project writes to st_.file, so the new path has to stand here before the name is stored.
  st_.file = new_file;
  app_.m_strProjectFile = new_file;
  save_project([this](plat::ProfileFile& f) { f.set_string(kBaseSection, "PrjName", st_.name); });
  ui::message_box(format2(ids::kRenamed, old_name, name), ui::Icon::kInformation);
  // Closing and taking up again builds the trees anew, which puts the new name on the root.
  // Closing also stores the trees in the renamed file.
  CloseProject();
  plat::ProfileFile f(new_file);
  f.load();
  app_.m_strProjectFile = new_file;
  take_up(f);
  notify();
}

void ProjectSession::OnAddSourceFiles() {
  if (!open()) return;
  // Read from disk again, so that the clash tests see lists changed outside the program too.
  if (!st_.members.load(st_.mem_l_file, st_.mem_s_file)) {
    report(st_.mem_l_file, errno);
    return;
  }
  const std::optional<std::vector<std::string>> paths = choose_source_files ? choose_source_files() : std::nullopt;
  if (!paths) return;
  AddSourceFiles(*paths);
}

// Adds the paths in turn, each checked against the members added before it in the same call. For a
// path that is already a member the user is asked: yes skips it and goes on, any other answer ends
// the run, and what was added stays.
void ProjectSession::AddSourceFiles(const std::vector<std::string>& paths) {
  CPrjSrcTree& tree = frame_.source_tree();
  tree.LockRedraw(true);
  frame_.summary_tree().LockUpdate(true);
  bool stopped = false;
  for (const std::string& path : paths) {
    const std::string f = file_name_of(path);
    const std::string base = lower_ascii(std::string_view(f).substr(0, f.find('.')));
    const bool source = lower_ascii(extension_of(f)) == ".c";
    // A coarse filter: base "foo" also meets "foobar.c" here, and the exact tests below decide.
    if (st_.members.has_short_prefix(base)) {
      std::string asked;
      // A source clashes by its name whatever its folder: "/b/foo.c" is asked about when
      // "/a/foo.c" is a member. A header clashes by its whole path, so "/b/foo.h" beside
      // "/a/foo.h" is added as "foo#1.h".
      if (source && st_.members.has_short(base + ".c")) asked = f;
      else if (!source && st_.members.has_path(path)) asked = path;
      if (!asked.empty()) {
        if (ui::message_box(ui::format_text(ids::kAlreadyMember, asked), ui::Icon::kQuestion, ui::Buttons::kYesNo) ==
            ui::kYes)
          continue;
        stopped = true;
        break;
      }
    }
    if (!add_member(path, st_.members.short_name_for(path), source)) {
      stopped = true;
      break;
    }
  }
  // The loop is left by break and not by return, so that both trees are unlocked on each way out.
  frame_.summary_tree().LockUpdate(false);
  tree.LockRedraw(false);
  // After a stopped run the marks are left as they are.
  if (!stopped) {
    tree.UnmarkAll();
    tree.MarkFirstFile();
  }
  notify();
}

// Reads the old file's member lists, makes a new project where the dialog says, and adds the old
// members to it. The old file is loaded first, because st_.file is then set to the new path.
bool ProjectSession::ConvertOldProject() {
  plat::ProfileFile old(st_.file);
  old.load();
  NewProjectData d;
  d.name = stem_of(file_name_of(st_.file));
  // "/w/demo.cpj" suggests the name "demo" and the folder "/w/demo".
  d.folder = join(folder_of(st_.file), d.name);
  if (!convert_dialog || !convert_dialog(d)) return false;
  app_.m_bProjectOpen = 1;
  std::vector<std::string> paths[2];
  for (int k = 0; k < 2; ++k) {
    const char* section = k == 0 ? "C_FILES" : "H_FILES";
    const int32_t count = old.get_int(section, k == 0 ? "CfileCnt" : "HfileCnt", 0);
    // The old lists count from 1, unlike the sections of today's project file, which start at 0. A
    // key that is missing ends the list, however large the count.
    for (int32_t i = 1; i <= count; ++i) {
      const std::string key = (k == 0 ? "Cfile" : "Hfile") + std::to_string(i);
      if (!old.has(section, key)) break;
      paths[k].push_back(old.get_string(section, key));
    }
  }
  st_.folder = d.folder;
  st_.name = d.name;
  st_.file = join(d.folder, d.name + ".cpj");
  st_.import_ide = false;
  if (!CreateProjectFiles(false)) return false;
  app_.m_bProjectOpen = 0;
  frame_.source_tree().LockRedraw(true);
  for (int k = 0; k < 2; ++k)
    for (const std::string& p : paths[k]) {
      // Members whose files are gone are left out without a message.
      if (!is_file(p)) continue;
      // Leaves the inner loop alone: after a failed source the headers are still tried.
      if (!add_member(p, file_name_of(p), k == 0)) break;
    }
  frame_.source_tree().LockRedraw(false);
  frame_.source_tree().MarkFirstFile();
  app_.m_bProjectOpen = 1;
  // The members hang only in the trees and the member lists so far; this stores their sections in
  // the project file.
  save_project([this](plat::ProfileFile& f) { frame_.SaveSourceList(f); });
  notify();
  return true;
}

// True means refused and the user told, so callers simply stop or ask again.
bool ProjectSession::ide_project_refused(const std::string& path) const {
  struct stat st {};
  // Only a missing file is told here; other failures of stat are left to the manager's check.
  if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) {
    ui::message_box(ui::format_text(ids::kFileMissing, path), ui::Icon::kWarning);
    return true;
  }
  // What the IDE would not open is not taken in either, in the words of
  // the IDE's manager, and nothing is made for it.
  const std::optional<ManProjectRefusal> refusal = ManCheckProjectFile(path);
  if (!refusal) return false;
  ui::message_box(ManProjectRefusalText(*refusal, ui::language() == ui::Language::kJapanese), ui::Icon::kWarning);
  return true;
}

void ProjectSession::ImportIdeProjectFile(const std::string& given) {
  // Taken from the folder the checker was started in, once: the checker
  // project made beside it, and all it names, must not depend on that.
  const std::string path = given.empty() || given.front() == '/' ? given : ide_project::ResolvedPath(plat::make_absolute_dir("."), given);
  if (ide_project_refused(path)) return;
  const std::string n = file_name_of(path);
  // "/w/app.prj" becomes the project "/w/CHK/CHKapp.cpj". The name is cut at the first '.', so
  // "app.v2.prj" gives the same.
  st_.folder = join(folder_of(path), "CHK");
  st_.name = "CHK" + n.substr(0, n.find('.'));
  st_.file = join(st_.folder, st_.name + ".cpj");
  st_.ide_project = path;
  st_.import_ide = true;
  app_.m_nSavedTarget = app_.m_nTarget;
  app_.m_bProjectOpen = 1;
  if (!CreateProjectFiles(true)) {
    // import_ide and ide_project stay set on purpose: the project made through the dialog then
    // takes the import in.
    OnNewProject();
    return;
  }
  st_.import_ide = false;
  if (!import_ide_project || !import_ide_project(path)) {
    ui::message_box(text_of(ids::kImportFailed), ui::Icon::kError);
    app_.m_bProjectOpen = 0;
  } else if (after_import) {
    after_import();
  }
  notify();
}

// Both files are written before the memory lists and the trees change, so a failed write shows no
// new member. The long and the short line have to be added in pairs, as load matches them by
// position.
bool ProjectSession::add_member(const std::string& path, const std::string& short_name, bool source) {
  if (!append_line(st_.mem_l_file, path)) {
    report(st_.mem_l_file, errno);
    return false;
  }
  if (!append_line(st_.mem_s_file, short_name)) {
    report(st_.mem_s_file, errno);
    return false;
  }
  st_.members.add(path, short_name);
  frame_.AddSourceFile(short_name, path, source, st_.summaries);
  return true;
}

bool ProjectSession::WriteCheckList(int mode) {
  // Cleared so that a value left by an earlier call is not reported as the reason; if none is set
  // by the failure, EIO stands in.
  errno = 0;
  st_.check_list_ok = frame_.source_tree().WriteCheckList(app_.m_strCheckListFile, mode, st_.last_summary);
  // A run that cannot start says why rather than doing nothing.
  if (!st_.check_list_ok) report(app_.m_strCheckListFile, errno != 0 ? errno : EIO);
  return st_.check_list_ok;
}

void ProjectSession::RemoveFiles() {
  if (!open()) return;
  // The result is not needed, because the frame tells its errors through the callback set in the
  // constructor.
  frame_.RemoveMarked(st_.members, st_.mem_l_file, st_.mem_s_file);
  notify();
}

// The trees are stored first and the summary paths then read back from the file, so the totals
// cover the members shown now. Without an open project the counts come back as they start.
SummaryCounts ProjectSession::UpdateTotals() {
  SummaryCounts totals;
  if (!open()) return totals;
  save_project([this](plat::ProfileFile& f) { frame_.SaveSourceList(f); });
  plat::ProfileFile f(st_.file);
  f.load();
  if (!ComputeProjectTotals(CPrjFrame::listed_summaries(f), st_.sum_file, totals)) report(st_.sum_file, errno);
  return totals;
}

// Taken from the project file and not from the trees, so members not saved yet are not counted; a
// missing count is 0.
std::pair<int32_t, int32_t> ProjectSession::file_counts() const {
  plat::ProfileFile f(st_.file);
  f.load();
  return {f.get_int("CSourceFile", "CFileCnt", 0), f.get_int("HSourceFile", "HFileCnt", 0)};
}

}  // namespace cverify::project
