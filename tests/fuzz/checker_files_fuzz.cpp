// Fuzz target of the checker's files (libFuzzer): the first byte picks
// the reader, the rest is the file: a message file (what it lists, saved
// and read again, must be the same rows, and each row written must read
// back as itself), a checker project opened and closed, a compile-option
// file made into the command line shown, or an IDE project taken in as a
// new checker project when the manager's reader would take it. No question
// is answered but with Cancel.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/model/messages/message_list.h"
#include "checker/cverify/model/project/ide_import.h"
#include "checker/cverify/model/project/project_frame.h"
#include "checker/cverify/model/project/project_session.h"
#include "checker/cverify/model/project/resources.h"
#include "checker/cverify/model/run/compile_run.h"
#include "common/ui/model/answers.h"
#include "ide/manager/store/project_check.h"
#include "platform/registry_store.h"
#include "tests/fuzz/tool_fuzz.h"

namespace {

void put(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The checker as a test makes it: its settings in the fuzz folder.
struct Checker {
  Checker() {
    const std::string here = std::filesystem::current_path().string();
    ::setenv("XDG_CONFIG_HOME", (here + "/cfg").c_str(), 1);
    cverify::project::register_project_resources();
    answers.on_unanswered = [](const std::string&) {};
    store = std::make_unique<plat::RegistryStore>(cverify::kRegistryRoot, here + "/cverify.reg");
    app = std::make_unique<cverify::CheckerApp>(store.get());
    app->m_strInstallDir = here;
    app->step_option_files();
    app->step_target();
    app->step_temp_folder();
    session = std::make_unique<cverify::project::ProjectSession>(*app, frame);
    session->new_project_dialog = [](cverify::project::NewProjectData&) { return false; };
    session->import_ide_project = [this](const std::string& p) {
      cverify::project::ImportContext cx;
      cx.tool_root = app->m_strInstallDir;
      return cverify::project::ImportIdeProject(p, *session, cx);
    };
  }
  ui::TestAnswers answers;
  std::unique_ptr<plat::RegistryStore> store;
  std::unique_ptr<cverify::CheckerApp> app;
  cverify::project::CPrjFrame frame;
  std::unique_ptr<cverify::project::ProjectSession> session;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // Into the fuzz folder first: every file below is made there.
  m513_fuzz::write_input("input", data, size);
  static Checker checker;
  const int pick = data[0] % 4;
  ++data;
  --size;
  const std::string here = std::filesystem::current_path().string() + "/";
  if (pick == 0) {
    put(here + "m.cmg", data, size);
    cverify::messages::MessageList list;
    if (!list.LoadMessageFile(here + "m.cmg")) return 0;
    for (const cverify::messages::MsgRecord& r : list.rows()) {
      const std::string line = cverify::messages::format_message_line(r);
      if (cverify::messages::format_message_line(cverify::messages::parse_message_line(line)) != line) std::abort();
    }
    if (!list.SaveMessageList(here + "s.cmg")) return 0;
    cverify::messages::MessageList again;
    if (!again.LoadMessageFile(here + "s.cmg") || again.rows() != list.rows()) std::abort();
    return 0;
  }
  if (pick == 1) {
    put(here + "p.cpj", data, size);
    if (checker.session->OpenProject(here + "p.cpj")) checker.session->CloseProject();
    return 0;
  }
  if (pick == 2) {
    put(here + "c.opt", data, size);
    cverify::run::CompileSettings s;
    s.option_file = here + "c.opt";
    int error = 0;
    cverify::run::CompileRun::shown_line(s, "a.c", &error);
    return 0;
  }
  std::filesystem::remove_all(here + "ide");
  std::filesystem::create_directories(here + "ide");
  put(here + "ide/i.prj", data, size);
  const bool taken = !ManCheckProjectFile(here + "ide/i.prj");
  checker.session->ImportIdeProjectFile(here + "ide/i.prj");
  // A project the manager refuses makes nothing.
  if (!taken && std::filesystem::exists(here + "ide/CHK")) std::abort();
  if (checker.session->open()) checker.session->CloseProject();
  return 0;
}
