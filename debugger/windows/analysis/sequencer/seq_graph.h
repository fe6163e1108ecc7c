// The sequencer graph of the adapter emulators: a column per sequencer
// level (START, LEVEL 1.., END) with the transition columns between them,
// a row per code and data event, and for each sequencer event the level
// it goes to, the arrows of its transition and the colours of its trace
// action, of a disabled event's span and of the current level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "debugger/windows/analysis/sequencer/seq_source.h"

inline constexpr uint32_t kGraphWhite = 0xFFFFFF, kGraphBlue = 0xFF6464, kGraphRed = 0x6464FF,
                          kGraphGrey = 0x969696, kGraphYellow = 0x00FFFF, kGraphYellowGrey = 0x009B9B,
                          kGraphYellowRed = 0x009BFF, kGraphYellowBlue = 0xC88C8C;

// A row's state: 0 a sequencer event, 3 not one while others exist, 4 no
// sequencer event anywhere; else the engine's answer reading it.
inline constexpr int kRowSequencer = 0, kRowOther = 3, kRowNone = 4;

struct GraphCell {
  std::string text;
  uint32_t colour = kGraphWhite;
};

inline constexpr uint32_t kErrTooFewParameters = 5;
inline constexpr uint32_t kAskOutsideThreeLevels = 9400;

class SeqGraph {
 public:
  explicit SeqGraph(SeqSource& source) : source_(source) {}

  // The layout from the sequencer's level count and the event tables.
  void Layout();
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  int levels() const { return levels_; }
  std::string ColumnHeading(int column) const;
  std::string RowHeading(int row) const;
  const GraphCell& Cell(int column, int row) const { return cells_[static_cast<size_t>(row * columns_ + column)]; }
  void SetCellText(int column, int row, const std::string& text) { cell(column, row).text = text; }

  // The row's event: data or code, its number.
  bool IsDataRow(int row) const { return row >= events_; }
  int32_t EventOf(int row) const { return IsDataRow(row) ? row - events_ + 1 : row + 1; }
  int RowState(int row);
  // Whether the row holds a plain (not a sequencer) event.
  bool PlainRow(int row) const { return row >= 0 && static_cast<size_t>(row) < plain_.size() && plain_[row]; }
  void Refresh();

  // Editing a level cell: whether a character may start it, whether the
  // edit may begin (asks when the sequence came from the three-level
  // dialog), and the end of it. Commit answers whether the from-level
  // dialog is wanted, with the address to give it.
  bool CanStartEdit(int column, int row) const;
  bool BeginEdit(int row);
  bool CommitEdit(int column, int row, const std::string& text, uint32_t& address);
  // The Delete key on a row.
  void DeleteKey(int row);
  // Whether a sequencer event's transition dialog may open on the cell.
  bool TransitionDialogAllowed();

  // The pop-up menu's state of the current cell's row.
  bool SettingsEnabled(int row);
  bool StateMenuEnabled(int row);
  bool EnabledChecked(int row, bool enabled);
  bool DeleteEnabled(int row);
  bool DeleteAllEnabled(int row);
  bool JumpEnabled(int row);
  bool RestartEnabled();
  void SetEnabled(int row, bool on);
  void Delete(int row);
  void DeleteAll();
  void Restart();

  std::vector<std::string> Dump() const;

 private:
  GraphCell& cell(int column, int row) { return cells_[static_cast<size_t>(row * columns_ + column)]; }
  bool any_sequencer_event(bool data_first);
  // The row's state when whether any sequencer event exists is known.
  int row_state(int row, const bool* any);
  void write_transition(int row, const evt_record& e);

  SeqSource& source_;
  int levels_ = 0, events_ = 0, columns_ = 0, rows_ = 0;
  std::vector<GraphCell> cells_;
  std::vector<bool> plain_;
};
