// The terminal window's document: an output-only console of the session.
// Each character or number another module sends becomes the pending text
// that the grid appends at once; the grid is one screen in size, so the
// window keeps the last screenful of output only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "debugger/windows/bases/grid/text_grid.h"
#include "debugger/windows/bases/kinds/document.h"

inline constexpr int32_t kTerminalKind = 0x100D;
// The requests of the exported terminal functions: a character in the
// value; a number in the value with its format in the mode (0 byte,
// 1 word, 2 double word).
inline constexpr int32_t kTerminalCharacter = 4, kTerminalValue = 5;

class CTermDoc : public CCmnDoc {
 public:
  CTermDoc();
  // The grid, sized one screen plus a column and a line; false when it
  // cannot be allocated.
  bool OnCreateViews() override;
  int Control(DebWindowRequest& request) override;
  // Command 7 (colours changed) takes the kind's colours again.
  int Command(int32_t code, int32_t value, const char* text) override;
  int Query(DebWindowQuery& query) override;

  CCmnView& grid() { return *grid_; }
  // The view keeps the grid it paints for as long as it lives.
  std::shared_ptr<CCmnView> shared_grid() const { return grid_; }
  // The screen's size in characters of the window's font; the desktop
  // program sets it from the window's screen.
  using ScreenCells = std::function<std::pair<int, int>()>;
  static void SetScreenCells(ScreenCells cells);

 private:
  void show_pending();
  void load_colours();
  std::shared_ptr<CCmnView> grid_;
  std::string pending_;
  bool after_return_ = false;
  int return_column_ = 0;
};

// The text a character shows as: line feed, carriage return and tab as
// they are, other bytes outside 0x20..0x7E as ".".
std::string DebTerminalCharacter(int32_t character);
// A number cut to 8, 16 or 32 bits by the format (another format keeps
// the value's own width) in the engine's radix, with its radix mark.
std::string DebTerminalValue(int32_t format, uint32_t value);
