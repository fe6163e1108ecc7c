#include "tools/dbgwin/session.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "debugger/core/module/module_exports.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/target/mcu_setup.h"
#include "tools/dbgrun/run_state.h"
#include "debugger/core/messages/message_table.h"
#include "tools/dbgrun/work_setup.h"
#include "tools/dbgwin/ide_stand_ins.h"

namespace dbgwin {
namespace {

inline constexpr char kSeries[] = "513";
inline constexpr uint16_t kJapanese = 17, kEnglish = 9;
// The main window's panes, left to right.
inline constexpr int kPaneFirst = 0, kPaneKind = 1, kPaneSecond = 2, kPaneStatus = 3, kPanePointer = 5;

inline constexpr char kFirstLayer[] = "Layer0=";

std::string& session_setup() {
  static std::string path;
  return path;
}

std::unique_ptr<dbgrun::WorkSetup>& work_setup() {
  static std::unique_ptr<dbgrun::WorkSetup> w;
  return w;
}

std::string current_dir() {
  char dir[4096] = "";
  return ::getcwd(dir, sizeof dir) ? std::string(dir) + "/" : std::string();
}

// The kept set-up file starts as a copy of the work file; later runs read
// it as the last session left it.
bool kept_setup(const std::string& kept, const std::string& work, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists(kept, ec)) return true;
  fs::copy_file(work, kept, ec);
  if (ec) error = "cannot write " + kept;
  return !ec;
}

}  // namespace

bool open_session(const Options& options, std::string& error) {
  work_setup() = std::make_unique<dbgrun::WorkSetup>();
  // dbgwin opens an emulator or monitor module over USB, as it always has.
  if (!work_setup()->make(options.target, dbgrun::kLinkUsb, error)) return false;
  std::string setup = work_setup()->path();
  if (!options.setup.empty()) {
    if (!kept_setup(options.setup, setup, error)) return false;
    setup = std::filesystem::absolute(options.setup).string();
  }
  session_setup() = setup;
  // Without --mcu the project's chip is the one its set-up file names.
  set_project(setup, current_dir(), options.mcu.empty() ? dbgrun::setup_mcu_name(setup) : options.mcu);
  InitDLL(ide_module_handle(), kSeries, debugger_language() == MessageLanguage::kEnglish ? kEnglish : kJapanese);
  if (CDebCore* core = DebGetCore(); core && !work_setup()->module_dir().empty())
    core->SetModuleDirectory(work_setup()->module_dir());
  ReadyForInitInstance();
  // The status bar's panes by the host's numbers: the debug kind, the
  // run's status text and the program counter (no power-on pane: no
  // target of this program switches power).
  SetStatusbar(nullptr, kPaneFirst, kPaneFirst, kPaneKind, kPaneSecond, kPaneStatus, kPanePointer);
  // The chip the command line names is the one the target selects before
  // it opens, as a project's chip would be.
  if (CDebCore* core = DebGetCore(); core && options.chip) core->SetHostChipType(chip_type_of_code(*options.chip));
  if (UxDebRunDbgStart(0) != 0) {
    error = "the session cannot open";
    end_session();
    return false;
  }
  return true;
}

bool setup_kept_windows() {
  std::ifstream in(session_setup());
  for (std::string line; std::getline(in, line);)
    if (line.rfind(kFirstLayer, 0) == 0 && line.size() > std::strlen(kFirstLayer) && line.back() != '=') return true;
  return false;
}

void end_session() {
  if (UxDebCheckDebug()) UxDebRunDbgEnd();
  ExitDLL();
  work_setup().reset();
}

}  // namespace dbgwin
