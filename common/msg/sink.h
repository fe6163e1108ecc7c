// The diagnostics sink of a run: the message table, where lines go (the
// stream, the queue of lines that wait for the banner, the copy of every
// line), the tool's line layout, the counters, the worst severity of each
// phase, the warning level, the exit code and the end of the run. A tool's
// own entry points (which know its files, lines and rules of what is shown)
// stand in front of it.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "common/msg/diag_line.h"
#include "common/msg/message_file.h"
#include "common/msg/run_end.h"

namespace msg {

// Where a diagnostic was found: its source line (-1 for none) and the
// position of its statement in the run (0 before there are statements).
struct Where {
  int32_t line = -1;
  uint32_t position = 0;
};

// What has been counted, with the first place of each kind: the smallest
// line and the smallest statement position.
struct Counters {
  int32_t errors = 0;
  int32_t warnings = 0;
  std::optional<int32_t> first_error_line;
  std::optional<int32_t> first_warning_line;
  std::optional<uint32_t> first_error_position;
  std::optional<uint32_t> first_warning_position;
};

// The warnings and errors a phase after the first has shown (the linker's
// lists count theirs for their completion lines).
struct PhaseCounts {
  int32_t warnings = 0;
  int32_t errors = 0;  // errors and fatal messages
};

class Sink {
 public:
  // Phase 0 is the run itself; the phases after it keep their maxima apart.
  static constexpr int kPhases = 5;

  explicit Sink(const LineLayout& layout) : layout_(&layout) {}
  ~Sink();
  Sink(const Sink&) = delete;
  Sink& operator=(const Sink&) = delete;

  const LineLayout& layout() const { return *layout_; }
  LineStyle& style() { return style_; }
  const LineStyle& style() const { return style_; }

  MessageTable& messages() { return messages_; }
  const MessageTable& messages() const { return messages_; }

  // Without a stream nothing is printed (the counting goes on).
  void set_stream(std::FILE* out) { stream_ = out; }
  std::FILE* stream() const { return stream_; }

  // The queue: a line put as queued waits in the file of this name (made
  // with the first such line, unless open_queue made it first) until
  // release_queue writes the waiting lines to the stream. Without a file
  // (none named, or it cannot be made) such a line is shown at once.
  void set_queue(std::string path) { queue_path_ = std::move(path); }
  const std::string& queue_path() const { return queue_path_; }
  // False when the file cannot be made.
  bool open_queue();
  // Both end the queue: a later queued line is shown at once. Closes the
  // file, its lines left unshown.
  void release_queue();
  void close_queue();

  // The copy: every line put goes there as well. The sink closes it.
  void set_copy(std::FILE* copy) { copy_ = copy; }
  std::FILE* copy() const { return copy_; }
  std::FILE* queue() const { return queue_; }
  void close_copy();

  // Writes a composed line and a line end: to the queue when queued (and
  // a queue file is there), else to the stream (a write that fails calls
  // the failure hook, as emit does); and to the copy.
  void put(const std::string& line, bool queued = false);

  // The worst severity of each phase: book() raises the running phase's
  // and counts what the line was.
  void set_phase(int phase) { phase_ = phase; }
  int phase() const { return phase_; }
  void book(Severity severity);
  Severity maximum(int phase = 0) const { return maxima_[phase]; }
  void set_maximum(int phase, Severity severity) { maxima_[phase] = severity; }
  // The errors and fatal messages booked in the whole run.
  int32_t errors_booked() const { return errors_booked_; }
  // The counts of the phases after the first, since they were last reset.
  PhaseCounts& phase_counts() { return phase_counts_; }
  const PhaseCounts& phase_counts() const { return phase_counts_; }

  // Warnings of a level above this one are neither printed nor counted.
  void set_warning_level(int32_t level) {
    own_level_ = level;
    level_ = &own_level_;
  }
  // The level is the value of the tool's option, wherever it is set from.
  void follow_warning_level(const int32_t* level) { level_ = level ? level : &own_level_; }
  bool warning_shown(int level) const { return level <= *level_; }

  // Counts an error or a warning found at `where` (other severities are
  // not counted).
  void count(Severity severity, const Where& where);
  // Counts n more without a place.
  void add(Severity severity, int32_t n);
  Counters& counters() { return counters_; }
  const Counters& counters() const { return counters_; }

  // The line for a key (a built-in entry for the numbers from 60000, the
  // layout's fixed line when the key is missing: *found says which).
  std::string compose(uint16_t key, Severity severity, const Args& args, bool* found = nullptr) const;
  // Writes the line and a line end to the stream (when there is one); the
  // line, or nullopt when the key is missing or nothing was written.
  std::optional<std::string> emit(uint16_t key, Severity severity, const Args& args);
  // The same for an entry of the tool's own table (the compiler's, whose
  // numbers and texts are its own); the line, or nullopt when nothing was
  // written.
  std::optional<std::string> emit(const Entry& entry, Severity severity, const Args& args);
  // The severity of a key under a layout that takes it from the class
  // byte; nullopt when the key is missing.
  std::optional<Severity> class_severity(uint16_t key) const;

  // 2 after errors, 1 after warnings when warnings_count (-cwno), else 0.
  int exit_code(bool warnings_count) const;

  // Called once when a line cannot be written to the stream (a pipe whose
  // reader went away, a full disk): the tool ends the run there as a
  // failed write.
  void set_on_write_failure(std::function<void()> on_failure) { on_write_failure_ = std::move(on_failure); }

  // Called before the run ends, with its exit code: the tool removes its
  // work files there.
  void set_clean_up(std::function<void(int code)> clean_up) { clean_up_ = std::move(clean_up); }
  // The clean-up, then the end of the run with the code (msg::RunEnd, to
  // the tool's entry); a standard output that could not be written ends it
  // with 3, so what was lost is never taken for a success.
  [[noreturn]] void exit(int code);
  // Exit code 3.
  [[noreturn]] void fatal_exit() { exit(3); }

 private:
  // A line and its line end to the stream, the failure hook when the
  // stream refused them.
  void write_line(const std::string& line);

  const LineLayout* layout_;
  LineStyle style_;
  MessageTable messages_;
  std::FILE* stream_ = nullptr;
  int32_t own_level_ = 2;
  const int32_t* level_ = &own_level_;
  Counters counters_;
  std::function<void(int)> clean_up_;
  std::function<void()> on_write_failure_;
  std::string queue_path_;
  std::FILE* queue_ = nullptr;
  std::FILE* copy_ = nullptr;
  int phase_ = 0;
  std::array<Severity, kPhases> maxima_{};
  int32_t errors_booked_ = 0;
  PhaseCounts phase_counts_;
};

}  // namespace msg
