// What the control's tests share: a window that records what the control
// asks of it, a sink that records the events, and a control set up as the
// first paint leaves it, with a text and a caret.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/ui/model/answers.h"
#include "ide/editor/control/uxoed_ctrl.h"

namespace uxo_test {

class FakeWindow : public uxo::ControlWindow {
 public:
  void Repaint() override { ++repaints; }
  void ScrollCaret() override {}
  uxo::FontMetrics ApplyFont(const std::string& face, int points, uint8_t charset) override {
    applied.push_back(face + ":" + std::to_string(points));
    charsets.push_back(charset);
    return uxo::FontMetrics{16, 8, 2, 96};
  }
  std::vector<std::string> FixedFaces(uint8_t charset) override {
    charsets.push_back(charset);
    return faces;
  }
  void SetTabStops(int) override {}
  void Relayout() override { ++layouts; }
  void DefaultKey(const uxo::KeyRecord& key) override;
  int32_t ScrollPos(int) override { return scroll_pos; }
  void SetScrollPos(int, int32_t pos) override { scroll_pos = pos; }
  void ScrollRange(int, int32_t& min, int32_t& max) override {
    min = 0;
    max = range_max;
  }
  void SetScrollRange(int, int32_t, int32_t max) override { range_max = max; }
  void ScrollLines(int lines) override { scrolled += lines; }
  std::optional<std::string> ClipboardText() override { return clipboard; }
  void SetClipboardText(const std::string& t) override { clipboard = t; }
  bool HasFocus() override { return true; }
  void ShowContextMenu(const std::vector<uxo::ContextMenuItem>& items, int, int) override { menu = items; }
  void WakePosted() override {}

  uxo::EditorControl* control = nullptr;
  int repaints = 0, layouts = 0, scrolled = 0;
  int32_t scroll_pos = 0, range_max = 0;
  std::vector<std::string> faces{"DejaVu Sans Mono"};
  std::vector<std::string> applied;
  std::vector<int> charsets;  // asked of the faces and the fonts, in order
  std::optional<std::string> clipboard;
  std::vector<uxo::ContextMenuItem> menu;
};

class RecordingSink : public uxo::DUxoEd2Events {
 public:
  void Change() override { events.push_back("Change"); }
  void InsChange(int mode) override { events.push_back("InsChange " + std::to_string(mode)); }
  void CursorPos(int32_t line, int32_t column) override {
    cursor = {line, column};
    ++cursor_reports;
  }
  void GetScrollRange(int32_t min, int32_t max) override {
    events.push_back("GetScrollRange " + std::to_string(min) + " " + std::to_string(max));
  }
  void KeyDown(int16_t& code, int16_t) override {
    if (code == cancel_key) code = 0;
  }
  // Only the events that change the text or the mode, in order.
  std::vector<std::string> events;
  std::pair<int32_t, int32_t> cursor{0, 0};
  int cursor_reports = 0;
  int16_t cancel_key = -1;
};

// A control over a fake window, painted once; messages answered and kept.
class ControlTest : public ::testing::Test {
 protected:
  ControlTest();
  // Text with "|" standing for the caret, or "[" and "]" for a selection.
  void Set(const std::string& marked);
  // The text with the caret or selection marked the same way.
  std::string Marked() const;
  std::vector<int> MessageNumbers() const;

  ui::TestAnswers answers;
  FakeWindow window;
  RecordingSink sink;
  uxo::EditorControl control{&sink, &window};
};

}  // namespace uxo_test
