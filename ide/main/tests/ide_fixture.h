// The IDE's application model started as Hq513s starts it, on modules of
// the tests' own (stand-ins that write every call into a log) registered
// in a profile of the test's own, with a window that records what the
// frame asks of it and message boxes answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/ui/model/answers.h"
#include "ide/main/app/ide_app.h"
#include "ide/main/frame/main_frame.h"

namespace hq_test {

namespace fs = std::filesystem;

// A stand-in module's file.
std::string stand_in(const std::string& name);

class RecordingWindow : public hq::FrameWindow {
 public:
  void set_title(const std::string& text) override { title = text; }
  void panes_changed() override { ++pane_changes; }
  void menu_changed() override { ++menu_changes; }
  bool start_timer(int id, int ms) override {
    timers.push_back({id, ms});
    return timers_available;
  }
  void kill_timer(int id) override { killed.push_back(id); }
  void show_frame(int show) override { shown = show; }
  void close_frame() override { closed = true; }
  void accept_drops() override { drops = true; }
  void bring_to_front() override { ++fronts; }
  bool menu_tracking() const override { return tracking; }
  int child_help(uintptr_t, intptr_t) override { return child_answers_help; }
  void open_help(unsigned context) override { help.push_back(context); }
  std::string bar_state() const override { return bars; }
  bool restore_bar_state(const std::string& state) override {
    restored.push_back(state);
    return true;
  }
  std::vector<hq::TabWindow> tab_windows() const override { return tabs; }
  void restore_window(int i) override { acts.push_back("restore " + std::to_string(i)); }
  void minimise_window(int i) override { acts.push_back("minimise " + std::to_string(i)); }
  void maximise_window(int i) override { acts.push_back("maximise " + std::to_string(i)); }
  void close_window(int i) override { acts.push_back("close " + std::to_string(i)); }
  void close_active_window() override { acts.push_back("close the active one"); }
  void command_line(const std::string& line) override { lines.push_back(line); }
  // The frame's bars by their control ids and the modules' by their
  // handles, all shown at first.
  bool bar_visible(uint32_t id) override { return !hidden_bars.count(id); }
  void show_bar(uint32_t id, bool show) override { show ? (void)hidden_bars.erase(id) : (void)hidden_bars.insert(id); }
  bool handle_visible(void* bar) const override { return !hidden_handles.count(bar); }
  void show_handle(void* bar, bool show) override {
    show ? (void)hidden_handles.erase(bar) : (void)hidden_handles.insert(bar);
  }

  std::string title;
  int pane_changes = 0, menu_changes = 0, fronts = 0;
  struct Timer {
    int id, ms;
  };
  std::vector<Timer> timers;
  std::vector<int> killed;
  bool timers_available = true;
  int shown = 0;
  bool closed = false, drops = false, tracking = false;
  int child_answers_help = 0;
  std::vector<unsigned> help;
  std::string bars;
  std::vector<std::string> restored;
  std::vector<hq::TabWindow> tabs;
  std::vector<std::string> acts, lines;
  std::set<uint32_t> hidden_bars;
  std::set<void*> hidden_handles;
};

class Ide : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // AddinDLL\<key> with its "PathName" (and more values).
  void add_module(const std::string& key, const std::string& path,
                  const std::map<std::string, std::string>& values = {});
  // The stand-in modules of the three slots start-up needs, and more.
  void add_standard_modules();
  // A stand-in's answers.
  void configure(const std::string& name, const std::string& settings);
  // Makes the application object and runs its start-up: its result.
  int start(std::vector<std::string> arguments = {});
  // Runs the posted notices, as the main window's loop does.
  void pump();
  // Closes as the close box does, then exits.
  void close_and_exit();
  void exit_app();

  std::vector<std::string> log() const;
  // The log's lines that begin with the prefix ("common ", ...).
  std::vector<std::string> log_of(const std::string& prefix) const;
  void clear_log();
  std::string write_file(const std::string& name, const std::string& bytes);

  fs::path dir_;
  std::string log_path_;
  std::unique_ptr<ui::TestAnswers> answers_;
  std::vector<std::string> unanswered_;
  std::unique_ptr<hq::CIdeApp> app_;
  RecordingWindow window_;
  bool window_fails_ = false;
  // Another window for the frame (the program's own in the view tests).
  std::function<hq::FrameWindow*(hq::MainFrame&)> make_window_;
  std::string program_dir_;
  std::vector<std::string> configured_;
  bool exited_ = false;
};

}  // namespace hq_test
