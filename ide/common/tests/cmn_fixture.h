// What the common module's model tests share: the stand-in manager bound
// as the manager, an editor that records the files it is asked to open,
// and a window system for the bars that records its calls.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ide/common/docking/dock_prj.h"
#include "ide/common/shell/editor_documents.h"

namespace cmn_test {

// The window system as the docking manager sees it, recording its calls.
class FakeViews : public cmn::DockViews {
 public:
  std::map<uint32_t, bool> floating, visible, allowed;
  std::vector<std::string> calls;
  bool output_focused = false;
  bool bar_floating(uint32_t id) const override { return floating.count(id) && floating.at(id); }
  bool bar_visible(uint32_t id) const override { return !visible.count(id) || visible.at(id); }
  void show_bar(uint32_t id, bool show) override { visible[id] = show; }
  void float_bar(uint32_t id, int x, int y) override {
    floating[id] = true;
    allowed[id] = false;
    calls.push_back("float " + std::to_string(x) + "," + std::to_string(y));
  }
  void dock_bar(uint32_t id, cmn::BarSide side) override {
    floating[id] = false;
    allowed[id] = true;
    calls.push_back(side == cmn::BarSide::kLeft ? "dock left" : "dock other");
  }
  void allow_docking(uint32_t id, bool on) override { allowed[id] = on; }
  void recalc_layout() override { calls.push_back("layout"); }
  void* page_parent() override { return nullptr; }
  void* page_with_id(unsigned) override { return nullptr; }
  void* tool_bar(uint32_t) override { return nullptr; }
  std::string find_text() const override { return {}; }
  void set_find_list(const std::vector<std::string>&) override {}
  void set_find_text(const std::string&) override {}
  void focus_find_box() override {}
  bool output_has_focus() const override { return output_focused; }
  void copy_output() override {}
  cmn::FrameRect bar_rect(uint32_t) const override { return {}; }
};

// Binds the stand-in manager (and no debugger) for the test's life.
class StandInManager {
 public:
  StandInManager();
  ~StandInManager();
  // The last file handed to its external editor, "PATH:LINE" (empty for none).
  std::string external_opened() const;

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
