// The sequencer window's document: the tree of the emulator's sequencer
// levels, the window's pop-up commands and its updates, closed as soon as
// the emulator's event mode has no sequencer.
#pragma once

#include <cstdint>
#include <functional>

#include "debugger/windows/analysis/sequencer/seq_tree.h"
#include "debugger/windows/bases/kinds/document.h"

inline constexpr int32_t kSequenceKind = 0x100E;
inline constexpr int kCmdSeqSettings = 35606, kCmdSeqDelete = 35602, kCmdSeqControl = 35607,
                     kCmdSeqDelay = 35603, kCmdSeqLatchSet = 35605, kCmdSeqLatchShow = 35604,
                     kCmdSeqEvents = 35600;

class CSeqDoc : public CCmnDoc {
 public:
  // Tests give their own source; the window uses the engine's.
  explicit CSeqDoc(SeqSource* source = nullptr);
  void OnNewDocument(const DebWindowRequest* argument) override;
  int Update(const DebWindowUpdate& update) override;
  int Query(DebWindowQuery& query) override;
  int OnCommand(int id) override;
  bool IsCommandEnabled(int id) const override;

  SeqTree& tree() { return tree_; }
  SeqSource& source() { return *source_; }

  // The body a dialog command runs (the tests' stand-ins for the core's).
  using Body = std::function<int(int id, int32_t level, int32_t event, bool given)>;
  static void SetBodies(Body body);

 private:
  SeqSource* source_;
  SeqTree tree_;
};

void DebRegisterSequenceWindow();
