/*
 * Opens a raw or CSV RAM log, checks its header, and serves its samples in blocks of 16 through a
 * cache. Opening fills the header, channel table, data offset and fixed block size; after that a
 * sample's file position is plain arithmetic, and the sample count follows from the file size.
 * Readers go through get_block, which hides the format behind it. The display of a log is pushed
 * to the records before the document leaves it, and is restored once the same path is read again
 * with matching channels.
 */
#include "ramview/model/log/log_document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/ui/model/prompts.h"
#include "platform/nocase.h"
#include "ramview/model/ids.h"
#include "ramview/model/log/byte_order.h"
#include "ramview/model/log/csv_fields.h"
#include "ramview/model/resources.h"
#include "ramview/model/settings/viewer_flags.h"

namespace ramview {

namespace {

bool has_csv_extension(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  // The dot must follow the last slash, so /logs.csv/data has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
  return plat::equal_nocase(std::string_view(path).substr(dot), ".csv");
}

}  // namespace

bool is_csv_path(const std::string& path) { return has_csv_extension(path); }

LogDocument::LogDocument(ViewerFlags& flags, DisplayRecords& records)
    : flags_(flags), records_(records), cache_(kCacheSamples), filled_(kCacheSamples / kSamplesPerBlock) {
  empty_cache();
}

LogDocument::~LogDocument() { close_file(); }

void LogDocument::fail(int message_id) { ui::message_box(str(message_id), ui::Icon::kWarning); }

void LogDocument::fail(int message_id, const std::string& detail) {
  ui::message_box(std::string(str(message_id)) + "\n" + detail, ui::Icon::kWarning);
}

void LogDocument::empty_cache() {
  // With the start at INT64_MAX a sample asked for lies before the window, so the next cached read
  // misses and begins a new window.
  cache_first_ = INT64_MAX;
  cache_fill_ = -1;
  std::fill(filled_.begin(), filled_.end(), 0);
}

// Leaves fd_ and file_path_ alone, so callers close the file and set the path themselves.
void LogDocument::reset_log() {
  channels_.clear();
  first_sample_ = 0;
  last_sample_ = 0;
  sample_count_ = 0;
  data_offset_ = 0;
  block_size_ = 0;
  is_csv_ = 0;
  empty_cache();
  channel_count_ = 0;
  header_ = LogHeader{};
}

void LogDocument::close_file() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool LogDocument::open_file(const std::string& path) {
  // Never waits on a FIFO or a device: opened without blocking, then only
  // a regular file is kept.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

int64_t LogDocument::file_size() const {
  struct stat st;
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
  return st.st_size;
}

// Keeps reading until n bytes are in or pread gives no more. End of file and an error both come
// back as false, with the number of bytes read so far in got.
bool LogDocument::read_at(uint64_t pos, void* buf, size_t n, size_t* got) const {
  size_t done = 0;
  auto* p = static_cast<uint8_t*>(buf);
  while (done < n) {
    const ssize_t r = ::pread(fd_, p + done, n - done, static_cast<off_t>(pos + done));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    done += static_cast<size_t>(r);
  }
  if (got != nullptr) *got = done;
  return done == n;
}

// Uses the current path, channels and link display, so it must run before any of them is reset or
// replaced.
void LogDocument::push_current_display() {
  const DisplayRestore r = capture_display_restore();
  records_.push(records_.find(file_path_), r);
}

DisplayRestore LogDocument::capture_display_restore() const {
  DisplayRestore r;
  r.path = file_path_;
  if (link_ != nullptr) {
    const ViewDisplay d = link_->display();
    r.cursor = d.cursor;
    r.start = d.start;
    r.end = d.end;
    r.zoom = d.zoom;
    r.filter = d.filter;
  }
  r.channel_count = channel_count_;
  for (uint32_t i = 0; i < channel_count_ && i < kMaxChannels; ++i) r.channels[i] = channels_[i];
  return r;
}

void LogDocument::restore_display() {
  const int entry = records_.find(file_path_);
  if (entry < 0) return;
  const DisplayRestore r = records_.load(entry);
  // The counts are compared first; the loop runs only when they agree, which keeps its index
  // inside the saved channels.
  bool differs = r.channel_count != channel_count_ || r.start < first_sample_ || r.end > last_sample_;
  for (uint32_t i = 0; !differs && i < channel_count_; ++i) {
    const ChannelSetting& a = r.channels[i];
    const ChannelSetting& b = channels_[i];
    differs = a.address != b.address || a.symbol_text() != b.symbol_text() || a.bit_num != b.bit_num;
  }
  if (differs) {
    fail(ids::kRestoreMismatch);
    return;
  }
  for (uint32_t i = 0; i < channel_count_; ++i) {
    ChannelSetting& c = channels_[i];
    const ChannelSetting& s = r.channels[i];
    // index belongs to the log's own table; the other settings, such as the mode, come from the
    // record.
    const uint8_t index = c.index;
    c = s;
    c.index = index;
  }
  if (link_ != nullptr) {
    ViewDisplay d;
    // A cursor left outside the log comes back inside it.
    d.cursor = std::clamp(r.cursor, first_sample_, last_sample_);
    d.start = r.cursor != 0 ? r.start - 1 : r.start;
    d.end = r.end;
    d.zoom = r.zoom;
    d.filter = r.filter;
    link_->apply_display(d);
  }
}

// Tries the new path first and then, once, the log that was open before. The result is true only
// for the new path, so false can still leave the previous log loaded. If both fail, path and log
// state are empty.
bool LogDocument::on_open_document(const std::string& path) {
  std::string fallback;
  if (fd_ >= 0) {
    fallback = file_path_;
    push_current_display();
    if (link_ != nullptr) link_->reset_display();
    close_file();
    empty_cache();
  }
  std::string try_path = path;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const bool csv = has_csv_extension(try_path);
    if (!open_file(try_path)) {
      fail(ids::kCantOpenFile);
    } else {
      file_path_ = try_path;
      reset_log();
      const bool read = csv ? read_csv_log() : read_raw_log();
      if (read) {
        set_path_name(file_path_);
        set_modified(false);
        // Needs the channel table and sample range just read, since the record is checked against
        // them.
        restore_display();
        return attempt == 0;
      }
      close_file();
      reset_log();
    }
    // The previous log comes back once; if it cannot, the document stays
    // empty.
    if (fallback.empty()) break;
    try_path = fallback;
    fallback.clear();
  }
  file_path_.clear();
  reset_log();
  return false;
}

bool LogDocument::on_new_document() {
  if (fd_ >= 0) {
    push_current_display();
    close_file();
  }
  reset_log();
  file_path_.clear();
  return ui::Document::on_new_document();
}

void LogDocument::on_close_document() {
  if (channel_count_ != 0) {
    push_current_display();
    close_file();
  }
  ui::Document::on_close_document();
}

// Expects the version and the marker in raw to be filled in already. Versions below 2, 2.0.x and
// 2.1.0 pass; 2.1.1 and 3.0.0 do not. An accepted header is then rewritten as 2.1.0 in both
// version and raw, whatever the file said.
bool LogDocument::check_signature() {
  const char* marker = reinterpret_cast<const char*>(header_.raw.data()) + kMarkerAt;
  if (!plat::equal_nocase(std::string_view(marker, kMarkerCompare), kMarkerText.substr(0, kMarkerCompare))) {
    fail(ids::kCantOpenFile);
    return false;
  }
  const uint8_t major = header_.version[0], minor = header_.version[1], rev = header_.version[2];
  const bool accepted = major < 2 || (major == 2 && minor == 0) || (major == 2 && minor == 1 && rev == 0);
  if (!accepted) {
    fail(ids::kVersionTooNew);
    return false;
  }
  header_.version[0] = 2;
  header_.version[1] = 1;
  header_.version[2] = 0;
  std::copy(header_.version.begin(), header_.version.end(), header_.raw.begin() + off::kVersion);
  return true;
}

// On refusal the bad count stays in channel_count_ until on_open_document resets the log.
bool LogDocument::take_channel_count() {
  channel_count_ = header_.header_channels;
  // A log declares 1 to 16 channels; no table is made for any other count.
  if (channel_count_ == 0 || channel_count_ > kMaxChannels) {
    fail(channel_count_ == 0 ? ids::kNoMemory : ids::kCantOpenFile);
    return false;
  }
  channels_.clear();
  return true;
}

// The numbers in the header and channel table are big-endian whatever byte_order says, because
// that field describes the sample blocks; only the two origin words are little-endian.
bool LogDocument::read_raw_log() {
  if (!read_at(0, header_.raw.data(), kHeaderSize)) {
    fail(ids::kCantOpenFile);
    return false;
  }
  const uint8_t* h = header_.raw.data();
  std::copy(h + off::kVersion, h + off::kVersion + 4, header_.version.begin());
  if (!check_signature()) return false;
  header_.sample_period = get_be32(h + off::kSamplePeriod);
  header_.samples_per_block = get_be32(h + off::kSamplesPerBlock);
  header_.start_time = get_be32(h + off::kStartTime);
  header_.header_channels = get_be32(h + off::kChannels);
  header_.byte_order = get_be32(h + off::kByteOrder);
  header_.value_width = h[off::kValueWidth];
  header_.extended = h[off::kExtended];
  if (header_.extended == 1) {
    header_.origin2 = get_le32(h + off::kOriginLow);
    header_.origin1 = get_le32(h + off::kOriginHigh);
  }
  if (!take_channel_count()) return false;
  for (uint32_t i = 0; i < channel_count_; ++i) {
    uint8_t rec[kChannelRecordSize];
    if (!read_at(kHeaderSize + i * kChannelRecordSize, rec, sizeof rec)) {
      fail(ids::kNoData);
      return false;
    }
    // The name may fill all 120 bytes without a terminator, hence strnlen.
    const char* name = reinterpret_cast<const char*>(rec + 8);
    channels_.push_back(default_channel(static_cast<int>(i), get_be32(rec), get_be32(rec + 4),
                                        std::string_view(name, strnlen(name, 120))));
  }
  data_offset_ = static_cast<uint32_t>(kHeaderSize + channel_count_ * kChannelRecordSize);
  block_size_ = raw_block_size(header_.value_width, header_.extended, channel_count_);
  const int64_t size = file_size();
  // Only whole blocks count: 2500 bytes after the table with blocks of 1000 give 2 blocks, so 32
  // samples.
  sample_count_ = size > data_offset_ ? kSamplesPerBlock * ((size - data_offset_) / block_size_) : 0;
  if (sample_count_ == 0) {
    fail(ids::kNoData);
    return false;
  }
  last_sample_ = first_sample_ + sample_count_ - 1;
  is_csv_ = 0;
  return true;
}

bool LogDocument::read_text_line(std::string& out, size_t n, bool strip) {
  std::string buf(n, '\0');
  size_t got = 0;
  read_at(pos_, buf.data(), n, &got);
  buf.resize(got);
  size_t len = 0;
  while (len < buf.size() && buf[len] != '\r' && buf[len] != '\n') ++len;
  // A line shorter than the read is taken when its end is there; one that
  // runs past the read, or to the end of the file without an end, is not.
  if (len == buf.size()) return false;
  out.assign(buf, 0, len);
  size_t skip = len;
  if (skip < buf.size() && buf[skip] == '\r') ++skip;
  if (skip < buf.size() && buf[skip] == '\n') ++skip;
  if (strip) out.erase(std::remove(out.begin(), out.end(), ' '), out.end());
  // Moves by the length in the file, not that of the stripped text: "1, 2" with CR LF yields "1,2"
  // but moves 6 bytes.
  pos_ += skip;
  return true;
}

// Seven fields are required; the next three may be missing or empty and then count as 0. Fields
// are stored between the checks, so a false result can leave header_ partly changed, and
// recount_csv keeps a copy for that case.
bool LogDocument::parse_csv_header(const std::string& line, bool keep_version) {
  const std::vector<std::string_view> f = csv_split(line);
  uint32_t v[7];
  for (int i = 0; i < 7; ++i) {
    if (static_cast<size_t>(i) >= f.size() || !csv_hex(f[i], i < 4 ? 2 : 8, v[i])) return false;
  }
  // check_signature has already replaced the version with 2.1.0; passing true keeps the file's own
  // version from coming back.
  if (!keep_version) {
    for (int i = 0; i < 4; ++i) header_.version[i] = static_cast<uint8_t>(v[i]);
    std::copy(header_.version.begin(), header_.version.end(), header_.raw.begin() + off::kVersion);
  }
  header_.sample_period = v[4];
  header_.start_time = v[5];
  header_.header_channels = v[6];
  uint32_t bo = 0, vw = 0, ext = 0;
  if (f.size() > 7 && !f[7].empty() && !csv_hex(f[7], 8, bo)) return false;
  if (f.size() > 8 && !f[8].empty() && !csv_hex(f[8], 2, vw)) return false;
  if (f.size() > 9 && !f[9].empty() && !csv_hex(f[9], 2, ext)) return false;
  header_.byte_order = bo;
  header_.value_width = static_cast<uint8_t>(vw);
  header_.extended = static_cast<uint8_t>(ext);
  if (header_.extended == 1) {
    uint64_t origin = 0;
    // An extended header must carry the origin: 0000000100000002 gives origin1 = 1 and origin2 =
    // 2.
    if (f.size() <= 10 || !csv_hex64(f[10], 16, origin)) return false;
    header_.origin1 = static_cast<uint32_t>(origin >> 32);
    header_.origin2 = static_cast<uint32_t>(origin);
  }
  header_.samples_per_block = kSamplesPerBlock;
  return true;
}

bool LogDocument::read_csv_log() {
  pos_ = 0;
  line_limit_ = 172;
  std::string title, line;
  if (!read_text_line(title, kTitleSize, false)) {
    fail(ids::kCantOpenFile);
    return false;
  }
  std::copy(title.begin(), title.begin() + static_cast<std::ptrdiff_t>(std::min(title.size(), kTitleSize - 1)),
            header_.raw.begin());
  if (!read_text_line(line, line_limit_, true)) {
    fail(ids::kCantOpenFile);
    return false;
  }
  // The version bytes are read before the marker and version are checked,
  // the other fields after.
  const std::vector<std::string_view> f = csv_split(line);
  for (int i = 0; i < 4; ++i) {
    uint32_t v = 0;
    if (static_cast<size_t>(i) >= f.size() || !csv_hex(f[i], 2, v)) {
      fail(ids::kCantOpenFile);
      return false;
    }
    header_.version[i] = static_cast<uint8_t>(v);
  }
  if (!check_signature()) return false;
  if (!parse_csv_header(line, true)) {
    fail(ids::kCantOpenFile);
    return false;
  }
  // recount_csv reads the header and table lines again with this limit, so it stays in line_limit_
  // after opening.
  line_limit_ = 183;
  if (!take_channel_count()) return false;
  for (uint32_t i = 0; i < channel_count_; ++i) {
    if (!read_text_line(line, line_limit_, true)) {
      fail(ids::kCantOpenFile);
      return false;
    }
    const size_t c1 = line.find(',');
    const size_t c2 = c1 == std::string::npos ? std::string::npos : line.find(',', c1 + 1);
    uint32_t address = 0, code = 0;
    if (c1 == std::string::npos || !csv_hex(std::string_view(line).substr(0, c1), 8, address) ||
        !csv_hex(std::string_view(line).substr(c1 + 1, c2 == std::string::npos ? std::string::npos : c2 - c1 - 1), 8,
                 code)) {
      fail(ids::kCantOpenFile);
      return false;
    }
    // The name is all that follows the second comma, further commas included. Spaces are already
    // stripped, so 1000,2,a b,c gives ab,c.
    const std::string name = c2 == std::string::npos ? std::string() : line.substr(c2 + 1);
    channels_.push_back(default_channel(static_cast<int>(i), address, code, name));
  }
  data_offset_ = static_cast<uint32_t>(pos_);
  // Data lines share this one length, so sample n starts at data_offset_ + n * block_size_ and no
  // line index is kept.
  block_size_ = csv_line_size(header_.value_width, header_.extended, channel_count_);
  const int64_t size = file_size();
  sample_count_ = size > data_offset_ ? (size - data_offset_) / block_size_ : 0;
  if (sample_count_ == 0) {
    fail(ids::kNoData);
    return false;
  }
  last_sample_ = first_sample_ + sample_count_ - 1;
  is_csv_ = 1;
  return true;
}

int LogDocument::read_block(int64_t b, SampleBlock& out) {
  if (sample_count_ == 0) return 0;
  return is_csv_ ? read_csv_block(b, out) : read_raw_block(b, out);
}

// A block holds, in order: if extended, 36 bytes of stop mask, block word and 16 channel masks; 16
// bytes that begin with the valid count; word_e and word_f, 32 bytes each; word_g, 4 or 2 bytes a
// sample; lost and event, 32 bytes each; then the values. Each step of p skips one of these parts.
int LogDocument::read_raw_block(int64_t b, SampleBlock& out) {
  block_bytes_.resize(block_size_);
  const uint64_t pos = data_offset_ + static_cast<uint64_t>(b / kSamplesPerBlock) * block_size_;
  if (!read_at(pos, block_bytes_.data(), block_size_)) {
    fail(ids::kAbnormal);
    return -1;
  }
  const bool be = header_.byte_order == 1;
  const bool wide = header_.value_width == 1;
  const uint8_t* p = block_bytes_.data();
  uint16_t stop_mask = 0, block_word = 0;
  uint16_t masks[kSamplesPerBlock];
  const bool ext = header_.extended == 1;
  if (ext) {
    stop_mask = wide ? get_be16(p) : get_le16(p);
    block_word = get16(p + 2, be);
    for (int i = 0; i < kSamplesPerBlock; ++i) masks[i] = get16(p + 4 + 2 * i, be);
    p += 36;
  }
  // Big-endian like the header, not in the order byte_order gives.
  const uint32_t valid = get_be32(p);
  p += 16;
  for (int i = 0; i < kSamplesPerBlock; ++i) {
    SampleRecord& r = out[i];
    r.cpu_stop = ext ? (stop_mask >> i) & 1 : 0;
    r.ext_word = ext ? block_word : 0;
    r.valid_channels = ext ? masks[i] : 0xFFFF;
    r.valid_count = valid;
    r.word_e = get16(p + 2 * i, be);
    r.word_f = get16(p + 32 + 2 * i, be);
  }
  p += 64;
  for (int i = 0; i < kSamplesPerBlock; ++i) out[i].word_g = wide ? get32(p + 4 * i, be) : get16(p + 2 * i, be);
  p += wide ? 64 : 32;
  for (int i = 0; i < kSamplesPerBlock; ++i) {
    out[i].lost = get16(p + 2 * i, be);
    out[i].event = get16(p + 32 + 2 * i, be);
  }
  p += 64;
  const size_t w = wide ? 4 : 2;
  for (uint32_t c = 0; c < channel_count_; ++c)
    for (int i = 0; i < kSamplesPerBlock; ++i) {
      // Values are stored by channel, then by sample: the wide value for channel 2, sample 3
      // starts at (2 * 16 + 3) * 4 = 140.
      const uint8_t* q = p + (c * kSamplesPerBlock + i) * w;
      out[i].value[c] = wide ? get32(q, be) : get16(q, be);
    }
  for (uint32_t c = channel_count_; c < kMaxChannels; ++c)
    for (int i = 0; i < kSamplesPerBlock; ++i) out[i].value[c] = 0;
  return 0;
}

int LogDocument::read_csv_block(int64_t b, SampleBlock& out) {
  const bool ext = header_.extended == 1;
  const bool wide = header_.value_width == 1;
  uint32_t valid_sum = 0;
  std::string line(block_size_, '\0');
  for (int i = 0; i < kSamplesPerBlock; ++i) {
    SampleRecord& r = out[i];
    const int64_t n = b + i;
    // The last block may be short; its missing lines become empty records that add nothing to
    // valid_sum.
    if (n > last_sample_) {
      r = SampleRecord{};
      r.valid_channels = ext ? 0 : 0xFFFF;
      continue;
    }
    size_t got = 0;
    read_at(data_offset_ + static_cast<uint64_t>(n) * block_size_, line.data(), block_size_, &got);
    // A line that cannot be read leaves its record as it was.
    if (got < block_size_) continue;
    CsvSample s;
    if (!parse_csv_sample(std::string_view(line), ext, wide, channel_count_, s)) {
      fail(ids::kAbnormal);
      // One malformed line voids the whole block, including lines already read.
      for (SampleRecord& z : out) z = SampleRecord{};
      return -1;
    }
    r.cpu_stop = ext ? static_cast<uint16_t>(s.cpu_stop) : 0;
    r.ext_word = ext ? static_cast<uint16_t>(s.block_word) : 0;
    r.valid_channels = ext ? static_cast<uint16_t>(s.valid_mask) : 0xFFFF;
    r.word_e = static_cast<uint16_t>(s.word_e);
    r.word_f = static_cast<uint16_t>(s.word_f);
    r.word_g = s.word_g;
    r.lost = static_cast<uint16_t>(s.lost);
    r.event = static_cast<uint16_t>(s.event);
    for (uint32_t c = 0; c < kMaxChannels; ++c) r.value[c] = c < channel_count_ ? s.values[c] : 0;
    valid_sum += s.valid & 0xFF;
  }
  // A raw block stores one count for all its records; here the lines' counts are summed to match.
  // With 1 in each line a full block gives 16 and a last block of 5 lines gives 5.
  for (SampleRecord& r : out) r.valid_count = valid_sum;
  return 0;
}

// Fetches the whole block around sample n and returns n's index in it, or -1 on failure: n 35
// loads samples 32 to 47 and returns 3. A negative n returns 0 and leaves out untouched, so the
// result alone does not show that data was loaded.
int LogDocument::get_block(int64_t n, SampleBlock& out, bool use_cache) {
  if (n < 0) return 0;
  const int r = static_cast<int>(n % kSamplesPerBlock);
  const int64_t b = n - r;
  // A failed read ends the log just before n and clears paint_stop, so the document's state
  // changes even though the caller only asked for data.
  auto failed = [&] {
    last_sample_ = n - 1;
    sample_count_ = n;
    flags_.paint_stop = false;
    return -1;
  };
  if (!use_cache) {
    SampleBlock block;
    if (read_block(b, block) < 0) return failed();
    out = block;
    return r;
  }
  const bool in_window = n >= cache_first_ && n - cache_first_ <= kCacheSamples - 1;
  // Blocks can arrive in any order, so being inside the window is not enough; the block's own flag
  // says whether it was loaded.
  if (in_window && filled_[static_cast<size_t>((b - cache_first_) / kSamplesPerBlock)]) {
    std::copy_n(cache_.begin() + (b - cache_first_), kSamplesPerBlock, out.begin());
    return r;
  }
  SampleBlock block;
  if (read_block(b, block) < 0) {
    out = SampleBlock{};
    for (SampleRecord& rec : out) rec = SampleRecord{};
    return failed();
  }
  out = block;
  // Starts a new window at b when n lies before the window, too near its end or past it, or when
  // the cache is full. The margin guarantees that in the other branch all 16 records fit from b -
  // cache_first_ on.
  if (n < cache_first_ || cache_fill_ >= kCacheSamples || n - cache_first_ >= kCacheSamples - kSamplesPerBlock - 1) {
    std::fill(filled_.begin(), filled_.end(), 0);
    cache_first_ = b;
    cache_fill_ = kSamplesPerBlock;
    std::copy(block.begin(), block.end(), cache_.begin());
    filled_[0] = 1;
  } else {
    std::copy(block.begin(), block.end(), cache_.begin() + (b - cache_first_));
    filled_[static_cast<size_t>((b - cache_first_) / kSamplesPerBlock)] = 1;
    cache_fill_ += kSamplesPerBlock;
  }
  return r;
}

// Takes in a file that has changed since it was opened. Channel table, value width, extended flag
// and block size stay as read, so read_raw_log must have set them. An unreadable header leaves the
// counts as they were.
void LogDocument::recount_raw() {
  if (fd_ < 0) return;
  uint8_t h[kHeaderSize];
  if (!read_at(0, h, sizeof h)) return;
  header_.sample_period = get_be32(h + off::kSamplePeriod);
  header_.samples_per_block = get_be32(h + off::kSamplesPerBlock);
  header_.start_time = get_be32(h + off::kStartTime);
  header_.byte_order = get_be32(h + off::kByteOrder);
  // The table stays as it was read: its count, not a changed header's,
  // finds the first block.
  data_offset_ = static_cast<uint32_t>(kHeaderSize + channel_count_ * kChannelRecordSize);
  const int64_t size = file_size();
  sample_count_ = size > data_offset_ ? kSamplesPerBlock * ((size - data_offset_) / block_size_) : 0;
  last_sample_ = sample_count_ - 1;
  empty_cache();
}

int LogDocument::recount_csv() {
  if (fd_ < 0) return -1;
  pos_ = 0;
  std::string title, line;
  const LogHeader before = header_;
  if (!read_text_line(title, kTitleSize, false) || !read_text_line(line, line_limit_, true) ||
      !parse_csv_header(line, true)) {
    header_ = before;
    fail(ids::kAbnormal);
    return -1;
  }
  // The layout of the lines stays that of the table as read.
  header_.byte_order = before.byte_order;
  header_.value_width = before.value_width;
  header_.extended = before.extended;
  header_.header_channels = before.header_channels;
  // The table lines are read only to move pos_ to the first data line; their text is dropped.
  for (uint32_t i = 0; i < channel_count_; ++i) {
    if (!read_text_line(line, line_limit_, true)) {
      fail(ids::kAbnormal);
      return -1;
    }
  }
  data_offset_ = static_cast<uint32_t>(pos_);
  const int64_t size = file_size();
  sample_count_ = size > data_offset_ ? (size - data_offset_) / block_size_ : 0;
  last_sample_ = sample_count_ - 1;
  // A last block cached earlier may hold empty records for lines that exist now, so it has to be
  // read again.
  empty_cache();
  return 0;
}

// Files the current display under another path, so that opening that log later can restore it;
// file_path_ does not change.
void LogDocument::store_display_as(const std::string& path) {
  DisplayRestore r = capture_display_restore();
  r.path = path;
  records_.push(records_.find(path), r);
}

}  // namespace ramview
