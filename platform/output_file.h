// An output that appears under its name only when whole. It is written
// under a work name beside its target (the target's name, a dot and six
// unique characters, so a rename never crosses a file system; the name is
// shortened where that would pass the file-name limits) and renamed
// over the target when finished. A target that is a symbolic link is
// written through it: the file the link names is the one replaced. One that is never finished is removed:
// when it is discarded, when the process exits (a fatal end of a tool), and
// by the crash handler of platform/signals. A target that is a device, a
// FIFO or a directory is refused (a plain file would take its place), and
// what it is told (in_the_way).
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

#include "platform/node_kind.h"

namespace plat {

class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  struct Options {
    // A buffer of this many bytes instead of the C library's.
    size_t buffer = 0;
    // False keeps an unfinished work file at the exit and after a crash
    // (a tool's option for looking at its work files).
    bool remove_unfinished = true;
    // True lets the output replace a file the run reads (plat::note_input),
    // for a tool that rewrites its input on purpose.
    bool may_replace_input = false;
    // True flushes the work file to the disk before it is closed, so a
    // crash after the rename cannot leave the target empty.
    bool sync = false;
    // True makes the output a new file: commit fails, and the work file
    // goes, when the target exists by then (a rename that does not replace).
    bool no_replace = false;
    // The mode the target gets (an editor keeps a replaced file's); -1
    // for the mode of an ordinary new file.
    int mode = -1;
    // True makes a stop (plat::abort_requested) that comes before the
    // rename keep the old target: a tool's output, whose run ends as
    // stopped. False for what a program writes back as it ends after a
    // stop too (its settings, a project).
    bool stops_on_abort = false;
  };

  // Why open or finish failed.
  // kInputCut: an input was cut short while it was mapped, so what was
  // made from it is not kept (plat::mapped_input_cut). kAborted: the run
  // was stopped before the output took its name (Options::stops_on_abort).
  enum class Error { kNone, kIsInput, kNotRegular, kCannotCreate, kWriteFailed, kInputCut, kAborted };
  Error error() const { return error_; }
  // What stood at the target when open refused it as no regular file
  // (kNotRegular): a folder, a device, a FIFO or a socket. open leaves
  // errno EISDIR for a folder, EINVAL for the others.
  NodeKind in_the_way() const { return in_the_way_; }

  // Makes the work file and opens it with mode ("w", "wb"); false when it
  // cannot be made or opened, when the target is one of the run's inputs
  // or stands there as no regular file (nothing is left behind). An output still open is discarded
  // first.
  bool open(const std::string& target, const char* mode, const Options& options);
  bool open(const std::string& target, const char* mode) { return open(target, mode, Options{}); }
  bool is_open() const { return stream_ != nullptr; }
  std::FILE* stream() const { return stream_; }
  const std::string& target() const { return target_; }
  const std::string& work_name() const { return work_name_; }

  // Closes the stream and keeps the whole output under its work name, for
  // commit() to name it later (an output that must not look finished
  // before others are); removed at the exit until then. False, and the
  // work file removed, when a write or the close failed.
  bool close();
  // Gives a closed output the target's name, unless the target has become
  // one of the run's inputs, an input was cut short under its mapping or
  // (Options::stops_on_abort) the run was stopped; false (the work file
  // removed) otherwise or when the rename failed. Nothing to name gives
  // true.
  bool commit();
  bool closed() const { return pending_; }

  // Gives closed outputs their names as one: a stop (Options::
  // stops_on_abort of any of them) that comes before the first rename
  // keeps every old target and removes every work file; once one output
  // has its name the others follow, whatever comes. False when one was
  // not named (the others are still tried); outputs not closed are passed
  // over.
  static bool commit_together(std::span<OutputFile* const> outputs);

  // The moment before a run's outputs take their names, for a run that
  // names some itself (a rename of its own work file): true when a stop
  // came and none should. The tests hold a program here (platform/
  // phase_hold), as at every commit of an output that stops on abort.
  static bool stopped_before_naming();

  // Closes the output. With keep it takes the target's name unless the
  // target has become one of the run's inputs meanwhile; otherwise, and
  // whenever a write, the close or the rename failed, the work file is
  // removed. False after such a failure. A closed output gives true.
  bool finish(bool keep);
  // Closes and removes the work file (nothing when neither open nor
  // closed and waiting).
  void discard();

 private:
  friend void discard_unfinished_outputs();
  void close_and_remove();
  // commit() without its hold and, unless heed_stop, without the look at
  // a stop.
  bool commit_now(bool heed_stop);

  std::FILE* stream_ = nullptr;
  std::unique_ptr<char[]> buffer_;
  std::string target_;
  std::string path_;  // the target with its links followed
  std::string work_name_;
  bool remove_unfinished_ = true;
  bool may_replace_input_ = false;
  bool sync_ = false;
  bool no_replace_ = false;
  bool stops_on_abort_ = false;
  int mode_ = -1;
  bool pending_ = false;  // closed, waiting for commit()
  Error error_ = Error::kNone;
  NodeKind in_the_way_ = NodeKind::kRegular;
};

// The reason given for an output that would replace a file the run reads.
inline constexpr char kReasonIsInput[] = "Is an input of the run";

// Why the output was not opened, as the system words its reasons, for a
// tool's message of a failed open: what stood at the target ("Is a
// folder", "Is a FIFO", "Is a device", "Is a socket"), "Is an input of the
// run", else the system's text of error (the errno of the failed open).
std::string why_not_opened(const OutputFile& output, int error);

// Discards every output still open that may be removed; runs by itself at
// the exit of the process.
void discard_unfinished_outputs();

}  // namespace plat
