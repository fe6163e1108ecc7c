// The sequencer graph window's document: the graph of the adapter
// emulator's sequencer events, its pop-up commands on the current cell,
// the edits of its level cells and the transition dialogs they open.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "debugger/windows/analysis/sequencer/seq_graph.h"
#include "debugger/windows/bases/kinds/document.h"

inline constexpr int32_t kSequenceGraphKind = 0x1015;
inline constexpr int kCmdGraphSettings = 34080, kCmdGraphEnable = 34096, kCmdGraphDisable = 34097,
                     kCmdGraphDelete = 34098, kCmdGraphDeleteAll = 34099, kCmdGraphJump = 34100,
                     kCmdGraphRestart = 34101, kCmdGraphEventList = 34103;

class CSeqGDoc : public CCmnDoc {
 public:
  explicit CSeqGDoc(SeqSource* source = nullptr);
  void OnNewDocument(const DebWindowRequest* argument) override;
  int Update(const DebWindowUpdate& update) override;
  int Query(DebWindowQuery& query) override;
  int OnCommand(int id) override;
  bool IsCommandEnabled(int id) const override;
  bool IsCommandChecked(int id) const override;

  SeqGraph& graph() { return graph_; }
  void SetCurrent(int column, int row) {
    column_ = column;
    row_ = row;
  }
  int current_column() const { return column_; }
  int current_row() const { return row_; }

  // The view's in-place edit of a level cell: whether it may start, and
  // its end (the from-level dialog asked when the address is good).
  bool StartEdit(int column, int row);
  void FinishEdit(int column, int row, const std::string& text);
  void DeleteKey(int row);
  // The edit ended elsewhere: the next click shows the emulator again.
  void EditLeft() { refresh_pending_ = true; }
  void Clicked();

  // The dialogs the window opens (the tests answer them): the transition
  // dialog and the from-level dialog, true for OK.
  struct DialogAsk {
    bool from_level = false;  // else the whole transition
    bool data = false;
    int32_t number = 0, to_level = 0;
    uint32_t address = 0;
  };
  using DialogRunner = std::function<bool(const DialogAsk&)>;
  static void SetDialogRunner(DialogRunner runner);

 private:
  void refresh();
  SeqSource* source_;
  SeqGraph graph_;
  int column_ = -1, row_ = -1;
  bool refresh_pending_ = false;
};

void DebRegisterSequenceGraphWindow();
