// A host for the manager's tests: it keeps every line and box the manager
// shows and answers the boxes and dialogs from queues. A question without
// a queued answer (a box with more than OK, or a dialog) is counted and
// answered with its least-doing button, so that a test sees it instead of
// hanging on it.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ide/manager/util/host.h"

class RecordingHost : public ManHost {
 public:
  // Installs itself for its lifetime.
  RecordingHost();
  ~RecordingHost() override;

  void output_line(std::string_view line) override;
  void output_color_line(std::string_view line, uint32_t color) override;
  int message_box(const ManBoxRequest& box) override;
  int modal(const ManModalRequest& request) override;
  int language_id() const override { return language; }
  void stop_command() override { ++stops; }
  std::string profile_ini_path() const override { return ini_profile; }
  ManProjectPage* project_page() override { return page; }
  std::string active_document_file() override { return document; }
  std::string debugger_source_file() override { return debugger_source; }
  std::string module_dir() const override { return module_folder.empty() ? ManHost::module_dir() : module_folder; }
  ManRtosConfigurator* rtos_configurator() override { return configurator; }
  int external_editor_in_use() override { return external_editor; }
  void wait_cursor(bool on) override {
    waiting += on ? 1 : -1;
    if (on) ++waits;
  }

  void answer(int button) { box_answers.push_back(button); }
  void answer_modal(std::function<int(const ManModalRequest&)> a) { modal_answers.push_back(std::move(a)); }
  // The texts of the boxes shown, and the ids (codes) they began with.
  std::vector<std::string> box_texts() const;
  // The code ("E4002W") at the front of each box shown.
  std::vector<std::string> box_codes() const;
  void clear();

  int language = kManLanguageEnglish;
  std::string ini_profile;  // the profile in an INI file instead of the registry
  struct Line {
    std::string text;
    bool colored = false;
    uint32_t color = 0;
  };
  std::vector<Line> lines;
  std::vector<ManBoxRequest> boxes;
  std::deque<int> box_answers;
  std::deque<std::function<int(const ManModalRequest&)>> modal_answers;
  int unanswered = 0;
  // The project window and the OS configurator a test stands in with;
  // none by default, as in a console host.
  ManProjectPage* page = nullptr;
  std::string document, debugger_source;
  std::string module_folder;  // the manager module's folder; empty: the program's
  ManRtosConfigurator* configurator = nullptr;
  int stops = 0;
  int external_editor = 0;
  // The wait cursor: the pairs still open, and how many were begun.
  int waiting = 0, waits = 0;

 private:
  ManHost* previous_ = nullptr;
};
