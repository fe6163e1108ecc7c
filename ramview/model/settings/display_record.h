// The display of each of the last ten logs, kept in the application
// profile's sections FILE_00 (the last stored) .. FILE_09.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/registry_store.h"
#include "ramview/model/log/log_types.h"

namespace ramview {

inline constexpr int kFileEntries = 10;

struct DisplayRestore {
  std::string path;
  int64_t cursor = 0;
  int64_t start = 0;
  int64_t end = 0;
  double zoom = 1.0;
  int filter = 0;
  uint32_t channel_count = 0;
  std::array<ChannelSetting, kMaxChannels> channels{};
};

// The zoom a stored range stands for: 1 / range made one of 1 ... 1/128
// (the nearest), 1.0 for a range below 1.
double zoom_from_range(int32_t range);
// The range stored for a zoom: the integer part of 1 / zoom.
int32_t range_from_zoom(double zoom);

class DisplayRecords {
 public:
  explicit DisplayRecords(plat::AppProfile& profile) : profile_(profile) {}

  // The entry whose file name is path (without case), or -1.
  int find(const std::string& path) const;
  DisplayRestore load(int entry) const;
  void store(int entry, const DisplayRestore& r);
  // Makes r entry 0, moving entries 0 .. n-1 one place down (n -1 or
  // beyond the last entry: the last entry is dropped); then flushed.
  void push(int n, const DisplayRestore& r);

  plat::AppProfile& profile() { return profile_; }

 private:
  plat::AppProfile& profile_;
};

}  // namespace ramview
