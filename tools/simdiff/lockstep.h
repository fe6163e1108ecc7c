// The comparison in lock-step: both sides step one architectural
// instruction, then their registers and the hashes of every mapped RAM
// area are compared; a difference the registry explains is taken over
// from the first side into the second, the first that it does not
// explain is reported with the last instructions of both sides.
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
  Lockstep(Side& first, Side& second, const std::vector<Area>& ram, const std::vector<KnownDifference>& registry)
      : sides_{&first, &second}, ram_(ram), registry_(registry) {}

  // The state both sides start from: every compared register.
  bool set_registers(const Registers& r);
  // Compares the state as it is (before any step); kDiffer with the
  // report when it differs unexplained.
  Outcome compare_now(std::string& report);
  // Runs steps until either count is reached or an unexplained
  // difference shows; a step on which both sides fault at the same place
  // ends the run (resume, if set, is where both go on instead).
  Outcome run(uint64_t count, std::string& report);

  // Where both sides go on after a step that faulted on both; 0: end.
  void set_resume(uint32_t (*resume)(void*), void* context) {
    resume_ = resume;
    resume_context_ = context;
  }
  uint64_t steps() const { return steps_; }
  uint64_t faults() const { return faults_; }
  // The hashes of the RAM of a side, after the last comparison.
  const std::vector<uint64_t>& hashes(int side) const { return hashes_[side]; }
  bool sync_memory_from_first();

 private:
  enum class Check : uint8_t { kSame, kExplained, kUnexplained };
  Check check(const Ran& insn, StepEnd first_end, StepEnd second_end, std::vector<Difference>& diffs,
              std::string& used);
  void hash_ram(int side, std::vector<uint64_t>& out);
  void memory_differences(size_t area, std::vector<Difference>& out);
  std::string describe(const Ran& insn, const std::vector<Difference>& diffs, StepEnd a, StepEnd b);
  const KnownDifference* both_fault_entry(const Ran& insn) const;
  void excuse_stop(const Ran& insn, StepEnd& end, int side);
  bool is_undefined(const Ran& insn, size_t skip);
  void remember(int side, const std::vector<Ran>& ran);
  bool align(const std::vector<Difference>& diffs);
  static bool set_one_side(Side& s, const Registers& r);

  Side* sides_[2];
  Registers before_[2];
  std::vector<Area> ram_;
  const std::vector<KnownDifference>& registry_;
  std::deque<Ran> history_[2];
  std::vector<uint64_t> hashes_[2];
  std::vector<uint8_t> buffer_[2];
  uint64_t steps_ = 0;
  uint64_t faults_ = 0;
  uint32_t (*resume_)(void*) = nullptr;
  void* resume_context_ = nullptr;
};

// Whether b is a prefix byte (the bank prefixes, CMR, NCC).
bool is_prefix_byte(uint8_t b);

}  // namespace simdiff
