// A grid view as the sequence graph makes one, recording its notices.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "debugger/windows/bases/grid/grid_view.h"

// A small table view that tests can build and question. Creating it makes 3 columns by 4 rows with
// a heading, and most of its notices leave a short line in log for a test to compare. OnEditBegin
// and OnEditNext answer the grid instead: the first refuses column 0, the second picks the next
// cell to edit.
class LevelTableView : public CGridView {
 public:
  int OnCreateGrid() override {
    // The base must create the grid first; if it fails, nothing is sized or styled.
    if (CGridView::OnCreateGrid() != 0) return -1;
    SetGridSize(3, 4);
    SetColumnWidth(kGridHeading, 30);
    for (int c = 0; c < 3; ++c) {
      SetColumnWidth(c, 50);
      SetCellText(note("L%d", c), c, kGridHeading);
    }
    SetColumnCentred(1);
    SetColumnBorder(2);
    SetHighlightOption(1);
    SetSelectionMode(1);
    return 0;
  }
  void OnCellLButton(int column, int row, int down, int, int) override {
    log.push_back(note("L%d,%d %s", column, row, down ? "down" : "up"));
  }
  void OnCellRButton(int column, int row, int down, int, int) override {
    log.push_back(note("R%d,%d %s", column, row, down ? "down" : "up"));
  }
  void OnEditEnd(int column, int row, const std::string& text, int cancelled) override {
    log.push_back(note("end %d,%d %s%s", column, row, text.c_str(), cancelled ? " cancelled" : ""));
  }
  void OnEditNext(int, int, int& next_column, int& next_row) override {
    // The level table moves down a column rather than along the row.
    if (next_column != 0) {
      // A proposed cell (1, 0) becomes (0, 1); a proposal already in column 0 is left alone.
      next_column = 0;
      ++next_row;
    }
  }
  void OnDeleteKey() override { log.push_back("delete"); }
  int OnEditBegin(int column, int) override { return column != 0; }

  std::vector<std::string> log;

 private:
  template <class... A>
  static std::string note(const char* format, A... args) {
    // Longer notes are cut to 127 characters and a closing null.
    char text[128];
    std::snprintf(text, sizeof text, format, args...);
    return text;
  }
};
