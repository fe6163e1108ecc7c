// The real-time memory window's side of a run: the source its panes read
// through. Outside a followed go it passes every read to the emulator.
// During one the execution thread has it read both areas (at the go's
// start, at the thread's pace while the target runs and, after a run the
// thread did not poll, once more), holding the display lock; the panes
// then show what the thread read, under the same lock. A change the
// thread saw stays marked until a pane has shown it, and the first read
// of an area after the run marks it too.
#pragma once

#include <memory>
#include <optional>

#include "debugger/core/exec/realtime_display.h"
#include "debugger/windows/analysis/rmem/rmem_source.h"

class CRMemRunFollower : public RMemSource, public DebRealtimeMemIf {
 public:
  explicit CRMemRunFollower(RMemSource& source) : source_(source) {}
  ~CRMemRunFollower() override { Detach(); }
  CRMemRunFollower(const CRMemRunFollower&) = delete;
  CRMemRunFollower& operator=(const CRMemRunFollower&) = delete;

  // Registers with the runs of the link (its display lock from then on).
  void Attach(std::shared_ptr<RealtimeDisplayLink> link);
  void Detach();
  bool following();

  // RMemSource: the emulator's, but for the area reads.
  std::optional<int64_t> AreaStart(int area) override { return source_.AreaStart(area); }
  int AreaMap(int64_t starts[kRMemAreas]) override { return source_.AreaMap(starts); }
  int ReadArea(int area, uint8_t* bytes, uint8_t* valid, uint8_t* changed) override;
  int32_t BusStatus() override { return source_.BusStatus(); }
  bool BigEndian() override { return source_.BigEndian(); }
  bool BitsLowFirst() override { return source_.BitsLowFirst(); }
  bool CommandEnabled(int id) override { return source_.CommandEnabled(id); }
  bool Busy() override { return source_.Busy(); }
  std::optional<uint32_t> ResolveDrop(const std::string& text) override { return source_.ResolveDrop(text); }
  void ShowMessages() override { source_.ShowMessages(); }
  void ClearMessages() override { source_.ClearMessages(); }
  void RefreshAll() override { source_.RefreshAll(); }
  std::optional<std::pair<std::string, uint32_t>> LineOf(uint32_t address) override {
    return source_.LineOf(address);
  }
  std::optional<uint32_t> LineAddress(int32_t line) override { return source_.LineAddress(line); }
  uint32_t Colour(int index) override { return source_.Colour(index); }

  // DebRealtimeMemIf. Readiness: the area map can be read. The others are
  // called holding the display lock.
  int ReadyToFollow() override;
  void PrepareRun() override;
  void UpdateDuringRun() override { read_areas(); }
  void AfterRun() override { read_areas(); }
  void RunEnded() override { following_ = false; }

 private:
  struct Held {
    bool read = false;    // the thread read the area in this run
    bool unseen = false;  // changes no pane has shown yet
    uint8_t bytes[kRMemAreaBytes] = {};
    uint8_t valid[kRMemFlagBytes] = {}, changed[kRMemFlagBytes] = {};
  };
  void read_areas();

  RMemSource& source_;
  std::shared_ptr<RealtimeDisplayLink> link_ = std::make_shared<RealtimeDisplayLink>();
  bool attached_ = false;
  // Under the display lock.
  bool following_ = false;
  Held held_[kRMemAreas];
};
