// The compiles and assemblies of one configuration run side by side, as
// many at once as the host's runner allows. What one source's step writes
// (the engine's lines and its tool's output) goes into a block of that
// source, and the blocks are shown whole in the order the sources were
// taken, as one tool at a time shows them: the first block's lines as they
// come, each later one when its turn comes. The tools' second halves (the
// include lists recorded, the list files moved) run in the same order, so
// the project's data come out as from one tool at a time.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ManToolJobs {
 public:
  explicit ManToolJobs(int slots);
  ManToolJobs(const ManToolJobs&) = delete;
  ManToolJobs& operator=(const ManToolJobs&) = delete;
  // Tools still running are stopped (as the Abort command stops one) and
  // waited for.
  ~ManToolJobs();

  // Until fewer tools run than there are slots: the tools' output read,
  // the blocks whose turn came shown and finished.
  void wait_for_slot();
  // The next source's block: every line the engine writes goes into it
  // until it is closed by close_block or launch.
  void open_block();
  // Closes the open block with the result of a step that ended before its
  // tool ran.
  void close_block(int result);
  // Starts command (split as every command text is, in the current folder)
  // for the open block and closes it. finish runs when the block's turn
  // has come and the tool has ended, with the tool's result (its exit
  // code, 128 plus the signal that ended it, -1 when it did not start),
  // and gives the step's result. Nothing starts while the run is aborted.
  void launch(const std::string& command, std::function<int(int)> finish);
  // Waits for every tool; every block shown and finished.
  void drain();

  // A result that stops the build has come (from a block shown or from a
  // tool that ended), or the run was aborted: no further source starts.
  bool stopping() const { return stop_seen_ || first_stop_.has_value(); }
  // Once drained: the first stopping result in the sources' order, else
  // none and worst() is the greatest of the results.
  std::optional<int> stop_result() const { return first_stop_; }
  int worst() const { return worst_; }

 private:
  struct Block;
  void pump(int timeout_ms);
  void read_output(Block& b, int which);
  void reap(Block& b, bool wait);
  void advance();
  void take_result(int result);
  void stop_tools();

  int slots_;
  std::deque<std::unique_ptr<Block>> blocks_;
  Block* open_ = nullptr;
  // The blocks whose tool runs: a wait looks at these alone, however
  // many wait for their turn to be shown.
  std::vector<Block*> active_;
  bool stop_seen_ = false, stopped_tools_ = false;
  // The stop signals passed on to the tools so far (plat::
  // abort_signal_count).
  int signals_passed_ = 0;
  std::optional<int> first_stop_;
  int worst_ = 0;
};
