// The stage timer: with the timer switch on (letter T) each stage writes
// a start line and an end line with its processor time on standard error.
#pragma once

namespace cc {

struct CcRun;

void mp_timer_start(CcRun& run, const char* label);
void mp_timer_end(CcRun& run);

// A timed stage that ends on every way out.
class MpTimed {
 public:
  MpTimed(CcRun& run, const char* label) : run_(run) { mp_timer_start(run, label); }
  ~MpTimed() { mp_timer_end(run_); }
  MpTimed(const MpTimed&) = delete;
  MpTimed& operator=(const MpTimed&) = delete;

 private:
  CcRun& run_;
};

}  // namespace cc
