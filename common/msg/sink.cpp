/*
 * Composes, writes and counts a run's diagnostics. put sends a finished line to the queue file or
 * the stream, and to the copy; emit composes a line from a table entry and writes it to the stream
 * alone. Writing and counting are separate: neither of them touches the counters, which callers
 * raise through count, add and book. exit runs the clean-up hook and leaves by throwing RunEnd.
 */
#include "common/msg/sink.h"

#include <utility>

#include "common/msg/builtin.h"

namespace msg {

namespace {

void note_smallest(std::optional<int32_t>& smallest, int32_t v) {
  if (v < 0) return;
  if (!smallest || v < *smallest) smallest = v;
}

void note_smallest(std::optional<uint32_t>& smallest, uint32_t v) {
  if (!smallest || v < *smallest) smallest = v;
}

}  // namespace

void Sink::count(Severity severity, const Where& where) {
  if (severity == kError) {
    ++counters_.errors;
    note_smallest(counters_.first_error_line, where.line);
    note_smallest(counters_.first_error_position, where.position);
  } else if (severity == kWarning) {
    ++counters_.warnings;
    note_smallest(counters_.first_warning_line, where.line);
    note_smallest(counters_.first_warning_position, where.position);
  }
}

void Sink::add(Severity severity, int32_t n) {
  if (severity == kError) counters_.errors += n;
  else if (severity == kWarning) counters_.warnings += n;
}

Sink::~Sink() {
  close_queue();
  close_copy();
}

bool Sink::open_queue() {
  // Opened for reading as well as writing, because release_queue reads the lines back through the
  // same handle.
  if (!queue_ && !queue_path_.empty()) queue_ = std::fopen(queue_path_.c_str(), "w+");
  return queue_ != nullptr;
}

void Sink::release_queue() {
  if (queue_) {
    // A stream that was being written must be flushed or repositioned before it is read.
    std::fflush(queue_);
    std::rewind(queue_);
    char buf[1 << 16];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, queue_)) > 0)
      if (stream_) std::fwrite(buf, 1, n, stream_);
  }
  close_queue();
}

void Sink::close_queue() {
  if (queue_) std::fclose(queue_);
  queue_ = nullptr;
  // Without a path open_queue fails, which is what sends later queued lines straight to the
  // stream.
  queue_path_.clear();
}

void Sink::close_copy() {
  if (copy_) std::fclose(copy_);
  copy_ = nullptr;
}

void Sink::put(const std::string& line, bool queued) {
  // A queued line waits even when there is no stream; the copy gets it at once either way.
  std::FILE* to = queued && open_queue() ? queue_ : stream_;
  if (to && to == stream_) {
    write_line(line);
  } else if (to) {
    std::fwrite(line.data(), 1, line.size(), to);
    std::fputc('\n', to);
  }
  if (copy_) {
    std::fwrite(line.data(), 1, line.size(), copy_);
    std::fputc('\n', copy_);
  }
}

void Sink::book(Severity severity) {
  // A class byte whose units digit is no severity (a damaged file) still
  // counts no worse than fatal.
  if (severity > kFatal) severity = kFatal;
  if (severity > maxima_[phase_]) maxima_[phase_] = severity;
  if (severity >= kError) ++errors_booked_;
  // A fatal message in phase 2 raises that phase's maximum, errors_booked_ and the phase's error
  // count; in phase 0 it stops after the first two.
  if (phase_ == 0) return;
  if (severity == kWarning) ++phase_counts_.warnings;
  if (severity >= kError) ++phase_counts_.errors;
}

std::string Sink::compose(uint16_t key, Severity severity, const Args& args, bool* found) const {
  const Entry* entry = key >= kFirstBuiltin ? builtin_message(key) : messages_.find(key);
  if (found) *found = entry != nullptr;
  return msg::compose(entry, args, severity, *layout_, style_);
}

std::optional<std::string> Sink::emit(uint16_t key, Severity severity, const Args& args) {
  if (!stream_) return std::nullopt;
  bool found = false;
  std::string line = compose(key, severity, args, &found);
  write_line(line);
  // The layout's fixed line has been written by now, yet the caller is told that the key was
  // missing.
  if (!found) return std::nullopt;
  return line;
}

std::optional<std::string> Sink::emit(const Entry& entry, Severity severity, const Args& args) {
  if (!stream_) return std::nullopt;
  std::string line = msg::compose(&entry, args, severity, *layout_, style_);
  write_line(line);
  return line;
}

void Sink::write_line(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stream_);
  std::fputc('\n', stream_);
  if (std::ferror(stream_)) {
    // The hook is taken out before it is called, so a line it writes to the failed stream cannot
    // call it again.
    if (auto on_failure = std::exchange(on_write_failure_, nullptr)) on_failure();
  }
}

std::optional<Severity> Sink::class_severity(uint16_t key) const {
  const Entry* entry = key >= kFirstBuiltin ? builtin_message(key) : messages_.find(key);
  if (!entry) return std::nullopt;
  return severity_of_class(entry->cls);
}

int Sink::exit_code(bool warnings_count) const {
  // The worst severity taken from these counters is kError, so the result is at most 2; code 3
  // comes from exit.
  const Severity worst = counters_.errors > 0 ? kError : counters_.warnings > 0 ? kWarning : kInfo;
  return exit_code_of(worst, warnings_count);
}

void Sink::exit(int code) {
  // A hook that itself ends in a fatal exit must not run again.
  if (auto clean_up = std::exchange(clean_up_, nullptr)) clean_up(code);
  // Checked after the clean-up, so that output the hook leaves in the buffer is covered too. The
  // hook itself gets the code as it was passed in.
  code = checked_exit_code(code);
  std::fflush(stderr);
  throw RunEnd{code};
}

}  // namespace msg
