// What the common module's model tests share: the stand-in manager bound
// as the manager, an editor that records the files it is asked to open.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ide/common/shell/editor_documents.h"

namespace cmn_test {

// Binds the stand-in manager (and no debugger) for the test's life.
class StandInManager {
 public:
  StandInManager();
  ~StandInManager();

 private:
  void* module_ = nullptr;
};

struct RecordingEditor : cmn::EditorDocuments {
  RecordingEditor() { cmn::register_editor_documents(this); }
  ~RecordingEditor() override { cmn::register_editor_documents(nullptr); }
  int open_file_line(const std::string& path, int line) override {
    opened.emplace_back(path, line);
    return 1;
  }
  void close_all() override { ++closed; }
  void mark_error_active(int line) override { marks.emplace_back("", line); }
  void mark_error_in(const std::string& path, int line) override { marks.emplace_back(path, line); }
  bool ask_save_all() override { return save_answer; }
  bool find_in_files_running() const override { return false; }

  std::vector<std::pair<std::string, int>> opened, marks;
  int closed = 0;
  bool save_answer = true;
};

}  // namespace cmn_test
