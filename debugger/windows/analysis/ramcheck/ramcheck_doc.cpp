/*
 * Writes the RAM checker's samples to a file during a run of the target. A run goes through
 * StartLog, WriteLogHeader, repeated UpdateLog calls and StopLog; each takes lock_, and the
 * helpers they call do not take it again, as the mutex is not recursive. Each read fills buffer_,
 * from which append_read makes records and show_latest the window's lines. When the predicted size
 * passes limit_, switch_file goes on in the next numbered file. If that cannot be done, end_log
 * sets ended_, and later reads are still fetched but not written.
 */
#include "debugger/windows/analysis/ramcheck/ramcheck_doc.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/node_kind.h"

namespace {

using namespace ramlog;

inline constexpr uint64_t kSwitchSlack = 16384;  // room a file switch keeps beyond the reserve
inline constexpr int kMaxFreeNames = 999;

}  // namespace

CRChkDoc::CRChkDoc(std::shared_ptr<RamCheckPort> port)
    : CCmnDoc(kRamCheckKind), port_(port ? std::move(port) : DebRamCheckLivePort()), buffer_(kRamCheckBufferSize) {}

CRChkDoc::~CRChkDoc() { close_file(); }

// Empty and absolute names pass unchanged, as does a relative one when there is no project folder.
// "run.log" under "/work" becomes "/work/run.log", the slash added only if the folder lacks it.
std::string CRChkDoc::full_path(const std::string& name) {
  if (name.empty() || name[0] == '/') return name;
  std::string dir = port_->ProjectDir();
  if (dir.empty()) return name;
  if (dir.back() != '/') dir += '/';
  return dir + name;
}

int CRChkDoc::StartLog() {
  std::lock_guard<std::mutex> hold(lock_);
  sequence_ = 0;
  ended_ = false;
  // An unusable checker is no failure: the run starts without a log.
  if (!port_->Usable()) return 1;
  port_->BitChars(bits_[0], bits_[1]);
  format_.csv = port_->LogFormat() == 1;
  format_.big_endian = port_->BigEndian();
  format_.max_channel = std::clamp(port_->MaxChannel(), 0, kMaxChannels);
  port_->Enable(port_->IsEnabled());
  std::fill(buffer_.begin(), buffer_.end(), 0);
  int32_t length = static_cast<int32_t>(buffer_.size());
  if (port_->GetData(buffer_.data(), &length) != 0) return 0;
  // Only this flag is taken from the first read; its blocks are not logged. It must be known
  // before OpenLogFile, because open_file writes the title from format_ at once.
  format_.masked = (buffer_[0] & kRamCheckMasked) != 0;
  return OpenLogFile() == -1 ? 0 : 1;
}

// Tries the numbers 1 to 999 and leaves the first name not found on disk in out; -1 when all are
// taken.
int CRChkDoc::free_name(const std::string& name, std::string& out) {
  for (int n = 1; n <= kMaxFreeNames; ++n) {
    out = ram_check_numbered_name(name, n);
    if (::access(full_path(out).c_str(), F_OK) != 0) return 0;
  }
  return -1;
}

int CRChkDoc::OpenLogFile() {
  std::string name = port_->LogName();
  kept_name_.clear();
  if (name.empty()) {
    port_->Message(kRamCheckMsgCannotOpen, std::string());
    if (ChooseLogFile() == 0) return -1;
    // The dialog reports only that it was confirmed, so the name is read again and may still be
    // empty.
    name = port_->LogName();
    if (name.empty()) return -1;
  }
  if (::access(full_path(name).c_str(), F_OK) == 0) {
    if (port_->SaveUnderFreeName()) {
      std::string free;
      if (free_name(name, free) != 0) {
        port_->Message(kRamCheckMsgCannotOpen, name);
        return -1;
      }
      // The numbered name is lent to the port for this run only. restore_kept puts the user's name
      // back; without that the next run would add its number to an already numbered name.
      kept_name_ = name;
      name = free;
      port_->SetLogName(name);
    } else if (!port_->AskOverwrite(name)) {
      // A file chosen here replaces the log name for good: kept_name_ stays empty, so restore_kept
      // leaves it.
      name = port_->ChooseFile(format_.csv ? 1 : 0);
      if (name.empty()) return -1;
      port_->SetLogName(name);
    }
  }
  if (open_file(name) != 0) return restore_kept(), -1;
  // The room the run may take: the volume's free space less the reserve,
  // each file at most as large as the file system allows.
  fs_limit_ = port_->MaxFileSize(full_path(name));
  uint64_t free = 0;
  // Asked after the open, which has emptied an overwritten file, so the room that file took counts
  // as free.
  if (port_->DiskFree(full_path(name), free)) {
    const uint64_t reserve = port_->Reserve();
    if (free < reserve || free == reserve) {
      port_->Message(kRamCheckMsgDiskFull, name);
      close_file();
      restore_kept();
      return -1;
    }
    budget_ = free - reserve;
  } else {
    // Not known: one file, as large as the file system allows.
    budget_ = fs_limit_;
  }
  // budget_ is the room left to the run, limit_ that of the current file. With 800,000,000 bytes
  // free, a reserve of 500,000,000 and a file system limit of 100,000,000, the budget is
  // 300,000,000 and lasts for three files.
  limit_ = std::min(budget_, fs_limit_);
  blocks_ = predicted_ = time_offset_ = 0;
  return 0;
}

// Called after a failed start and from StopLog; clearing the name makes a second call do nothing.
void CRChkDoc::restore_kept() {
  if (kept_name_.empty()) return;
  port_->SetLogName(kept_name_);
  kept_name_.clear();
}

int CRChkDoc::open_file(const std::string& name) {
  close_file();
  file_name_ = name;
  // A folder or a FIFO is told for what it is: a FIFO opened for reading
  // and writing would take the log until its buffer is full, then hold
  // the run.
  const std::string path = full_path(name);
  const plat::NodeKind kind = plat::node_kind(path);
  if (kind != plat::NodeKind::kMissing && kind != plat::NodeKind::kRegular && kind != plat::NodeKind::kDevice) {
    port_->FileMessage(kRamCheckMsgCannotOpen, name, plat::node_kind_reason(kind));
    return -1;
  }
  // Creates the file or empties an old one; O_CLOEXEC keeps the descriptor from programs started
  // meanwhile.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    port_->FileMessage(kRamCheckMsgCannotOpen, name, plat::open_failure_reason(path, errno));
    return -1;
  }
  return write(ram_check_file_title(format_)) ? 0 : -1;
}

// Loops because a write may take only part of the bytes or be interrupted by a signal. On failure
// the file is closed first, so later calls find no file and return true without repeating the
// message.
bool CRChkDoc::write(const std::string& bytes) {
  if (fd_ < 0) return true;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      close_file();
      port_->Message(kRamCheckMsgCannotWrite, file_name_);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

void CRChkDoc::close_file() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// Channels without an area are left out, so an index here is the place among the set channels.
// show_latest uses it as the place of a channel's part in a block.
void CRChkDoc::read_channels() {
  channels_.clear();
  for (int c = 0; c < format_.max_channel; ++c) {
    RamCheckChannel ch;
    if (port_->GetArea(c, ch) == 0) channels_.push_back(ch);
  }
}

int CRChkDoc::write_header() {
  read_channels();
  const std::string header = ram_check_header(format_, channels_, time_offset_);
  // The title was already written by open_file, but it is part of the file's size and has to count
  // in predicted_.
  header_size_ = (format_.csv ? ram_check_file_title(format_).size() : 0) + header.size();
  if (!format_.csv) header_size_ += kTitleSize;
  block_size_ = ram_check_record_size(format_, static_cast<uint32_t>(channels_.size()));
  return write(header) ? 0 : -1;
}

int CRChkDoc::WriteLogHeader() {
  std::lock_guard<std::mutex> hold(lock_);
  if (!port_->IsEnabled()) return 0;
  write_header();
  // Set once a run; switch_file leaves it alone, so the mask carries on into the next file.
  running_mask_ = ram_check_first_mask(static_cast<uint32_t>(channels_.size()), format_.big_endian);
  total_blocks_ = 0;
  logging_ = true;
  port_->SetActive(1);
  on_gui_thread([this] {
    if (on_close_allowed) on_close_allowed(false);
  });
  return 0;
}

// logging_ stays true, so the window still cannot close and UpdateLog goes on reading until
// StopLog.
void CRChkDoc::end_log() {
  ended_ = true;
  close_file();
  port_->SetActive(0);
}

bool CRChkDoc::switch_file(uint32_t blocks) {
  close_file();
  const std::string old_name = file_name_;
  uint64_t free = 0;
  const uint64_t reserve = port_->Reserve();
  // Subtracting from the free space avoids an overflow of reserve plus slack, and the first test
  // keeps the subtraction from wrapping. A reserve of 500,000,000 needs 500,016,384 bytes free.
  if (port_->DiskFree(full_path(old_name), free) && (free < kSwitchSlack || free - kSwitchSlack < reserve)) {
    port_->Message(kRamCheckMsgDiskFull, old_name);
    end_log();
    return false;
  }
  ++sequence_;
  const std::string name = ram_check_split_name(port_->LogName(), sequence_);
  // append_read has already counted the current read in blocks_, so it is taken off again. With
  // 1000 counted and 10 in this read, the new file starts 990 blocks later than the old one did.
  // This must precede write_header, which writes the offset.
  time_offset_ += (blocks_ - blocks) * kBlockMicroseconds;
  if (open_file(name) != 0) {
    end_log();
    return false;
  }
  if (port_->DiskFree(full_path(name), free) && free < reserve) {
    port_->Message(kRamCheckMsgDiskFull, name);
    end_log();
    return false;
  }
  // The finished file is charged its whole limit_; a budget used up gives a limit of 0 and ends
  // the log.
  budget_ = budget_ > limit_ ? budget_ - limit_ : 0;
  limit_ = std::min(budget_, fs_limit_);
  if (limit_ == 0) {
    port_->Message(kRamCheckMsgDiskFull, name);
    end_log();
    return false;
  }
  write_header();
  // The read that made the switch goes into the new file and counts there.
  blocks_ = blocks;
  predicted_ = blocks_ * block_size_ + header_size_;
  return true;
}

int CRChkDoc::append_read() {
  const uint32_t blocks = buffer_[1];
  if (limit_ > budget_) {
    port_->Message(kRamCheckMsgDiskFull, file_name_);
    end_log();
    return 0;
  }
  blocks_ += blocks;
  predicted_ = blocks_ * block_size_ + header_size_;
  const std::vector<uint32_t> valid = ram_check_valid_counts(buffer_.data());
  const size_t size = ram_check_block_size(format_);
  const uint32_t n = static_cast<uint32_t>(channels_.size());
  bool switched = false;
  std::string out;
  for (uint32_t i = 0; i < blocks; ++i) {
    const size_t at = kRamCheckHeadSize + size * i;
    if (at + size > buffer_.size()) break;  // more blocks than a buffer holds: the rest is garbage
    // predicted_ covers the whole read before the loop starts, so a switch comes at the first
    // block and no read is split between two files.
    if (!switched && predicted_ > limit_) {
      switched = true;
      if (!write(out) || !switch_file(blocks)) return 0;
      out.clear();
    }
    uint8_t* block = buffer_.data() + at;
    // Expands the block in place, so it must come before the record is made from it.
    if (format_.masked) ram_check_expand(block, format_);
    ram_check_append_record(out, block, valid[i], n, format_, running_mask_);
  }
  write(out);
  return 0;
}

int CRChkDoc::UpdateLog() {
  bool update_views = false;
  {
    std::lock_guard<std::mutex> hold(lock_);
    if (!logging_) return 0;
    if (!port_->IsEnabled()) return -1;
    int32_t length = static_cast<int32_t>(buffer_.size());
    const int r = port_->GetData(buffer_.data(), &length);
    if (r != 0) {
      port_->Message(kRamCheckMsgHardware, "RAM checker internal error");
      port_->SetActive(0);
      return r;
    }
    char head[96];
    std::snprintf(head, sizeof head, "HEAD status(%02X), bank(%02X), over(%02X), rcms(%02X)", buffer_[0], buffer_[1],
                  buffer_[2], buffer_[3]);
    // An overflowed read is reported and not written, but the run and its log go on.
    const bool overflow = buffer_[2] == kRamCheckOverflow;
    if (overflow) {
      if (port_->DumpOn()) port_->CommandLine(head);
      port_->Message(kRamCheckMsgHardware, "RAM checker over-flow");
    } else if (!ended_) {
      append_read();
    }
    total_blocks_ += buffer_[1];
    if (port_->DumpOn() && !overflow) port_->CommandLine(head);
    if (buffer_[0] & kRamCheckFinal)
      port_->SetActive(0);
    else
      update_views = true;
  }
  // Done after the lock is released: a redraw while logging takes it again in show_latest.
  if (update_views) on_gui_thread([this] { UpdateAllViews(); });
  return 0;
}

void CRChkDoc::on_gui_thread(std::function<void()> call) {
  // The document is destroyed on the interface thread, where the posted
  // call also runs, so the weak pointer tells without a race.
  std::weak_ptr<bool> alive = alive_;
  port_->OnGuiThread([alive, call = std::move(call)] {
    if (!alive.expired()) call();
  });
}

int CRChkDoc::StopLog() {
  std::lock_guard<std::mutex> hold(lock_);
  logging_ = false;
  // Closes directly instead of through close_file to learn whether close succeeded; -1 also when
  // the log had ended before.
  const int result = fd_ >= 0 ? (::close(fd_) == 0 ? 0 : -1) : -1;
  fd_ = -1;
  port_->SetActive(0);
  restore_kept();
  on_gui_thread([this] {
    if (on_close_allowed) on_close_allowed(true);
    layout_valid_ = false;
    UpdateAllViews();
  });
  return result;
}
