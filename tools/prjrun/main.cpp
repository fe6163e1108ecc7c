// prjrun: opens a workspace or project file as the project manager does
// and shows the model it read, or saves it back in place.
//
//   prjrun [--answer yes|no|cancel] [--language ja|en] show FILE
//   prjrun [--answer yes|no|cancel] [--language ja|en] save [--all] FILE
//
// The manager's questions are answered with --answer (cancel when not
// given); its messages go to standard error. Exit code 0 when the file
// was read (and written), 2 when it was refused, 1 for a wrong command.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <unistd.h>

#include "ide/manager/model/project/workspace.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/store/sim_data.h"
#include "tools/prjrun/console_host.h"
#include "tools/prjrun/show.h"

namespace {

constexpr uint32_t kManMsgOpenWorkspaceInstead = 8327, kManMsgCannotSaveWorkspace = 8080,
                   kManMsgWorkspaceReadOnly = 8323;

int usage() {
  std::fprintf(stderr,
               "usage: prjrun [--answer yes|no|cancel] [--language ja|en] show FILE\n"
               "       prjrun [--answer yes|no|cancel] [--language ja|en] save [--all] FILE\n");
  return 1;
}

std::string current_folder() {
  char buffer[4096];
  return ::getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) + "/" : std::string("./");
}

std::string absolute(const std::string& path) {
  std::string full;
  if (!ManMakeFullPath(path, full, current_folder())) return path;
  return full;
}

}  // namespace

int main(int argc, char** argv) {
  ConsoleHost::Answer answer = ConsoleHost::Answer::kCancel;
  int language = kManLanguageEnglish;
  std::string command, file;
  bool all = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--answer" && i + 1 < argc) {
      const std::string v = argv[++i];
      if (v == "yes") answer = ConsoleHost::Answer::kYes;
      else if (v == "no") answer = ConsoleHost::Answer::kNo;
      else if (v == "cancel") answer = ConsoleHost::Answer::kCancel;
      else return usage();
    } else if (a == "--language" && i + 1 < argc) {
      const std::string v = argv[++i];
      if (v == "ja") language = kManLanguageJapanese;
      else if (v == "en") language = kManLanguageEnglish;
      else return usage();
    } else if (a == "--all") {
      all = true;
    } else if (command.empty() && (a == "show" || a == "save")) {
      command = a;
    } else if (file.empty() && !command.empty() && a.rfind("--", 0) != 0) {
      file = a;
    } else {
      return usage();
    }
  }
  if (command.empty() || file.empty()) return usage();

  ConsoleHost host(answer, language);
  ManSetHost(&host);
  ManLoadSeriesDefaults();
  ManInstallProjectFileReader();
  const std::string path = absolute(file);

  auto workspace = std::make_unique<CManWorkspace>();
  bool from_file = true;
  std::string wsp = path;
  if (!ManCheckFileExists(path, 0)) {
    ManMessageBox(kManMsgFileNotFound, {}, path);
    return 2;
  }
  if (!CManWorkspace::IsWorkspaceFile(path)) {
    // A project opens in its workspace when one stands beside it, as the
    // IDE opens it; otherwise in a workspace made around it.
    wsp = ManPathWithNewName(path, ".wsp");
    if (ManCheckFileExists(wsp, 0) && CManWorkspace::IsWorkspaceFile(wsp)) {
      ManMessageBox(kManMsgOpenWorkspaceInstead, {}, wsp);
    } else {
      from_file = false;
    }
  }
  workspace->SetupNameEntry(wsp);
  CManWorkspace* w = workspace.get();
  ManAdoptWorkspace(std::move(workspace));
  if (from_file) {
    if (!w->ReadFile(wsp)) return 2;
  } else {
    CManProject* project = w->AddExistingProject(path, 0);
    if (project == nullptr) return 2;
    w->SetActiveProject(project);
    w->ClearModified();
  }

  if (command == "show") {
    const std::string text = PrjrunShow(*w);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  int result = 0;
  for (ManPos p = w->GetFirstProjectPos(); p != nullptr;) {
    CManProject* project = w->GetNextProject(p);
    if (!all && !project->IsModified() && project->GetCurrentForm()) continue;
    if (!ManSaveProjectFile(*project, 1)) result = 2;
  }
  if (from_file && (all || w->IsModified() || w->GetChangedWhileLoading())) {
    if (!ManCheckFileWritable(wsp)) {
      ManMessageBox(kManMsgWorkspaceReadOnly, {}, wsp);
      result = 2;
    } else if (!w->WriteFile(wsp)) {
      ManMessageBox(kManMsgCannotSaveWorkspace, {}, wsp);
      result = 2;
    }
  }
  std::fflush(stdout);
  return result;
}
