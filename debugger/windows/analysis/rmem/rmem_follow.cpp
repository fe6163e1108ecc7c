#include "debugger/windows/analysis/rmem/rmem_follow.h"

#include <cstring>

void CRMemRunFollower::Attach(std::shared_ptr<RealtimeDisplayLink> link) {
  Detach();
  if (!link) return;
  link_ = std::move(link);
  link_->Register(this);
  attached_ = true;
}

void CRMemRunFollower::Detach() {
  if (!attached_) return;
  // Waits for a call of the thread in progress; none comes after.
  link_->Unregister(this);
  attached_ = false;
}

bool CRMemRunFollower::following() {
  std::lock_guard<std::mutex> display(link_->lock);
  return following_;
}

int CRMemRunFollower::ReadArea(int area, uint8_t* bytes, uint8_t* valid, uint8_t* changed) {
  if (area < 0 || area >= kRMemAreas) return source_.ReadArea(area, bytes, valid, changed);
  {
    std::lock_guard<std::mutex> display(link_->lock);
    Held& h = held_[area];
    if (following_ && h.read) {
      std::memcpy(bytes, h.bytes, sizeof h.bytes);
      std::memcpy(valid, h.valid, sizeof h.valid);
      std::memcpy(changed, h.changed, sizeof h.changed);
      h.unseen = false;
      return 0;
    }
  }
  // The emulator's own read; after a run it also marks what changed since
  // the panes last showed the area.
  if (source_.ReadArea(area, bytes, valid, changed) != 0) return -1;
  std::lock_guard<std::mutex> display(link_->lock);
  Held& h = held_[area];
  if (!following_) {
    if (h.unseen)
      for (int i = 0; i < kRMemFlagBytes; ++i) changed[i] = static_cast<uint8_t>(changed[i] | h.changed[i]);
    h.unseen = false;
    h.read = false;
  }
  return 0;
}

int CRMemRunFollower::ReadyToFollow() {
  int64_t starts[kRMemAreas];
  if (source_.AreaMap(starts) == 0) return 1;
  source_.ShowMessages();
  return 0;
}

void CRMemRunFollower::PrepareRun() {
  following_ = true;
  for (Held& h : held_) h.read = false;
  read_areas();
}

void CRMemRunFollower::read_areas() {
  for (int area = 0; area < kRMemAreas; ++area) {
    const std::optional<int64_t> start = source_.AreaStart(area);
    if (!start || *start == kRMemNoArea) continue;
    Held& h = held_[area];
    uint8_t bytes[kRMemAreaBytes] = {}, valid[kRMemFlagBytes] = {}, changed[kRMemFlagBytes] = {};
    // An area the emulator does not deliver now keeps what was read last;
    // the thread has no one to show the messages to.
    if (source_.ReadArea(area, bytes, valid, changed) != 0) {
      source_.ClearMessages();
      continue;
    }
    std::memcpy(h.bytes, bytes, sizeof bytes);
    std::memcpy(h.valid, valid, sizeof valid);
    for (int i = 0; i < kRMemFlagBytes; ++i)
      h.changed[i] = static_cast<uint8_t>(h.unseen ? h.changed[i] | changed[i] : changed[i]);
    h.read = h.unseen = true;
  }
}
