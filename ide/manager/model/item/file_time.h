// A file's whole modification time, seconds and nanoseconds: a source
// saved again within the second its object was made is still newer.
#pragma once

#include <cstdint>
#include <string>

struct ManFileTime {
  int64_t seconds = 0;
  int32_t nanoseconds = 0;

  bool IsZero() const { return seconds == 0 && nanoseconds == 0; }
  friend bool operator==(const ManFileTime&, const ManFileTime&) = default;
  friend auto operator<=>(const ManFileTime&, const ManFileTime&) = default;
};

// The modification time of path; zero when its status cannot be read.
ManFileTime ManReadFileTime(const std::string& path);
// Seconds since the epoch, as the tool-option stamps keep them.
int64_t ManNowSeconds();
