// prjrun: the project manager from a terminal. It opens a workspace or
// project file as the IDE's manager does, shows or saves it, makes and
// fills projects, and builds them with the suite's own tools.
//
//   prjrun [OPTIONS] show FILE | save [--all] FILE
//   prjrun [OPTIONS] new FILE --chip NAME [--kind 1..4] [--target NAME] [--cpuinfo FILE] [--workspace WSP]
//   prjrun [OPTIONS] insert WORKSPACE PROJECT
//   prjrun [OPTIONS] add FILE PATH... | remove FILE PATH... | scan FILE FOLDER [--recurse] [--pattern P]
//   prjrun [OPTIONS] link WORKSPACE PARENT SUB | unlink WORKSPACE PARENT SUB | active FILE PROJECT
//   prjrun [OPTIONS] config FILE NAME --from TEMPLATE | delconfig FILE NAME
//   prjrun [OPTIONS] options FILE TOOL [--source PATH] --other TEXT | convert FILE FORMAT
//   prjrun [OPTIONS] make FILE | build FILE | compile FILE SOURCE | relink FILE | deps FILE
//   prjrun [OPTIONS] scan-line FILE TEXT | saveas FILE PROJECT PATH [--format 1|2]
//   prjrun [OPTIONS] option FILE include [--tool assembler] [--replace] PATH... | model SMALL..LARGE
//                    | entry SYMBOL | autolocate N|off | banks [N...] | maplist on|off
//   prjrun [OPTIONS] scc FILE get|checkout|checkin|undo|add|remove|status [PATH...] [--scc-provider LIB]
//                    [--save-before]
//   prjrun [OPTIONS] scc FILE fetch [--folder NAME] [--scc-provider LIB]
//   prjrun --module [OPTIONS] make FILE | build FILE | compile FILE SOURCE
//
// OPTIONS: --answer yes|no|cancel, --language ja|en, --config NAME,
// --project NAME, --echo, --error-level N, -j N (--jobs N): how many
// compiles and assemblies a build runs at once, one per processor unless
// given. --module runs the build through the IDE's manager module
// (UxM513.so beside the program) as the IDE runs it, one tool at a time.
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/frame/abort.h"
#include "ide/manager/build/engine.h"
#include "ide/manager/build/run_choice.h"
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/err_scan.h"
#include "ide/manager/profile/macros.h"
#include "ide/manager/profile/settings_tables.h"
#include "ide/manager/scc/scc_api.h"
#include "ide/manager/scc/scc_ops.h"
#include "ide/manager/series/series_tables.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/store/save_as.h"
#include "ide/manager/store/sim_data.h"
#include "ide/manager/store/workspace_file.h"
#include "ide/manager/store/workspace_life.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "platform/signals.h"
#include "tools/prjrun/console_host.h"
#include "tools/prjrun/module_run.h"
#include "tools/prjrun/show.h"

namespace {

constexpr uint32_t kManMsgOpenWorkspaceInstead = 8327, kManMsgCannotSaveWorkspace = 8080,
                   kManMsgWorkspaceReadOnly = 8323, kManMsgChipNotFound = 8129;

// Exit codes besides a build's result.
constexpr int kExitUsage = 1, kExitRefused = 2, kExitFailed = 255;
// More tools at once than any machine has processors for gains nothing.
constexpr int kMaxJobs = 1024;


int usage() {
  std::fprintf(stderr,
               "usage: prjrun [OPTIONS] show FILE | save [--all] FILE\n"
               "       prjrun [OPTIONS] new FILE --chip NAME [--kind 1..4] [--target NAME] [--cpuinfo FILE]\n"
               "                        [--workspace WSP]\n"
               "       prjrun [OPTIONS] insert WORKSPACE PROJECT\n"
               "       prjrun [OPTIONS] add FILE PATH... | remove FILE PATH...\n"
               "       prjrun [OPTIONS] scan FILE FOLDER [--recurse] [--pattern P]\n"
               "       prjrun [OPTIONS] link|unlink WORKSPACE PARENT SUB | active FILE PROJECT\n"
               "       prjrun [OPTIONS] config FILE NAME --from TEMPLATE | delconfig FILE NAME\n"
               "       prjrun [OPTIONS] options FILE TOOL [--source PATH] --other TEXT\n"
               "       prjrun [OPTIONS] convert FILE srec|ihex|ehex|hex|off\n"
               "       prjrun [OPTIONS] make|build|relink|deps FILE | compile FILE SOURCE\n"
               "       prjrun [OPTIONS] scan-line FILE TEXT | saveas FILE PROJECT PATH [--format 1|2]\n"
               "       prjrun [OPTIONS] option FILE include [--tool assembler] [--replace] PATH... |\n"
               "                        model SMALL|MEDIUM|COMPACT|LARGE | entry SYMBOL | autolocate N|off |\n"
               "                        banks [N...] | maplist on|off\n"
               "       prjrun [OPTIONS] scc FILE get|checkout|checkin|undo|add|remove|status [PATH...]\n"
               "                        [--scc-provider LIB] [--save-before]\n"
               "       prjrun [OPTIONS] scc FILE fetch [--folder NAME] [--scc-provider LIB]\n"
               "       prjrun --module [OPTIONS] make FILE | build FILE | compile FILE SOURCE\n"
               "OPTIONS: --answer yes|no|cancel  --language ja|en  --config NAME  --project NAME\n"
               "         --echo  --error-level N  -j N (--jobs N: tools a build runs at once)\n");
  return kExitUsage;
}

std::string current_folder() {
  char buffer[4096];
  return ::getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) + "/" : std::string("./");
}

std::string absolute(const std::string& path, const std::string& base) {
  std::string full;
  if (!ManMakeFullPath(path, full, base)) return path;
  return full;
}

struct Args {
  std::string command;
  std::vector<std::string> words;
  std::map<std::string, std::string> values;  // --name value
  bool all = false, recurse = false, echo = false, answer_given = false, replace = false, module = false,
       save_before = false;
  ConsoleHost::Answer answer = ConsoleHost::Answer::kCancel;
  int language = kManLanguageEnglish;

  bool has(const std::string& name) const { return values.count(name) != 0; }
  std::string value(const std::string& name) const {
    auto it = values.find(name);
    return it != values.end() ? it->second : std::string();
  }
};

constexpr const char* kValueOptions[] = {"--config", "--project", "--error-level", "--chip",   "--kind",
                                         "--target", "--cpuinfo", "--folder",      "--pattern", "--from",
                                         "--source", "--other",   "--workspace", "--tool", "--format", "--scc-provider",
                                         "-j",       "--jobs"};

bool parse(int argc, char** argv, Args& a) {
  for (int i = 1; i < argc; ++i) {
    const std::string s = argv[i];
    bool taken = false;
    for (const char* name : kValueOptions)
      if (s == name) {
        if (i + 1 >= argc) return false;
        a.values[s] = argv[++i];
        taken = true;
      }
    if (taken) continue;
    if (s == "--answer" && i + 1 < argc) {
      const std::string v = argv[++i];
      a.answer_given = true;
      if (v == "yes") a.answer = ConsoleHost::Answer::kYes;
      else if (v == "no") a.answer = ConsoleHost::Answer::kNo;
      else if (v == "cancel") a.answer = ConsoleHost::Answer::kCancel;
      else return false;
    } else if (s == "--language" && i + 1 < argc) {
      const std::string v = argv[++i];
      if (v == "ja") a.language = kManLanguageJapanese;
      else if (v == "en") a.language = kManLanguageEnglish;
      else return false;
    } else if (s == "--all") {
      a.all = true;
    } else if (s == "--module") {
      a.module = true;
    } else if (s == "--replace") {
      a.replace = true;
    } else if (s == "--recurse") {
      a.recurse = true;
    } else if (s == "--echo") {
      a.echo = true;
    } else if (s == "--save-before") {
      a.save_before = true;
    } else if (s.size() > 2 && s.rfind("-j", 0) == 0) {
      // -j4, as make takes it; the count is checked with the spaced form's.
      a.values["-j"] = s.substr(2);
    } else if (s.rfind("--", 0) == 0) {
      return false;
    } else if (a.command.empty()) {
      a.command = s;
    } else {
      a.words.push_back(s);
    }
  }
  return !a.command.empty();
}

// The workspace of a run: opened from its file, or made around a project
// file that has none beside it.
struct Session {
  CManWorkspace* workspace = nullptr;
  std::string wsp;
  bool from_file = true;
};

int open_session(const std::string& path, Session& s) {
  auto workspace = std::make_unique<CManWorkspace>();
  s.wsp = path;
  if (!ManCheckFileExists(path, 0)) {
    ManMessageBox(kManMsgFileNotFound, {}, path);
    return 0;
  }
  if (!ManIsWorkspaceFile(path)) {
    // A project opens in its workspace when one stands beside it, as the
    // IDE opens it; otherwise in a workspace made around it.
    s.wsp = ManPathWithNewName(path, ".wsp");
    if (ManCheckFileExists(s.wsp, 0) && ManIsWorkspaceFile(s.wsp))
      ManMessageBox(kManMsgOpenWorkspaceInstead, {}, s.wsp);
    else
      s.from_file = false;
  }
  workspace->SetupNameEntry(s.wsp);
  s.workspace = workspace.get();
  ManAdoptWorkspace(std::move(workspace));
  // The files as read are the ones later changes on disk are told from
  // (a source-control operation asks to open the workspace again).
  if (s.from_file) {
    if (!ManReadWorkspaceFile(*s.workspace, s.wsp)) return 0;
    ManRecordFileTimes();
    return 1;
  }
  CManProject* project = s.workspace->AddExistingProject(path, 0);
  if (project == nullptr) return 0;
  s.workspace->SetActiveProject(project);
  s.workspace->ClearModified();
  ManRecordFileTimes();
  return 1;
}

// Saves what the run changed (every project and the workspace with all):
// 1, or 0 when a file could not be written.
int save_session(Session& s, bool all) {
  int ok = 1;
  CManWorkspace* w = s.workspace;
  bool projects_saved = false;
  for (ManPos p = w->GetFirstProjectPos(); p != nullptr;) {
    CManProject* project = w->GetNextProject(p);
    if (!all && !project->IsModified() && project->GetCurrentForm()) continue;
    if (!ManSaveProjectFile(*project, 1))
      ok = 0;
    else
      projects_saved = true;
  }
  const bool workspace_changed = w->IsModified() || w->IsProjectChanged() || w->GetChangedWhileLoading();
  if (s.from_file && (all || workspace_changed || projects_saved)) {
    if (ManCheckFileExists(s.wsp, 0) && !ManCheckFileWritable(s.wsp)) {
      ManMessageBox(kManMsgWorkspaceReadOnly, {}, s.wsp);
      ok = 0;
    } else if (!ManWriteWorkspaceFile(*w, s.wsp)) {
      ManMessageBox(kManMsgCannotSaveWorkspace, {}, s.wsp);
      ok = 0;
    }
  }
  return ok;
}

int tool_kind(const std::string& name) {
  static const std::map<std::string, int> kinds = {{"compiler", kManToolCompiler},
                                                   {"assembler", kManToolAssembler},
                                                   {"linker", kManToolLinker},
                                                   {"librarian", kManToolLibrarian},
                                                   {"converter", kManToolConverter}};
  auto it = kinds.find(name);
  return it != kinds.end() ? it->second : -1;
}

int converter_format(const std::string& name) {
  static const std::map<std::string, int> formats = {{"srec", 0}, {"ihex", 1}, {"ehex", 2}, {"hex", 3}, {"off", -1}};
  auto it = formats.find(name);
  return it != formats.end() ? it->second : -2;
}

// A whole decimal number within [low, high], or -1.
int number_in(const std::string& text, int low, int high) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
  const int n = std::atoi(text.c_str());
  return n >= low && n <= high ? n : -1;
}

// prjrun new: the project made in the file's folder, with a workspace of
// the same name around it, both written.
int make_new(const Args& a, const std::string& path) {
  if (!a.has("--chip")) return usage();
  // The name goes on without ".prj", which the creation appends.
  std::string name = ManSplitPathParts(path, kManPartsNameExt);
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".prj") == 0) name.resize(name.size() - 4);
  ManNewProject p;
  p.folder = ManSplitPathParts(path, kManPartsDriveFolder);
  p.file_name = name;
  p.chip = a.value("--chip");
  p.kind = a.has("--kind") ? number_in(a.value("--kind"), kManProjectAbsolute, kManProjectVantos) : kManProjectAbsolute;
  if (p.kind < 0) return usage();
  p.load_module = a.has("--target") ? a.value("--target") : name + (p.kind == kManProjectLibrary ? ".lib" : ".abs");
  p.cpu_info_file = a.has("--cpuinfo") ? absolute(a.value("--cpuinfo"), current_folder()) : ManGetDefaultCpuInfoFile();
  // A chip the CPU-information file has no row of makes no project: its
  // build could only say so later.
  ManChipList row;
  const int known = CManConfig::ReadChipRow(row, p.cpu_info_file, p.chip);
  row.DeleteAll();
  if (!known) {
    ManMessageBox(kManMsgChipNotFound, {}, p.chip);
    return kExitRefused;
  }
  Session s;
  if (a.has("--workspace")) {
    // Into a workspace that is there: it keeps its active project.
    if (!open_session(absolute(a.value("--workspace"), current_folder()), s) || !s.from_file) return kExitRefused;
    if (!ManCreateNewProject(p, 0)) return kExitRefused;
    s.workspace->MarkModified();
    return save_session(s, false) ? 0 : kExitRefused;
  }
  s.wsp = p.folder + name + ".wsp";
  auto workspace = std::make_unique<CManWorkspace>();
  workspace->SetupNameEntry(s.wsp);
  s.workspace = workspace.get();
  ManAdoptWorkspace(std::move(workspace));
  if (!ManCreateNewProject(p, 1)) return kExitRefused;
  s.workspace->MarkModified();
  return save_session(s, true) ? 0 : kExitRefused;
}

// prjrun scan-line: where a line of tool output leads, by the user's
// error-jump patterns (the built-in ones for a user who has none yet), a
// relative name taken from the active project's folder as a build of it
// would have printed it.
int scan_line(CManProject* active, const std::string& line) {
  if (active != nullptr) ManSetCurrentDirectory(active->GetFolder());
  ManErrScanResult r;
  int value = 0;
  if (ManGetSettings()->errjmps().size() != 0) {
    value = UviManDLLErrScan(line, r);
  } else {
    for (const char* text : kManSystemErrJmpEntries) {
      ManErrJmpEntry entry;
      if (ManParseErrJumpEntry(text, entry) && (value = ManErrScanLine(line, entry.syntax, r)) != 0) break;
    }
  }
  std::printf("%d\n", value);
  if (value != 0) std::printf("file: %s\nline: %u\nhelp: %s\n", r.file.c_str(), r.line, r.help.c_str());
  return 0;
}

// prjrun option: one setter on the active configuration. 1 done, 0
// refused by the setter, -1 a value that is none of the setting's.
int set_option(CManConfig& config, const Args& a) {
  const std::string& what = a.words[1];
  const std::vector<std::string> values(a.words.begin() + 2, a.words.end());
  const auto one = [&]() -> const std::string* { return values.size() == 1 ? &values[0] : nullptr; };
  if (what == "include") {
    const std::string tool = a.has("--tool") ? a.value("--tool") : "compiler";
    const int kind = tool == "compiler" ? kManToolCompiler : tool == "assembler" ? kManToolAssembler : -1;
    if (kind < 0 || values.empty()) return -1;
    std::string paths;
    for (const std::string& v : values) paths += v + "\t";
    return config.SetIncludePaths(nullptr, kind, paths, 1, a.replace ? 2 : 1);
  }
  if (what == "model") {
    static const char* const kModels[] = {"SMALL", "MEDIUM", "COMPACT", "LARGE"};
    for (int m = 0; m < 4 && one(); ++m)
      if (ManEqualNoCase(*one(), kModels[m])) return config.SetMemoryModel(nullptr, m, 1);
    return -1;
  }
  if (what == "entry") return one() ? config.SetEntryPoint(*one(), 1) : -1;
  if (what == "autolocate") {
    if (!one()) return -1;
    const int n = *one() == "off" ? -2 : number_in(*one(), 0, 9);
    return n == -1 ? -1 : config.SetAutoLocate(n < 0 ? -1 : n, 1);
  }
  if (what == "maplist") {
    if (!one() || (*one() != "on" && *one() != "off")) return -1;
    return config.SetMapList(*one() == "on" ? 1 : 0, 1);
  }
  if (what == "banks") {
    // The series has banks 0 to 15.
    constexpr int kBanks = 16;
    std::vector<int> banks;
    for (const std::string& v : values) {
      const int n = number_in(v, 0, kBanks - 1);
      if (n < 0) return -1;
      banks.push_back(n);
    }
    if (!config.NewRegisterBanks(kBanks)) return 0;
    for (int n : banks) CManConfig::SetRegisterBank(n, 1);
    return CManConfig::FreeRegisterBanks(kBanks, 1);
  }
  return -1;
}

// prjrun scc: the workspace and its projects bound to the provider, the
// files named (all of the active project's without any) gathered by
// binding, one operation run on them, the bindings closed again.
int source_control(CManWorkspace& w, CManProject* active, const Args& a, const std::string& base) {
  CManSettings* settings = ManGetSettings();
  if (a.has("--scc-provider")) {
    ManSccProvider p;
    p.name = "prjrun";
    p.path = absolute(a.value("--scc-provider"), base);
    if (const char* user = std::getenv("USER")) p.user = user;
    settings->providers().push_back(std::move(p));
    settings->SelectProvider(static_cast<int>(settings->providers().size()) - 1);
  }
  if (settings->GetSelectedProvider() < 0) {
    std::fprintf(stderr, "prjrun: no source-control provider is selected\n");
    return kExitRefused;
  }
  // What the environment dialog's source-control page sets: the changed
  // files of the operation, and a data file older than its option
  // entries, saved first.
  if (a.save_before) ManSetSourceControlSaveBefore(1);
  static const std::map<std::string, int> kOperations = {
      {"get", kManSccGet}, {"checkout", kManSccCheckout}, {"checkin", kManSccCheckin},
      {"undo", kManSccUncheckout}, {"add", kManSccAdd}, {"remove", kManSccRemove}, {"status", -1}, {"fetch", -2}};
  const auto op = kOperations.find(a.words[1]);
  if (op == kOperations.end()) return usage();
  // Every binding goes when the run ends, whatever happened.
  struct Bindings {
    CManWorkspace& w;
    ~Bindings() {
      for (ManPos p = w.GetFirstProjectPos(); p != nullptr;) {
        CManProject* project = w.GetNextProject(p);
        ManSccCloseProject(project->GetSourceControlContext());
        project->SetSourceControlContext(nullptr);
      }
      ManSccCloseProject(w.GetSourceControlContext());
      w.SetSourceControlContext(nullptr);
    }
  } bindings{w};
  void* context = nullptr;
  const std::string workspace_name = ManSplitPathParts(w.GetFullPath(), kManPartsNoExt);
  int opened = ManSccOpenProject(0, w.GetFullPath(), context, "", workspace_name, 1);
  if (opened == 0) w.SetSourceControlContext(context);
  for (ManPos p = w.GetFirstProjectPos(); p != nullptr && opened == 0;) {
    CManProject* project = w.GetNextProject(p);
    context = nullptr;
    if ((opened = ManSccOpenProject(0, project->GetFullPath(), context, "", project->GetName(), 1)) == 0)
      project->SetSourceControlContext(context);
  }
  if (opened != 0) {
    ManSccErrorMessage(opened);
    return kExitRefused;
  }
  if (op->second == -2) {
    // The provider's files into the active project, under --folder.
    if (active == nullptr || a.words.size() != 2) return usage();
    ManTreeItem folder = nullptr;
    if (a.has("--folder") && (folder = ManFindFolderItem(*active, a.value("--folder"))) == nullptr) {
      std::fprintf(stderr, "prjrun: %s has no folder %s\n", active->GetName().c_str(), a.value("--folder").c_str());
      return kExitRefused;
    }
    const int result = ManSccAddFromScc(0, *active, folder);
    ManSccErrorMessage(result);
    return result == 0 ? 0 : kExitRefused;
  }
  ManPtrMapPair map;
  if (a.words.size() == 2) {
    if (active == nullptr) return usage();
    ManSccCollectProjectFiles(*active, map, 1);
  }
  for (size_t i = 2; i < a.words.size(); ++i) {
    const std::string path = absolute(a.words[i], base);
    const void* owner = nullptr;
    if (ManEqualNoCase(path, w.GetFullPath())) owner = w.GetSourceControlContext();
    for (ManPos p = w.GetFirstProjectPos(); p != nullptr && owner == nullptr;) {
      CManProject* project = w.GetNextProject(p);
      if (ManEqualNoCase(path, project->GetFullPath()) ||
          ManEqualNoCase(path, project->GetDataFileEntry().GetFullPath()) || project->FindMember(path, 1) != nullptr)
        owner = project->GetSourceControlContext();
    }
    if (owner == nullptr) {
      ManMessageBox(kManMsgFileNotFound, {}, path);
      return kExitRefused;
    }
    map.AddName(owner, path);
  }
  int result = 0;
  switch (op->second) {
    case kManSccGet: result = ManSccGet(0, map, 0); break;
    case kManSccCheckout: result = ManSccDoCheckout(0, map, 0); break;
    case kManSccCheckin: result = ManSccDoCheckin(0, map, 0, 0); break;
    case kManSccUncheckout: result = ManSccUncheckout(0, map, 0); break;
    case kManSccAdd: result = ManSccAdd(0, map, 0, 0); break;
    case kManSccRemove: result = ManSccRemove(0, map, 0); break;
    default: {
      result = ManSccRefreshStatus(map, 0, 0);
      for (const auto& [context, paths] : map.lists())
        for (const std::string& path : paths) std::printf("%d %s\n", ManSccCachedStatus(context, path), path.c_str());
    }
  }
  ManSccErrorMessage(result);
  return result == 0 ? 0 : kExitRefused;
}

// The settings a run changed for itself (the tools' PATH, the echo, the
// stop threshold) are never written back into the user's.
struct SettingsForRun {
  ~SettingsForRun() {
    if (CManSettings* s = ManGetSettings()) s->KeepAsRead();
    ManDeleteSettings();
  }
};

// The tools a build runs at once: -j N (--jobs N), else one for each
// processor this program may run on; 0 for a count that is none.
int job_count(const Args& a) {
  for (const char* name : {"-j", "--jobs"})
    if (a.has(name)) return std::max(number_in(a.value(name), 1, kMaxJobs), 0);
  cpu_set_t cpus;
  const int n = ::sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 1;
  return std::clamp(n, 1, kMaxJobs);
}

}  // namespace

int main(int argc, char** argv) {
  Args a;
  if (!parse(argc, argv, a) || a.words.empty()) return usage();
  const int jobs = job_count(a);
  if (jobs == 0) return usage();

  ManRunSwitches switches;
  switches.echo = a.echo;
  if (a.has("--error-level")) {
    // The stop threshold on the result scale: 1 warnings, 2 errors, 3 fatal.
    switches.error_level = number_in(a.value("--error-level"), 1, 3);
    if (switches.error_level < 0) return usage();
  }

  ConsoleHost host(a.answer, a.language);
  host.set_parallel_jobs(jobs);
  ManSetHost(&host);
  // A stop signal aborts the run the way Ctrl-C does, whichever road it
  // takes: the tools started are ended and their outputs removed.
  frame::start_abort_watch();
  if (a.module) {
    if (a.command != "make" && a.command != "build" && a.command != "compile") return usage();
    ModuleRunRequest request;
    request.command = a.command;
    request.words = a.words;
    request.language = a.language;
    request.switches = switches;
    request.ask_save = a.answer_given;
    request.project = a.value("--project");
    request.config = a.value("--config");
    return ManRunThroughModule(request, host);
  }
  ManLoadSeriesDefaults();
  ManInstallProjectFileReader();
  // The settings are the user's; the run takes them as they are and
  // writes nothing of them back.
  SettingsForRun settings_for_run;
  CManSettings* settings = ManCreateSettings();
  if (settings->GetEnvVarValue("PATH").empty())
    if (const char* path = std::getenv("PATH")) settings->SetEnvVar({"PATH", path});
  if (settings->GetEnvVarValue("LUMTRA").empty()) {
    // What the IDE's first start writes for a user without settings: the
    // registered tool line, else $LUMTRA, else the tool root.
    std::string root = "${LUMTRA}";
    ManExpandSettingVariables(root);
    settings->SetEnvVar({"LUMTRA", root});
  }
  ManSetRunSwitches(switches);

  const std::string base = current_folder();
  const std::string path = absolute(a.words[0], base);
  if (a.command == "new") return make_new(a, path);

  Session s;
  if (!open_session(path, s)) return kExitRefused;
  CManWorkspace* w = s.workspace;
  ManRunChoice choice;
  if (a.has("--project") && !choice.ChooseProject(a.value("--project"))) return kExitRefused;
  CManProject* active = w->GetActiveProject();
  if (a.has("--config") && !choice.ChooseConfig(a.value("--config"))) {
    std::fprintf(stderr, "prjrun: %s has no configuration %s\n", active->GetName().c_str(),
                 a.value("--config").c_str());
    return kExitRefused;
  }

  const std::string& c = a.command;
  int code = 0;
  bool build = false;
  if (c == "show") {
    const std::string text = PrjrunShow(*w);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  } else if (c == "scan-line") {
    if (a.words.size() != 2) return usage();
    code = scan_line(active, a.words[1]);
  } else if (c == "option") {
    CManConfig* config = active != nullptr ? active->GetCurrentConfig() : nullptr;
    if (config == nullptr || a.words.size() < 2) return usage();
    const int done = set_option(*config, a);
    if (done < 0) return usage();
    if (done == 0) code = kExitRefused;
    active->MarkModified();
  } else if (c == "saveas") {
    // The dialog's rules on the path, as the user would have typed it,
    // then the save: 1 the old format, 2 the workspace-project one.
    if (a.words.size() != 3) return usage();
    CManProject* p = ManFindProjectByName(a.words[1]);
    const std::string format_text = a.has("--format") ? a.value("--format") : "";
    if (p == nullptr) {
      ManMessageBox(kManMsgFileNotFound, {}, a.words[1]);
      return kExitRefused;
    }
    const int filter = format_text.empty() ? (p->GetFileFormat() == 1 ? 2 : 1)
                       : format_text == "1"  ? 2
                       : format_text == "2"  ? 1
                                             : 0;
    if (filter == 0) return usage();
    const std::string target = absolute(a.words[2], base);
    int converted = 0;
    if (ManPrjSaveAsCheck(p, target, filter, converted) != 0 ||
        !ManSaveProjectAs(*p, target, ManSaveAsFormatOfFilter(filter)))
      code = kExitRefused;
    else if (s.from_file && !save_session(s, false))
      code = kExitRefused;
  } else if (c == "scc") {
    if (a.words.size() < 2) return usage();
    code = source_control(*w, active, a, base);
  } else if (c == "save") {
    return save_session(s, a.all) ? 0 : kExitRefused;
  } else if (c == "add" || c == "remove") {
    if (active == nullptr || a.words.size() < 2) return usage();
    std::vector<std::string> paths;
    for (size_t i = 1; i < a.words.size(); ++i) paths.push_back(absolute(a.words[i], base));
    if (c == "add") {
      ManTreeItem folder = nullptr;
      if (a.has("--folder")) {
        folder = ManFindFolderItem(*active, a.value("--folder"));
        if (folder == nullptr) {
          std::fprintf(stderr, "prjrun: %s has no folder %s\n", active->GetName().c_str(), a.value("--folder").c_str());
          return kExitRefused;
        }
      }
      if (ManAddMembers(*active, paths, folder) & (kManAddStopped | kManAddLastFailed)) code = kExitRefused;
    } else {
      for (const std::string& p : paths)
        if (!ManRemoveMember(*active, p)) {
          ManMessageBox(kManMsgFileNotFound, {}, p);
          code = kExitRefused;
        }
    }
  } else if (c == "scan") {
    if (active == nullptr || a.words.size() != 2) return usage();
    const int bits = ManAddFolderMembers(*active, absolute(a.words[1], base), nullptr, a.value("--pattern"),
                                         a.recurse, 0, kManAddRenewLinkOptions | kManAddQuiet);
    if (bits & kManAddStopped) code = kExitRefused;
  } else if (c == "insert") {
    if (a.words.size() != 2 || !s.from_file) return usage();
    if (!ManAddExistingProject(absolute(a.words[1], base), 0, 0)) code = kExitRefused;
  } else if (c == "link" || c == "unlink") {
    if (a.words.size() != 3) return usage();
    const int ok = c == "link" ? ManLinkSubProjectByName(a.words[1], a.words[2])
                               : ManUnlinkSubProjectByName(a.words[1], a.words[2]);
    if (!ok) code = kExitRefused;
  } else if (c == "active") {
    if (a.words.size() != 2) return usage();
    CManProject* p = ManFindProjectByName(a.words[1]);
    if (p == nullptr) return kExitRefused;
    ManSetActiveProject(p);
  } else if (c == "config" || c == "delconfig") {
    if (active == nullptr || a.words.size() != 2) return usage();
    // The names the configuration dialog takes and no other.
    const uint32_t fault = c == "config" ? ManNewConfigNameFault(a.words[1], ManProjectConfigNames(active->GetName())) : 0;
    if (fault != 0) {
      ManMessageBox(fault);
      return kExitRefused;
    }
    const int ok = c == "config" ? (a.has("--from") && ManAddProjectConfig(active->GetName(), a.value("--from"), a.words[1]))
                                 : ManDeleteProjectConfig(active->GetName(), a.words[1]);
    if (!ok) code = kExitRefused;
    active->MarkModified();
  } else if (c == "options") {
    const int kind = a.words.size() == 2 ? tool_kind(a.words[1]) : -1;
    CManConfig* config = active != nullptr ? active->GetCurrentConfig() : nullptr;
    if (kind < 0 || config == nullptr || !a.has("--other")) return usage();
    CManPrjMember* member = nullptr;
    if (a.has("--source")) {
      member = active->FindMember(absolute(a.value("--source"), base), 1);
      if (member == nullptr) return kExitRefused;
    }
    std::unique_ptr<CToolOption> option = config->GetToolOption(kind, member, 1);
    if (!option) return kExitRefused;
    option->SetOtherOptions(a.value("--other"));
    config->StoreToolOption(option.get(), member, kind);
  } else if (c == "convert") {
    CManConfig* config = active != nullptr ? active->GetCurrentConfig() : nullptr;
    const int format = a.words.size() == 2 ? converter_format(a.words[1]) : -2;
    if (config == nullptr || format < -1) return usage();
    config->SetConvertAfterLink(format >= 0 ? 1 : 0);
    if (format >= 0) config->SetConverterFormat(format);
    active->MarkModified();
  } else if (c == "make" || c == "build" || c == "relink" || c == "deps" || c == "compile") {
    build = true;
    int result = -1;
    if (c == "make") result = ManMake();
    if (c == "build") result = ManBuild();
    if (c == "relink") result = ManLinkProject(active);
    if (c == "deps") {
      ManUpdateAllDependencies();
      result = 0;
    }
    if (c == "compile") {
      if (a.words.size() != 2 || active == nullptr) return usage();
      CManFileMember* member =
          dynamic_cast<CManFileMember*>(active->FindMember(absolute(a.words[1], base), 1));
      if (member == nullptr) ManMessageBox(kManMsgFileNotFound, {}, absolute(a.words[1], base));
      result = ManCompileMember(member);
    }
    // An aborted run is 255 whatever the tools it stopped ended with (a
    // tool stopped in time ends with its own 3).
    code = ManResultExitCode(plat::abort_requested() ? -1 : result);
  } else {
    return usage();
  }

  // The workspace closes as the IDE closes it after a run: what changed is
  // saved, unless the answer given says otherwise.
  choice.BeforeClose(a.answer_given ? 1 : 0);
  if (!s.from_file && !w->IsModified()) w->SetSaveDecision(kManSaveNo);
  if (!s.from_file && (!a.answer_given || a.answer == ConsoleHost::Answer::kYes)) {
    // A workspace made around a project is not the user's file: only the
    // projects are saved.
    if (!save_session(s, false) && code == 0) code = build ? kExitFailed : kExitRefused;
    w->ClearModified();
    for (ManPos p = w->GetFirstProjectPos(); p != nullptr;) w->GetNextProject(p)->ClearModified();
  }
  if (!ManCloseWorkspace()) {
    // Cancelled, or a file the user chose to keep could not be written.
    if (code == 0) code = build ? kExitFailed : kExitRefused;
  }
  std::fflush(stdout);
  return code;
}
