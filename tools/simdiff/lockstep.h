// The comparison in lock-step: both sides step one architectural
// instruction, then their registers and RAM are compared; a difference
// the registry explains is taken over from the first side into the
// second, the first that it does not explain is reported with the last
// instructions of both sides.
//
// Reading all RAM of both sides after every step costs some fifty times
// the step itself, so a long run compares fast: after a step the
// registers, and the bytes a step is known to write without them (the
// pushes below either stack pointer, the register bank at 0x180 behind
// CMR, and after a fault the bytes where it stopped and the register
// banks); all of RAM before and after a step that may write anywhere (a
// string instruction, one that a known difference of memory matches) and
// after one that differs in a register beyond what every step may differ
// in without a fault; and all of RAM when the caller asks (memory_equal,
// at the end of each run of steps). A difference that only a later step
// or that check shows was made unseen: the caller runs the steps again
// from where they started with every step compared exactly
// (checkpoint.h), which finds the instruction that made it. (A byte made
// different unseen that a later fault's bytes happen to cover is taken
// for the fault's, which its entry explains.)
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "tools/simdiff/known_differences.h"
#include "tools/simdiff/side.h"

namespace simdiff {

enum class Outcome : uint8_t { kAgree, kDiffer, kCannotRun };

struct Difference {
  bool is_field = true;
  Field field = kA;
  uint32_t address = 0;  // memory
  uint32_t first = 0, second = 0;
};

class Lockstep {
 public:
  Lockstep(Side& first, Side& second, const std::vector<Area>& ram, const std::vector<KnownDifference>& registry);

  // Every step compared with all of RAM (the default), or fast.
  void set_exact(bool exact) { exact_ = exact; }
  bool exact() const { return exact_; }

  // The bytes of the I/O page (0x00-0xFF) outside the compared RAM that
  // a side can read: they are looked at after every step that faulted
  // (only there can one side write a byte the other cannot hold) and by
  // memory_equal.
  void watch_outside();

  // The state both sides start from: every compared register.
  bool set_registers(const Registers& r);
  // Compares the state as it is (before any step); kDiffer with the
  // report when it differs unexplained.
  Outcome compare_now(std::string& report);
  // Whether all of RAM is the same on both sides (the fast comparison's
  // check at the end of a run of steps); what the outside bytes written
  // on one side left is put right first.
  bool memory_equal();
  // Runs steps until the count is reached or an unexplained difference
  // shows. A step that faults on both sides, or on the first side alone,
  // ends the run (resume, if set, is where both go on instead).
  Outcome run(uint64_t count, std::string& report);

  // Where both sides go on after a step that faulted; 0: end.
  void set_resume(uint32_t (*resume)(void*), void* context) {
    resume_ = resume;
    resume_context_ = context;
  }
  uint64_t steps() const { return steps_; }
  // Steps that faulted on both sides, and on the first side alone.
  uint64_t faults() const { return faults_; }
  uint64_t one_sided_faults() const { return one_sided_faults_; }
  // The hashes of the RAM of a side, after the last exact comparison.
  const std::vector<uint64_t>& hashes(int side) const { return hashes_[side]; }

 private:
  enum class Check : uint8_t { kSame, kExplained, kUnexplained };
  // An instruction as the registry's entries match it.
  struct Subject {
    const Ran* insn;
    size_t prefixes;  // of the chain it starts with
    size_t skip;      // to the instruction the chain prefixes
  };
  struct Window {
    uint32_t start, length;
  };
  static Subject subject_of(const Ran& insn);
  bool matches(const KnownDifference& k, const Subject& s) const;
  bool matches_in_chain(const KnownDifference& k, const Ran& insn) const;
  void candidates_of(const std::vector<const KnownDifference*>& entries, const Ran& insn, const Registers& before,
                     StepEnd first_end, StepEnd second_end, bool ended, std::vector<const KnownDifference*>& candidates);
  bool may_write_anywhere(const Ran& insn, const Registers& before);
  Check check(const Ran& insn, const Registers& before, StepEnd first_end, StepEnd second_end, bool writes_anywhere,
              std::vector<Difference>& diffs);
  bool all_of_ram(bool writes_anywhere, const std::vector<Difference>& field_diffs, bool faulted) const;
  void hash_ram(int side, std::vector<uint64_t>& out);
  void ram_differences(std::vector<Difference>& out);
  void memory_differences(size_t area, std::vector<Difference>& out);
  void window_differences(const Ran& insn, const Registers& before, bool faulted, std::vector<Difference>& out);
  void compare_window(const Window& w, std::vector<Difference>& out);
  bool put_outside_right();
  std::string describe(const Ran& insn, const std::vector<Difference>& diffs, StepEnd a, StepEnd b);
  const KnownDifference* both_fault_entry(const Ran& insn) const;
  void excuse_stop(const Ran& insn, StepEnd& end, int side);
  bool is_undefined(const Ran& insn, size_t skip);
  bool runs_past_the_end(const Ran& insn, size_t skip);
  void remember(int side, const std::vector<Ran>& ran);
  bool align(const std::vector<Difference>& diffs);
  bool go_on_after_fault(std::string& report);

  Side* sides_[2];
  std::vector<Area> ram_;
  const std::vector<KnownDifference>& registry_;
  std::vector<const KnownDifference*> applying_;  // the entries for these two sides
  std::vector<const KnownDifference*> every_step_;  // ... that allow their differences at every step
  std::vector<const KnownDifference*> of_memory_;   // ... the others that let memory differ
  bool exact_ = true;
  std::deque<Ran> history_[2];
  std::vector<uint64_t> hashes_[2];
  std::vector<uint8_t> buffer_[2];
  // The outside bytes in runs of the same readability: where, whether
  // each side reads them, and what they held when last put right.
  struct Outside {
    uint32_t start;
    bool readable[2];
    std::vector<uint8_t> held[2];
  };
  std::vector<Outside> outside_;
  // The instruction of the last step, when it faulted on both sides (the
  // registry's after: entries match it at the step after).
  Ran faulted_{};
  bool after_fault_ = false;
  // Whether the first two bytes of an instruction make an undefined code.
  enum : uint8_t { kNotAsked, kDefined, kUndefined };
  std::vector<uint8_t> undefined_ = std::vector<uint8_t>(1 << 16, kNotAsked);
  uint64_t steps_ = 0;
  uint64_t faults_ = 0;
  uint64_t one_sided_faults_ = 0;
  uint32_t (*resume_)(void*) = nullptr;
  void* resume_context_ = nullptr;
};

}  // namespace simdiff
