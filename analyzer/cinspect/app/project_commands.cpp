/*
 * Carries out the project commands of the main frame, from new, open and save to dropped files and
 * list files. Opening goes from OpenProject, which reads or imports the file, through after_open
 * and prepare_project_folder to build_compilers, which needs the folder state and the pending
 * transfer left by the earlier steps. Files from the dialog, a drop or a list file all end in
 * OnAddFiles, where an AcceptanceIndex decides what is taken. The members dropped_, use_dropped_
 * and project_dropped_ pass a drop on to the ordinary commands and have to be cleared afterwards.
 * CloseProject does not ask about unsaved changes; its callers do.
 */
#include "analyzer/cinspect/app/project_commands.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <unordered_set>

#include "analyzer/cinspect/app/application.h"
#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/app/main_frame.h"
#include "analyzer/cinspect/app/paths.h"
#include "analyzer/cinspect/app/project_io.h"
#include "analyzer/cinspect/app/whole_file.h"
#include "analyzer/cinspect/options/checker_import.h"
#include "analyzer/cinspect/options/compiler_data.h"
#include "ide/manager/store/ide_environment.h"
#include "analyzer/cinspect/options/ide_import.h"
#include "analyzer/cinspect/options/option_files.h"
#include "analyzer/cinspect/options/transfers.h"
#include "common/srcgui/model/details_box.h"
#include "common/srcgui/model/file_errors.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "platform/nocase.h"
#include "platform/paths.h"
#include "platform/profile_file.h"
#include "platform/registry_store.h"

namespace cinspect {

namespace {

// An entry of kKindNone is treated as a source, as in add_entry, where everything but stack files
// and headers goes to the sources.
bool is_c_source(int kind) { return kind == kKindSource || kind == kKindNone; }

// Folded for the list file's repeat test: case ignored, '\' as '/'.
std::string folded_path(std::string_view p) {
  std::string out(p);
  // Only ASCII letters are folded, so Src\A.C and src/a.c give the same key.
  for (char& c : out) c = c == '\\' ? '/' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

// Paths compare exactly, '\\' taken as '/'.
std::string slashed(std::string_view p) {
  std::string out(p);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

bool copy_file(const std::string& from, const std::string& to) {
  std::string bytes;
  return read_whole_file(from, bytes, kLargestReadFile) && write_whole_file_quiet(to, bytes);
}

}  // namespace

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The entries are numbered in list order, and test uses those numbers to find the earliest match.
// The list must hold no null pointer.
AcceptanceIndex::AcceptanceIndex(const ProjectFiles& entries) {
  for (const auto& e : entries) add(*e);
}

void AcceptanceIndex::note(std::unordered_map<std::string, Mark>& map, const std::string& key, const std::string& path) {
  // try_emplace leaves an existing mark alone, so a key stands for the first entry that had it.
  map.try_emplace(key, Mark{next_, path});
}

void AcceptanceIndex::add(const CProjectFile& e) {
  // An entry enters up to three maps under the same number. Only C sources enter source_titles_,
  // so a header of the same title does not stand in the way of a source.
  note(paths_, slashed(e.path()), e.path());
  note(names_, lower(e.name()), e.path());
  if (is_c_source(e.kind)) note(source_titles_, lower(e.title()), e.path());
  ++next_;
}

// Gives the answer of the earliest entry that clashes with the candidate, with SIZE_MAX standing
// for no clash. With a/m.stk as the first entry, a stack file b/m.stk gives kDuplicateStack and
// the conflict a/m.stk.
int AcceptanceIndex::test(const CProjectFile& c, std::string* conflict) const {
  struct Decision {
    size_t order = SIZE_MAX;
    int answer = kNewFile;
    std::string path;
  } d;
  auto consider = [&](const std::unordered_map<std::string, Mark>& map, const std::string& key, int answer,
                      bool with_path) {
    const auto it = map.find(key);
    // An equal order also returns: when the same entry matches by path and by name, the path match
    // found first stands. Otherwise a stack file added twice would be offered as a replacement of
    // itself.
    if (it == map.end() || it->second.order >= d.order) return;
    d = {it->second.order, answer, with_path ? it->second.path : std::string()};
  };
  // A path match gives no conflict path; a name or title match gives the path of the older entry.
  if (const auto it = paths_.find(slashed(c.path())); it != paths_.end()) d = {it->second.order, kRefused, std::string()};
  if (c.kind == kKindStack) consider(names_, lower(c.name()), kDuplicateStack, true);
  // A source of the same file name has the same title too.
  if (is_c_source(c.kind)) consider(source_titles_, lower(c.title()), kRefused, true);
  // Written on every call, so an old text in the caller's string is emptied when nothing clashes.
  if (conflict != nullptr) *conflict = d.path;
  return d.answer;
}

int AcceptProjectFile(const ProjectFiles& entries, const CProjectFile& candidate, std::string* conflict) {
  // Builds an index for a single question. For a row of candidates one index is kept and extended
  // instead, as OnAddFiles does.
  return AcceptanceIndex(entries).test(candidate, conflict);
}

// The first line must equal the header text and the second must begin with # and a space; only
// then is the result valid and the rest read as paths. A file that ends after the header line
// stays invalid.
ListFileResult parse_list_file(std::string_view text) {
  ListFileResult r;
  size_t at = 0;
  int line_no = 0;
  std::unordered_set<std::string> seen;
  const std::string header = "# " + std::string(ui::text(kListFileHeaderId));
  // at may equal the size: a text ending in a line break gives one last empty line, which is
  // skipped, and the break below ends the loop.
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    // Lets files with CR LF line ends through; otherwise their first line would never match the
    // header.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++line_no;
    if (line_no == 1) {
      if (line != header) return r;
    } else if (line_no == 2) {
      if (line.substr(0, 2) != "# ") return r;
      r.valid = true;
    } else if (!line.empty() && seen.insert(folded_path(line)).second) {
      // The first spelling of a repeated path is kept, in the case and with the separators it was
      // written.
      r.paths.emplace_back(line);
    }
    if (end == text.size()) break;
    at = end + 1;
  }
  return r;
}

bool delete_own_temp_files(const std::string& folder) {
  std::vector<std::string> stayed;
  if (DIR* d = ::opendir(folder.c_str())) {
    std::vector<std::string> names;
    while (dirent* e = ::readdir(d)) names.emplace_back(e->d_name);
    ::closedir(d);
    // The names are collected first and the files removed after closedir, so the folder is not
    // changed by this loop while it is being read.
    for (const std::string& n : names) {
      // The ending is compared without case, the prefix below exactly; a file needs both to be
      // removed.
      if (n.size() < 4 || !plat::equal_nocase(std::string_view(n).substr(n.size() - 4), ".tmp")) continue;
      bool own = false;
      for (const char* p : kOwnTempPrefixes) own = own || n.compare(0, std::char_traits<char>::length(p), p) == 0;
      if (!own) continue;
      // A file that is already gone counts as removed.
      if (::unlink(JoinPath(folder, n).c_str()) != 0 && errno != ENOENT) stayed.push_back(n);
    }
  }
  if (stayed.empty()) return true;
  srcgui::MessageBoxWithDetails(srcgui::kBoxHand, ui::text(ids::kTempFilesStayed), stayed, nullptr);
  return false;
}

ProjectCommands::ProjectCommands(CInspectApp& app, CMainFrame& frame) : app_(app), frame_(frame) {}
ProjectCommands::~ProjectCommands() = default;

// True means the caller may go on: nothing to save, saved, or No. Cancel and a failed save give
// false.
bool ProjectCommands::ask_save_modified() {
  if (!app_.project_open || !app_.project.modified) return true;
  const int a = ui::message_box(format_text(ids::kSaveModified, app_.project.project_file), ui::Icon::kQuestion,
                                ui::Buttons::kYesNoCancel);
  if (a == ui::kYes) return OnSaveProject();
  return a == ui::kNo;
}

void ProjectCommands::prepare_project_folder() {
  const std::string folder = TrimTrailingBackslashMbcs(plat::directory_of(app_.project.project_file));
  // The scratch file used so far is removed before its path is forgotten.
  if (!app_.scratch_ini.empty()) ::unlink(app_.scratch_ini.c_str());
  app_.scratch_ini.clear();
  // A project in a folder that cannot be written opens and shows: the
  // files opening makes there are left out, and that is said once.
  folder_writable_ = ::access(folder.c_str(), W_OK) == 0;
  if (!folder_writable_)
    frame_.add_message_line(make_message_line(format_text(ids::kFolderNotWritable, folder) + "\n", false));
  OptionFiles files;
  if (folder_writable_) {
    files = prepare_option_files(folder, app_.option_target, app_.japanese_resources,
                                 [this](const std::string& p) { return app_.CanCreateFile(p); });
  } else {
    // Only the paths are set in this branch; no file is made, and the scratch path stays empty.
    for (int family = 0; family < kFamilyCount; ++family) files.paths[family] = plat::join(folder, kFamilies[family].option_file);
  }
  app_.scratch_ini = files.scratch;
  app_.option_files = files.paths;
  app_.option_target = app_.profile().get_int("Options", "Target", 0);
  // A target outside 0 to kFamilyCount - 1 in the profile falls back to 0, so it can be used as a
  // family index.
  if (app_.option_target < 0 || app_.option_target >= kFamilyCount) app_.option_target = 0;
}

// Needs prepare_project_folder first, because folder_writable_, which goes to Load, is set there.
void ProjectCommands::build_compilers() {
  const std::string folder = TrimTrailingBackslashMbcs(plat::directory_of(app_.project.project_file));
  for (int family = 0; family < kFamilyCount; ++family) {
    app_.compilers[family] = std::make_unique<CCompilerData>(family);
    app_.compilers[family]->Load(app_.project.options[family], folder, app_.project.memory_model, folder_writable_);
  }
  if (transfer_pending_) {
    // Cleared at once, so that the transfer is done for the project just imported and not again
    // for the next one.
    transfer_pending_ = false;
    const int family = app_.project.family;
    if (family >= 0 && family < kFamilyCount)
      transfer_import(family, app_.project.options[family], *app_.compilers[family], app_.project.memory_model,
                      app_.project.ramconst);
  }
}

void ProjectCommands::OnNewProject() {
  if (!ask_save_modified()) return;
  std::string folder = app_.project_folder, name = app_.project_name;
  // An unset callback counts as a cancelled dialog.
  if (!ask_project_name || !ask_project_name(folder, name)) {
    app_.project_opening = false;
    return;
  }
  if (app_.project_open) CloseProject();
  // A new project is for the family whose compiler the suite has.
  app_.project.family = FAMILY_513;
  // The folder, name and file path have to be set before prepare_project_folder, which works out
  // the folder from project_file.
  app_.project_folder = folder;
  app_.project_name = name;
  app_.project.output_folder = folder;
  app_.project.project_file = project_file_path(folder, name);
  CProjectFrm& f = frame_.project_bar().frame();
  f.LoadProject(name);
  app_.project_open = true;
  f.SelectTree(0);
  app_.project_opening = true;
  prepare_project_folder();
  plat::ProfileFile none(app_.project.project_file);
  none.load();
  for (int family = 0; family < kFamilyCount; ++family) {
    CCompOptSettings& s = app_.project.options[family];
    LoadCompOptSettings(family, s, none, app_.japanese_resources);
    // The family's defaults replace whatever chip and CPU type the load gave, and the CPU list
    // shrinks to that one type with index 0.
    s.Chip = kFamilies[family].default_chip;
    s.CpuType = kFamilies[family].default_cpu;
    s.CpuTypeList = {s.CpuType};
    s.CpuTypeIndex = 0;
  }
  build_compilers();
  app_.project.analysis = AnalysisSettings{};
  app_.project.state = kCurrentProjectFormat;
  frame_.SetTitle(app_.project.project_file);
  // project_opening is still set here. After a drop use_dropped_ is set as well, so the dropped
  // files are taken without the dialog.
  OnAddFiles();
  app_.project_opening = false;
  if (OnSaveProject()) app_.project.modified = false;
}

// A negative answer means unreadable and 0 partly read; 2 makes OnOpenProject end without a
// message of its own.
int ProjectCommands::OpenProject(const std::string& path) {
  if (plat::input_state(path) != plat::InputState::kReadable) return -1;
  // Extensions compare without case here; the command line asks for
  // exact ones.
  const std::string ext = GetExtensionMbcs(path);
  if (plat::equal_nocase(ext, "prj") || plat::equal_nocase(ext, "cpj")) return import_project(path);
  if (!plat::equal_nocase(ext, "anp")) return -1;
  ProjectReadContext context;
  context.japanese_interface = app_.japanese_resources;
  context.chip_sub_kind = app_.chip_sub_kind;
  const ProjectReadResult r = read_project_file(path, app_.project, app_.project_files, context);
  if (r.answer < 0) return -1;
  app_.chip_sub_kind = r.chip_sub_kind;
  if (r.other_version) ui::message_box(format_text(ids::kOtherVersion, path), ui::Icon::kInformation, ui::Buttons::kOk);
  return r.answer;
}

int ProjectCommands::import_project(const std::string& path) {
  ImportContext cx;
  cx.japanese_interface = app_.japanese_resources;
  cx.shift_jis = app_.japanese_resources;
  cx.tool_root = app_.tool_root;
  if (const std::string v = app_.profile().get_string("Meridax", "LUMTRA"); !v.empty()) cx.lumtra_setting = v;
  cx.chip_sub_kind = app_.chip_sub_kind;
  if (!app_.compiler_library_folder.empty()) cx.standard_includes.push_back(JoinPath(app_.compiler_library_folder, "include"));
  // The IDE's own settings, read from its store; the program's own store
  // is never switched.
  std::unique_ptr<plat::RegistryStore> ide;
  // ide owns the store, so the pointer handed out is valid until the next call or the end of this
  // function. The import must not keep it.
  cx.ide_store = [&ide](const std::string& series) {
    ide = std::make_unique<plat::RegistryStore>(ide_project::GetIdeRegistryKey(series));
    return ide.get();
  };
  cx.choose_configuration = choose_configuration;
  cx.choose_cpu_file = []() -> std::optional<std::string> {
    ui::FileRequest r;
    r.filter = ui::text(ids::kCpuInfoFilter);
    return ui::runner().file_dialog(r);
  };
  const ImportResult r = plat::equal_nocase(GetExtensionMbcs(path), "cpj")
                             ? ImportCheckerProject(path, app_.project, app_.project_files, cx)
                             : ImportIdeProject(path, app_.project, app_.project_files, cx);
  // Any answer but 0 and 1 leaves before the application's chip and the pending transfer are
  // touched.
  if (r.answer != 0 && r.answer != 1) return r.answer;
  // Only a converted project that is not a cpj file needs the transfer; build_compilers carries it
  // out once the compiler objects exist.
  transfer_pending_ = r.converted && !plat::equal_nocase(GetExtensionMbcs(path), "cpj");
  app_.chip = r.chip;
  app_.chip_sub_kind = r.chip_sub_kind;
  CCompOptSettings& s = app_.project.options[app_.project.family];
  // A negative imported model means that none was given, and the project's model stays.
  if (app_.project.family == FAMILY_513 && s.ImportedMemoryModel >= 0) app_.project.memory_model = s.ImportedMemoryModel;
  if (app_.project.family == FAMILY_513) app_.project.ramconst = s.ImportedRamConst;
  for (int i = 0; i < kFamilyCount; ++i) {
    CCompOptSettings& o = app_.project.options[i];
    // Only gaps are filled, so a CPU type or chip found by the import is kept.
    if (o.CpuType.empty()) o.CpuType = kFamilies[i].default_cpu;
    if (o.Chip.empty()) o.Chip = kFamilies[i].default_chip;
  }
  return r.answer;
}

void ProjectCommands::after_open(int answer) {
  app_.project_open = true;
  // A partly read project leaves the application's options as they were.
  if (answer != 0) {
    app_.options.option = app_.project.option_text;
    app_.options.tavr = app_.project.tavro;
    app_.options.select_tool = app_.project.family;
    app_.options.warning = app_.project.warning_level;
  }
  app_.project_folder = TrimTrailingBackslashMbcs(plat::directory_of(app_.project.project_file));
  app_.project_name = plat::base_name_of(app_.project.project_file);
}

void ProjectCommands::OnOpenProject() {
  if (!ask_save_modified()) return;
  std::string path;
  if (project_dropped_ && !dropped_project_.empty()) {
    path = dropped_project_;
  } else {
    ui::FileRequest r;
    r.title = ui::text(ids::kOpenProjectTitle);
    r.filter = ui::text(ids::kOpenProjectFilter);
    r.initial = app_.project_folder;
    const std::optional<std::string> chosen = ui::runner().file_dialog(r);
    if (!chosen || chosen->empty()) return;
    path = *chosen;
  }
  NormalizePath(path);
  // Closed before the new file is read, because reading writes into the same project object; a
  // file that then proves unreadable leaves no project open.
  if (app_.project_open) CloseProject();
  frame_.project_bar().frame().SelectTree(0);
  const int answer = OpenProject(path);
  if (answer < 0) {
    ui::message_box(format_text(ids::kProjectUnreadable, path), ui::Icon::kWarning, ui::Buttons::kOk);
    return;
  }
  if (answer == 0) ui::message_box(format_text(ids::kProjectPartlyRead, path), ui::Icon::kInformation, ui::Buttons::kOk);
  if (answer == 2) return;
  after_open(answer);
  CProjectFrm& f = frame_.project_bar().frame();
  f.LoadProject(app_.project_name);
  f.AddProjectFiles();
  if (refresh) refresh();
  prepare_project_folder();
  build_compilers();
  // Opening is no change by the user, so a flag set by one of the steps above is dropped.
  app_.project.modified = false;
  frame_.SetTitle(app_.project.project_file);
}

bool ProjectCommands::OpenProjectFromPath(const std::string& given) {
  std::string path = given;
  NormalizePath(path);
  const int answer = OpenProject(path);
  if (answer < 0) {
    app_.project.project_file.clear();
    ui::message_box(format_text(ids::kProjectUnreadable, path), ui::Icon::kWarning, ui::Buttons::kOk);
    return false;
  }
  if (answer == 0) ui::message_box(format_text(ids::kProjectPartlyRead, path), ui::Icon::kInformation, ui::Buttons::kOk);
  after_open(answer);
  prepare_project_folder();
  build_compilers();
  CProjectFrm& f = frame_.project_bar().frame();
  f.LoadProject(app_.project_name);
  f.AddProjectFiles();
  app_.project.modified = false;
  if (refresh) refresh();
  frame_.SetTitle(app_.project.project_file);
  return true;
}

bool ProjectCommands::save_to_file() {
  if (refresh) refresh();
  CAnaProject& p = app_.project;
  // The file is always an analysis project file, whatever it was read from.
  p.project_file = RemoveExtensionMbcs(p.project_file) + ".anp";
  return save_project_file(p.project_file, p);
}

bool ProjectCommands::OnSaveProject() {
  if (!app_.project_open) return false;
  CAnaProject& p = app_.project;
  if (p.state != kCurrentProjectFormat) {
    // No does not give up the save: it leads to Save As, whose result becomes the answer.
    if (ui::message_box(ui::text(ids::kConvertProject), ui::Icon::kQuestion, ui::Buttons::kYesNo) != ui::kYes) {
      ui::message_box(ui::text(ids::kSaveConvertedAs), ui::Icon::kInformation, ui::Buttons::kOk);
      return OnSaveProjectAs();
    }
    p.state = kCurrentProjectFormat;
  }
  if (!save_to_file()) {
    // A failed write keeps the project marked, so the next close asks again.
    p.modified = true;
    return false;
  }
  frame_.SetTitle(p.project_file);
  p.modified = false;
  return true;
}

bool ProjectCommands::OnSaveProjectAs() {
  if (!app_.project_open) return false;
  std::string folder = app_.project_folder, name = app_.project_name;
  if (!ask_project_name || !ask_project_name(folder, name)) return false;
  CAnaProject& p = app_.project;
  p.state = kCurrentProjectFormat;
  app_.project_folder = folder;
  app_.project_name = name;
  p.output_folder = folder;
  p.project_file = project_file_path(folder, name);
  CProjectFrm& f = frame_.project_bar().frame();
  f.project_tree().SetRootText(name);
  f.stack_tree().SetRoot(std::string(ui::text(ids::kStackRoot)) + "(" + name + ")");
  frame_.SetTitle(p.project_file);
  // The scratch, option and data files go along; a copy that fails is
  // made anew from the objects when they are next written.
  if (!app_.scratch_ini.empty()) {
    const std::string to = JoinPath(folder, plat::name_of(app_.scratch_ini));
    if (copy_file(app_.scratch_ini, to)) {
      ::unlink(app_.scratch_ini.c_str());
      app_.scratch_ini = to;
    }
  }
  for (int family = 0; family < kFamilyCount; ++family) {
    const std::string to = JoinPath(folder, kFamilies[family].option_file);
    if (!app_.option_files[family].empty()) copy_file(app_.option_files[family], to);
    app_.option_files[family] = to;
    if (CCompilerData* c = app_.compilers[family].get()) {
      const std::string data = JoinPath(folder, kFamilies[family].data_file);
      copy_file(c->DataFilePath, data);
      c->DataFilePath = data;
    }
  }
  if (!save_to_file()) {
    p.modified = true;
    return false;
  }
  p.modified = false;
  return true;
}

bool ProjectCommands::OnCloseProject() {
  if (!app_.project_open) return true;
  if (!ask_save_modified()) return false;
  CloseProject();
  return true;
}

void ProjectCommands::CloseProject() {
  CAnaProject& p = app_.project;
  // The settings go back to fixed starting values here, so ask_save_modified has to come first:
  // unsaved changes are lost from this point on.
  p.tavro = p.ramconst = p.memory_model = p.rp = p.default_view = 0;
  p.state = kCurrentProjectFormat;
  p.warning_level = 3;
  p.family = FAMILY_742;
  p.option_text.clear();
  for (int family = 0; family < kFamilyCount; ++family)
    p.options[family] = default_settings(family, app_.japanese_resources);
  if (!p.output_folder.empty()) delete_own_temp_files(p.output_folder);
  // The clean-up took the scratch file with it when it lay there.
  if (!app_.scratch_ini.empty() && plat::input_state(app_.scratch_ini) == plat::InputState::kMissing)
    app_.scratch_ini.clear();
  frame_.close_all_windows(false);
  frame_.project_bar().frame().ClearProject();
  for (auto& c : app_.compilers) c.reset();
  app_.project_open = false;
  p.modified = false;
  frame_.SetTitle("");
}

void ProjectCommands::add_entry(std::unique_ptr<CProjectFile> entry) {
  // The raw pointer is taken before the move. project_files owns the entry, and p.sources keeps
  // only this pointer, so an entry must leave sources before it is destroyed.
  CProjectFile* e = entry.get();
  app_.project_files.push_back(std::move(entry));
  frame_.project_bar().frame().AddFile(e);
  CAnaProject& p = app_.project;
  if (e->kind == kKindStack) p.active_stack_list().push_back(e->path());
  else if (e->kind == kKindHeader) p.headers.push_back(e->path());
  else p.sources.push_back(e);
}

std::string ProjectCommands::add_files_folder() const {
  const auto& sources = app_.project.sources;
  // The folder of the last source in the list, or the start folder for a project without sources.
  if (!sources.empty()) return TrimTrailingBackslashMbcs(plat::directory_of(sources.back()->path()));
  return app_.start_folder;
}

void ProjectCommands::OnAddFiles() {
  std::vector<std::unique_ptr<CProjectFile>> candidates;
  bool all_stack = false;
  if (use_dropped_) {
    // Stays true only if at least one file was dropped and all are stack files. Two accepted stack
    // files select tree 1 afterwards, a stack file with a source selects tree 0.
    all_stack = !dropped_.empty();
    for (const auto& d : dropped_) {
      candidates.push_back(std::make_unique<CProjectFile>(d->path(), d->kind));
      all_stack = all_stack && d->kind == kKindStack;
    }
  } else {
    const int first = frame_.project_bar().frame().shown_index() == 1 ? 2 : 0;
    const std::optional<AddFilesChoice> choice = choose_files ? choose_files(first, add_files_folder()) : std::nullopt;
    if (!choice) return;
    for (std::string path : choice->paths) {
      NormalizePath(path);
      candidates.push_back(std::make_unique<CProjectFile>(path, choice->kind));
    }
  }
  CAnaProject& p = app_.project;
  std::vector<std::string> refused, ignored, duplicate_paths, conflicts;
  // The dialog takes existing files only; one gone meanwhile is refused.
  if (!use_dropped_)
    std::erase_if(candidates, [&](const std::unique_ptr<CProjectFile>& c) {
      if (plat::input_state(c->path()) == plat::InputState::kReadable) return false;
      refused.push_back(c->path());
      return true;
    });
  std::vector<std::unique_ptr<CProjectFile>> duplicates;
  bool changed = false, stack_shown = false;
  AcceptanceIndex index(app_.project_files);
  for (auto& c : candidates) {
    std::string conflict;
    // A refused file and a duplicate are only noted here; the messages and the question come after
    // the loop, one each for the whole lot.
    switch (index.test(*c, &conflict)) {
      case kRefused: refused.push_back(c->path()); break;
      case kDuplicateStack:
        duplicate_paths.push_back(c->path());
        conflicts.push_back(conflict);
        duplicates.push_back(std::move(c));
        break;
      default:
        // Stack files are entered only while tavro is set; without it they are listed as ignored.
        if (c->kind == kKindStack && p.tavro == 0) {
          ignored.push_back(c->path());
          break;
        }
        stack_shown = stack_shown || (c->kind == kKindStack && all_stack);
        // Entered before the move empties c. Later candidates are tested against it too, so the
        // same path chosen twice is taken once.
        index.add(*c);
        add_entry(std::move(c));
        changed = true;
    }
  }
  CProjectFrm& f = frame_.project_bar().frame();
  if (changed) f.SelectTree(stack_shown ? 1 : 0);
  if (!refused.empty()) srcgui::MessageBoxWithDetails(srcgui::kBoxExclamation, ui::text(ids::kFilesRefused), refused, nullptr);
  if (!ignored.empty())
    srcgui::MessageBoxWithDetails(srcgui::kBoxAsterisk, ui::text(ids::kStackFilesDropped), ignored, nullptr);
  if (!duplicates.empty() &&
      srcgui::MessageBoxWithDetails(srcgui::kBoxQuestion, ui::text(ids::kReplaceStackFiles), duplicate_paths, nullptr) ==
          ui::kYes) {
    // The old entries go before the new ones come, first from the project bar and then from the
    // stack list. conflicts holds copies of the paths, so they stay valid when an entry is
    // removed.
    for (const std::string& old : conflicts) f.RemoveEntryByPath(old);
    for (const std::string& old : conflicts) {
      auto& list = p.active_stack_list();
      list.erase(std::remove_if(list.begin(), list.end(), [&](const std::string& s) { return same_path(s, old); }),
                 list.end());
    }
    for (auto& c : duplicates) add_entry(std::move(c));
    changed = true;
  }
  if (changed) p.modified = true;
  // Counted last, after any replacement, so that the counts match the lists.
  p.source_count = static_cast<int>(p.sources.size());
  p.header_count = static_cast<int>(p.headers.size());
  p.stack_count = static_cast<int>(p.active_stack_list().size());
  if (refresh) refresh();
}

void ProjectCommands::OnDropFiles(const std::vector<std::string>& paths) {
  dropped_.clear();
  project_dropped_ = false;
  dropped_project_.clear();
  for (std::string path : paths) {
    NormalizePath(path);
    auto entry = std::make_unique<CProjectFile>(path, kKindByExtension);
    if (entry->kind != kKindProject) {
      dropped_.push_back(std::move(entry));
      continue;
    }
    // A second project makes the drop ambiguous, and the whole drop is given up.
    if (project_dropped_) {
      ui::message_box(ui::text(ids::kTwoProjectsDropped), ui::Icon::kWarning, ui::Buttons::kOk);
      dropped_.clear();
      project_dropped_ = false;
      return;
    }
    project_dropped_ = true;
    dropped_project_ = path;
  }
  if (dropped_.empty() && !project_dropped_) return;
  if (ui::message_box(ui::text(ids::kTakeDroppedFiles), ui::Icon::kQuestion, ui::Buttons::kYesNo) == ui::kYes) {
    // A project takes precedence: files dropped with it are discarded.
    if (project_dropped_) {
      if (ui::message_box(format_text(ids::kOpenDroppedProject, dropped_project_), ui::Icon::kQuestion,
                          ui::Buttons::kYesNo) == ui::kYes) {
        use_dropped_ = true;
        dropped_.clear();
        OnOpenProject();
      }
    } else if (!dropped_.empty()) {
      use_dropped_ = true;
      if (app_.project_open) OnAddFiles();
      else if (ui::message_box(ui::text(ids::kNewProjectForDropped), ui::Icon::kQuestion, ui::Buttons::kYesNo) == ui::kYes)
        OnNewProject();
    }
  }
  // Left set, these would make the next Open or Add Files command take the old drop and show no
  // dialog.
  dropped_.clear();
  project_dropped_ = use_dropped_ = false;
  dropped_project_.clear();
}

void ProjectCommands::OnImportFileList() {
  dropped_.clear();
  ui::FileRequest r;
  r.title = ui::text(ids::kListFileTitle);
  r.filter = ui::text(ids::kListFileFilter);
  r.initial = app_.project_folder;
  const std::optional<std::string> chosen = ui::runner().file_dialog(r);
  if (!chosen || chosen->empty()) return;
  // The list goes the way of a drop: OnAddFiles reads dropped_ and asks for no files.
  use_dropped_ = true;
  std::string text;
  if (!read_whole_file(*chosen, text)) {
    srcgui::ReportFileException(srcgui::FileException{srcgui::cause_of_failure(*chosen, errno), *chosen});
  } else {
    const ListFileResult list = parse_list_file(text);
    if (!list.valid) {
      ui::message_box(format_text(ids::kListFileInvalid, *chosen), ui::Icon::kWarning, ui::Buttons::kOk);
    } else if (list.paths.empty()) {
      ui::message_box(format_text(ids::kListFileEmpty, *chosen), ui::Icon::kInformation, ui::Buttons::kOk);
    } else {
      for (std::string path : list.paths) {
        NormalizePath(path);
        dropped_.push_back(std::make_unique<CProjectFile>(path, kKindByExtension));
      }
      OnAddFiles();
    }
  }
  // Reached after each outcome above, so a bad list file does not leave the drop mode on.
  use_dropped_ = false;
  dropped_.clear();
}

}  // namespace cinspect
