// The core's target-information block: what the session keeps of the
// target beside the set-up file, for the windows and commands that ask.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

// The performance window's display settings, shared by the window, its
// document and the display settings dialog; read and written whole. The
// environment's Window section loads them and saves what they hold then.
class DebPfmSettings {
 public:
  void GetAll(int* display_type, int* range_mode, int* section, double* lower, double* width) const {
    *display_type = display_type_;
    *range_mode = range_mode_;
    *section = section_;
    *lower = lower_;
    *width = width_;
  }
  void SetAll(int display_type, int range_mode, int section, double lower, double width) {
    display_type_ = display_type;
    range_mode_ = range_mode;
    section_ = section;
    lower_ = lower;
    width_ = width;
  }

 private:
  int32_t display_type_ = 1;  // 0 count, 1 time
  int32_t range_mode_ = 1;    // 1 automatic, 0 the lower bound and width below
  int32_t section_ = 0;
  double lower_ = 0, width_ = 0;
};

struct DebTargetInfo {
  deb_addr coverage_address{};   // where the coverage window showed, as it closed
  deb_addr coverage_address2{};  // its second pane's, when it was split
  // Not 0 while the target monitors memory itself (the emulator's
  // real-time monitoring): the memory and object windows then neither
  // follow the monitoring tick nor offer their own monitoring.
  int32_t monitoring_blocked = 0;
  // The target's external-interrupt entries, as the session opened.
  int32_t ext_int_count = 0;
  int32_t GetExtIntCount() const { return ext_int_count; }
  DebPfmSettings performance;
};
