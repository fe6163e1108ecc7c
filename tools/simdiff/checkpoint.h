// The whole comparison as it stands, both targets with it, kept so that a
// run of steps the fast comparison finds wrong can be run again from
// where it started with every step compared exactly. No target can save
// all it holds (the prefixes a step leaves in force among it), so the
// process itself is kept: fork() makes a copy that waits on a pipe until
// the original either goes on (the copy leaves) or hands the run over
// (the copy runs it again and goes on to the end; the original leaves
// with its exit code, having printed nothing).
#pragma once

#include <sys/types.h>

namespace simdiff {

class Checkpoint {
 public:
  enum class Role : unsigned char {
    kNone,    // no copy could be made: compare this run exactly
    kKept,    // the original, with its copy waiting
    kReplay,  // the copy, told to run the steps again
  };

  Checkpoint() = default;
  Checkpoint(const Checkpoint&) = delete;
  Checkpoint& operator=(const Checkpoint&) = delete;
  ~Checkpoint() { drop(); }

  // Keeps the state; returns in the original at once, in the copy only
  // when it is to run the steps again.
  Role take();
  // The run was good: the copy leaves.
  void drop();
  // The run was found wrong: the copy runs it again; the original waits
  // for it and leaves with its exit code.
  [[noreturn]] void hand_over();

 private:
  pid_t copy_ = -1;
  int pipe_ = -1;
};

}  // namespace simdiff
