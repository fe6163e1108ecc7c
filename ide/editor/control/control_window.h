// What the control asks of the window it draws in. The control is a model
// without a toolkit; its view implements this. A control made without a
// parent has no window: the members that need one do nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ide/editor/control/keys.h"

namespace uxo {

// Metrics of the font in effect, in pixels, and the screen's vertical
// resolution; the view measures them, the control lays out by them.
struct FontMetrics {
  int height = 0;
  int average_width = 0;
  int internal_leading = 0;
  int dpi_y = 96;
};

// The items of the control's own context menu, with their states.
struct ContextMenuItem {
  int command = 0;  // 0 for a separator
  bool enabled = false;
};

class ControlWindow {
 public:
  virtual ~ControlWindow() = default;
  // Draws the control again (the overlays over the text).
  virtual void Repaint() = 0;
  // The caret into view.
  virtual void ScrollCaret() = 0;
  // Makes the font of face (the fixed font for "FixedSys") at points for
  // a font character set (0 ANSI, 128 Shift JIS, 129 Hangul, 134 GB2312,
  // 136 Big5) and answers its metrics.
  virtual FontMetrics ApplyFont(const std::string& face, int points, uint8_t charset) = 0;
  // The fixed-pitch faces the system has for that character set.
  virtual std::vector<std::string> FixedFaces(uint8_t charset) = 0;
  virtual void SetTabStops(int characters) = 0;
  // The text area is laid out again.
  virtual void Relayout() = 0;
  // The base's own processing of a key the control passes on
  // (navigation); the control reads the selection back afterwards.
  virtual void DefaultKey(const KeyRecord& key) = 0;
  // Bar 0 horizontal, 1 vertical.
  virtual int32_t ScrollPos(int bar) = 0;
  virtual void SetScrollPos(int bar, int32_t pos) = 0;
  virtual void ScrollRange(int bar, int32_t& min, int32_t& max) = 0;
  virtual void SetScrollRange(int bar, int32_t min, int32_t max) = 0;
  // Scrolls the text by lines (negative up); false when it cannot move.
  virtual void ScrollLines(int lines) = 0;
  // The clipboard's text in code page 932, or none.
  virtual std::optional<std::string> ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& cp932) = 0;
  virtual bool HasFocus() = 0;
  virtual void ShowContextMenu(const std::vector<ContextMenuItem>& items, int x, int y) = 0;
  // Asks for RunPosted soon, after the current event.
  virtual void WakePosted() = 0;
};

}  // namespace uxo
