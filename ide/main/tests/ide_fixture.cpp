#include "ide/main/tests/ide_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/registry_store.h"
#include "tests/scratch.h"

namespace hq_test {

std::string stand_in(const std::string& name) { return std::string(M513_STAND_INS) + "/" + name + ".so"; }

void Ide::SetUp() {
  dir_ = m513_test::unique_dir("hq513s_");
  setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
  unsetenv("LUMLANG");
  log_path_ = (dir_ / "calls.log").string();
  setenv("M513_STAND_IN_LOG", log_path_.c_str(), 1);
  program_dir_ = (dir_ / "bin").string();
  fs::create_directories(program_dir_);
  answers_ = std::make_unique<ui::TestAnswers>();
  answers_->on_unanswered = [this](const std::string& what) { unanswered_.push_back(what); };
}

// The app goes before the answers, because closing down may still open a dialog that needs one;
// the directory goes last. A test that has already exited the app is not exited twice.
void Ide::TearDown() {
  if (app_ && !exited_) exit_app();
  app_.reset();
  answers_.reset();
  for (const std::string& name : configured_) unsetenv(name.c_str());
  unsetenv("M513_STAND_IN_LOG");
  unsetenv("XDG_CONFIG_HOME");
  fs::remove_all(dir_);
}

// With an empty path only the extra values are written, and no module path is registered.
void Ide::add_module(const std::string& key, const std::string& path, const std::map<std::string, std::string>& values) {
  plat::RegistryStore store(hq::kProfileKey);
  if (!path.empty()) store.set_string(std::string(hq::kAddinKey) + "\\" + key, "PathName", path);
  for (const auto& [name, value] : values) store.set_string(std::string(hq::kAddinKey) + "\\" + key, name, value);
  ASSERT_TRUE(store.flush());
}

void Ide::add_standard_modules() {
  add_module("Common", stand_in("hq_common"));
  add_module("Manager", stand_in("hq_manager"));
  add_module("Debugger", stand_in("hq_debugger"));
}

// The name is upper-cased, so "common" sets M513_STAND_IN_COMMON. A second call replaces the
// earlier settings whole.
void Ide::configure(const std::string& name, const std::string& settings) {
  std::string var = "M513_STAND_IN_" + name;
  for (char& c : var)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  setenv(var.c_str(), settings.c_str(), 1);
  configured_.push_back(var);
}

int Ide::start(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "Hq513s");
  hq::IdeStartup s;
  s.argv = std::move(arguments);
  s.program_dir = program_dir_;
  // A test's own factory comes first; window_fails_ plays a window that cannot be created. The
  // default window belongs to the fixture, not to the app.
  s.make_window = [this](hq::MainFrame& frame) -> hq::FrameWindow* {
    if (make_window_) return make_window_(frame);
    return window_fails_ ? nullptr : &window_;
  };
  app_ = std::make_unique<hq::CIdeApp>(std::move(s));
  exited_ = false;
  return app_->InitInstance();
}

// Runs until the queue is empty, but at most 100 rounds, so notices that keep posting new ones
// cannot hang a test.
void Ide::pump() {
  if (app_ && app_->frame())
    for (int i = 0; i < 100 && app_->frame()->sink().pump() != 0; ++i) {
    }
}

void Ide::close_and_exit() {
  app_->frame()->CloseIde();
  exit_app();
}

void Ide::exit_app() {
  exited_ = true;
  app_->ExitInstance();
}

std::vector<std::string> Ide::log() const {
  std::vector<std::string> lines;
  std::ifstream in(log_path_);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Matches the start of a line, so a name without its arguments finds calls with any arguments.
std::vector<std::string> Ide::log_of(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& l : log())
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

void Ide::clear_log() { std::ofstream(log_path_, std::ios::trunc); }

// The temporary stream closes at the end of its statement, so the file is complete before the path
// is returned.
std::string Ide::write_file(const std::string& name, const std::string& bytes) {
  const std::string path = (dir_ / name).string();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

}  // namespace hq_test
