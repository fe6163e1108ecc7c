#include "platform/output_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/mapped_input.h"
#include "platform/paths.h"
#include "platform/phase_hold.h"
#include "platform/run_inputs.h"
#include "platform/signals.h"
#include "platform/tempfile.h"

namespace plat {

namespace {

// The outputs open in the process, for the exit.
struct Registry {
  std::mutex mutex;
  std::vector<OutputFile*> open;
  bool exit_hook = false;
};

Registry& registry() {
  // Never destroyed: the exit hook reads it after other statics are gone.
  // In static storage rather than on the heap, and its list let go by the
  // exit hook, so that a module of this layer that is unloaded (a target
  // module, whose hook runs then) leaves no memory behind it.
  alignas(Registry) static unsigned char storage[sizeof(Registry)];
  static Registry& r = *new (storage) Registry;
  return r;
}

// Never allocates after open() made room.
void enlist(OutputFile* out) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.open.push_back(out);
  if (!r.exit_hook) {
    std::atexit(discard_unfinished_outputs);
    r.exit_hook = true;
  }
}

void delist(OutputFile* out) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.open.erase(std::remove(r.open.begin(), r.open.end(), out), r.open.end());
}

// The work name's prefix: the target, a dot and then six unique
// characters, the target's name shortened as far as the name limit and
// the path limit ask, so a target that fits them has a work name too.
std::string work_prefix(const std::string& target) {
  constexpr size_t kUnique = 7;  // ".XXXXXX"
  const size_t slash = target.rfind('/');
  const size_t name_at = slash == std::string::npos ? 0 : slash + 1;
  const size_t name_len = target.size() - name_at;
  size_t excess = 0;
  if (name_len + kUnique > kNameMax) excess = name_len + kUnique - kNameMax;
  if (target.size() + kUnique >= kPathMax) excess = std::max(excess, target.size() + kUnique - (kPathMax - 1));
  if (excess >= name_len) excess = 0;  // nothing left to cut: let it fail
  return target.substr(0, target.size() - excess) + ".";
}

}  // namespace

OutputFile::~OutputFile() { discard(); }

bool OutputFile::open(const std::string& target, const char* mode, const Options& options) {
  discard();
  error_ = Error::kCannotCreate;
  if (target.empty()) return false;
  if (!options.may_replace_input && input_at(target)) {
    error_ = Error::kIsInput;
    return false;
  }
  // Through a symbolic link: the work file beside the file it names, and
  // that file replaced, so that the link stays.
  std::string path = resolve_links(target);
  // A device, a FIFO or a directory is refused: a work file renamed over
  // it would put a plain file in its place (as root, over /dev/null).
  struct stat st;
  in_the_way_ = NodeKind::kRegular;
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    error_ = Error::kNotRegular;
    in_the_way_ = node_kind_of_mode(st.st_mode);
    // A caller that tells errno tells what stands there, not a stale
    // value or none.
    errno = in_the_way_ == NodeKind::kFolder ? EISDIR : EINVAL;
    return false;
  }
  // What memory the output needs is taken before its work file is made,
  // so memory running out leaves no work file behind.
  std::unique_ptr<char[]> buffer;
  if (options.buffer != 0) buffer.reset(new char[options.buffer]);  // not zero-filled: written before it is read
  std::string target_name = target;
  Registry& r = registry();
  {
    std::lock_guard<std::mutex> lock(r.mutex);
    r.open.reserve(r.open.size() + 1);
  }
  auto work = make_unique_file(work_prefix(path));
  if (!work) return false;
  std::FILE* f = std::fopen(work->c_str(), mode);
  if (!f) {
    std::remove(work->c_str());
    return false;
  }
  error_ = Error::kNone;
  if (buffer) std::setvbuf(f, buffer.get(), _IOFBF, options.buffer);
  buffer_ = std::move(buffer);
  stream_ = f;
  target_.swap(target_name);
  path_.swap(path);
  work_name_ = std::move(*work);
  remove_unfinished_ = options.remove_unfinished;
  may_replace_input_ = options.may_replace_input;
  sync_ = options.sync;
  no_replace_ = options.no_replace;
  stops_on_abort_ = options.stops_on_abort;
  mode_ = options.mode;
  if (remove_unfinished_) register_cleanup_file(work_name_);
  enlist(this);
  hold_point(HoldPoint::kOutput);
  return true;
}

bool OutputFile::close() {
  if (!stream_) return true;
  bool ok = std::ferror(stream_) == 0;
  if (sync_) ok = std::fflush(stream_) == 0 && ::fsync(fileno(stream_)) == 0 && ok;
  ok = std::fclose(stream_) == 0 && ok;
  stream_ = nullptr;
  buffer_.reset();
  if (!ok) {
    error_ = Error::kWriteFailed;
    delist(this);
    std::remove(work_name_.c_str());
    unregister_cleanup_file(work_name_);
    return false;
  }
  pending_ = true;
  return true;
}

bool OutputFile::commit() {
  if (!pending_) return true;
  // The last moment a stop is heeded, where the tests stop a program.
  if (stops_on_abort_) hold_point(HoldPoint::kCommit);
  return commit_now(true);
}

bool OutputFile::stopped_before_naming() {
  hold_point(HoldPoint::kCommit);
  return abort_requested();
}

bool OutputFile::commit_together(std::span<OutputFile* const> outputs) {
  bool any = false, stops = false;
  for (const OutputFile* out : outputs)
    if (out != nullptr && out->pending_) {
      any = true;
      stops = stops || out->stops_on_abort_;
    }
  if (!any) return true;
  // What would refuse one name refuses them all, before any is given: a
  // stop, a target that has become one of the run's inputs, an input cut
  // short under its mapping.
  bool refused = stops && stopped_before_naming();
  const Error why = refused ? Error::kAborted : mapped_input_cut() ? Error::kInputCut : Error::kNone;
  refused = refused || why != Error::kNone;
  for (OutputFile* out : outputs)
    if (out != nullptr && out->pending_) {
      out->error_ = why;
      if (!out->may_replace_input_ && input_at(out->target_)) {
        out->error_ = Error::kIsInput;
        refused = true;
      }
    }
  bool ok = !refused;
  for (OutputFile* out : outputs) {
    if (out == nullptr || !out->pending_) continue;
    if (refused)
      out->discard();
    else
      ok = out->commit_now(false) && ok;
  }
  return ok;
}

bool OutputFile::commit_now(bool heed_stop) {
  pending_ = false;
  delist(this);
  bool ok = true;
  // Looked at last before the rename: a stop that came while the output
  // was closed (flushed, synced) is not missed.
  if (heed_stop && stops_on_abort_ && abort_requested()) {
    ok = false;
    error_ = Error::kAborted;
  }
  // An include file read after the output was opened may be its target.
  if (ok && !may_replace_input_ && input_at(target_)) {
    ok = false;
    error_ = Error::kIsInput;
  }
  if (ok && mapped_input_cut()) {
    ok = false;
    error_ = Error::kInputCut;
  }
  if (ok && no_replace_) {
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(work_name_.c_str(), mode_ >= 0 ? static_cast<mode_t>(mode_) : 0666 & ~mask);
    if (!rename_no_replace(work_name_, path_)) {
      ok = false;
      error_ = Error::kWriteFailed;
    }
  } else if (ok && !replace_file(work_name_, path_, mode_)) {
    ok = false;
    error_ = Error::kWriteFailed;
  }
  if (!ok) std::remove(work_name_.c_str());
  unregister_cleanup_file(work_name_);
  return ok;
}

bool OutputFile::finish(bool keep) {
  if (!stream_ && !pending_) return true;
  if (!close()) return false;
  if (keep) return commit();
  discard();
  return true;
}

void OutputFile::discard() {
  if (!stream_ && !pending_) return;
  delist(this);
  close_and_remove();
}

void OutputFile::close_and_remove() {
  if (stream_) std::fclose(stream_);
  stream_ = nullptr;
  pending_ = false;
  buffer_.reset();
  if (remove_unfinished_) {
    std::remove(work_name_.c_str());
    unregister_cleanup_file(work_name_);
  }
}

void discard_unfinished_outputs() {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  for (OutputFile* out : r.open) out->close_and_remove();
  std::vector<OutputFile*>().swap(r.open);
}

std::string why_not_opened(const OutputFile& output, int error) {
  switch (output.error()) {
    case OutputFile::Error::kNotRegular: return node_kind_reason(output.in_the_way());
    case OutputFile::Error::kIsInput: return kReasonIsInput;
    default: break;
  }
  return std::strerror(error != 0 ? error : EIO);
}

}  // namespace plat
