// The progress dialog of long scans and saves: a bar over a range of
// sample numbers (scaled so that both ends fit 32 bits) and a Cancel
// button that the scan polls once per block, pumping the window's
// messages meanwhile.
#pragma once

#include <cstdint>

namespace ramview {

class Progress {
 public:
  virtual ~Progress() = default;
  virtual void open(int title_id) = 0;
  virtual void set_range(int64_t first, int64_t last) = 0;
  virtual void step_to(int64_t done) = 0;
  // Returns the cancel flag and clears it.
  virtual bool poll_cancel() = 0;
  virtual void close() = 0;
};

// The bar's numbers for a range: a divisor that brings the last sample
// below 2^31, and the bar's bounds and position under it.
struct ProgressScale {
  int64_t scale = 1;
  int lower = 0;
  int upper = 0x7FFFFFFF;
  void set_range(int64_t first, int64_t last);
  int position(int64_t done) const;
};

// A progress that shows nothing and is never cancelled.
class NoProgress : public Progress {
 public:
  void open(int) override {}
  void set_range(int64_t, int64_t) override {}
  void step_to(int64_t) override {}
  bool poll_cancel() override { return false; }
  void close() override {}
};

}  // namespace ramview
