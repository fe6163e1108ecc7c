// The IDE as the session tests play it: a tool root whose bin/ holds the
// target modules, the stand-in common and manager modules, a main window
// that records the notices, a status bar that records its panes, and
// message boxes answered from a script.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "debugger/core/tests/stand_in_ide.h"
#include "ide/shared/host_link.h"

namespace fixture {

class RecordingHost : public ide::HostServicesLink {
 public:
  int message_box(const ide::BoxRequest& request) override;
  void set_pane_text(int pane, const std::string& text) override { panes[pane] = text; }
  void command_line(const std::string& line) override { lines.push_back(line); }
  std::optional<std::string> ask_port_input(const std::string&) override {
    if (typed.empty()) return std::nullopt;
    std::string t = typed.front();
    typed.pop_front();
    return t;
  }

  int modal_dialog(const std::string& name) override {
    dialogs.push_back(name);
    return ide::kAnswerOk;
  }
  // The next chooser's path ("" cancels; none left cancels too) and the
  // fields the user leaves in it.
  int choose_file(ide::FileChooserRequest& request) override {
    choosers.push_back(request);
    if (chosen.empty()) return ide::kAnswerCancel;
    request.path = chosen.front();
    chosen.pop_front();
    if (!chosen_fields.empty()) request.fields = chosen_fields;
    return request.path.empty() ? ide::kAnswerCancel : ide::kAnswerOk;
  }
  int dialog(ide::DialogRequest& request) override {
    dialogs.push_back(request.name);
    dialog_requests.push_back(request);
    return on_dialog ? on_dialog(request) : ide::kAnswerOk;
  }
  ide::MenuEntry* main_menu() override { return &menu; }
  void redraw_menu_bar() override { ++menu_redraws; }
  bool create_bar(const ide::BarRequest& request) override {
    bars.push_back(request);
    return std::find(failing_bars.begin(), failing_bars.end(), request.control_id) == failing_bars.end();
  }

  std::vector<ide::BoxRequest> boxes;
  std::vector<ide::FileChooserRequest> choosers;
  std::deque<std::string> chosen;
  std::vector<std::string> chosen_fields;
  std::vector<ide::DialogRequest> dialog_requests;
  std::function<int(ide::DialogRequest&)> on_dialog;
  std::vector<std::string> dialogs;  // the modal dialogs asked for
  ide::MenuEntry menu;               // the main menu bar
  int menu_redraws = 0;
  std::vector<ide::BarRequest> bars;    // the bars asked for
  std::vector<uint32_t> failing_bars;   // control ids the frame cannot create
  std::deque<int> answers;  // the next boxes' answers; OK (or No) when empty
  std::map<int, std::string> panes;
  std::vector<std::string> lines;   // the command window's
  std::deque<std::string> typed;    // the port-input prompt's answers
};

class HostFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Codes of the 0x500 notices the main window handled so far (after a
  // pump).
  std::vector<int> notice_codes();
  // A set-up file in the test's directory.
  std::string write_setup(const std::string& name, const std::string& text);
  std::string read_file(const std::string& path);
  // Every box shown so far as "[help id] text", joined by line ends.
  std::string box_texts() const;

  static std::string root_;   // the tool root of the modules
  static std::string build_;  // the build tree
  std::string dir_;           // this test's files
  StandInIde* ide_ = nullptr;
  RecordingHost host_;
  std::vector<ide::HostNotice> notices_;
  ide::MainWindowSink* window_ = nullptr;
};

}  // namespace fixture
