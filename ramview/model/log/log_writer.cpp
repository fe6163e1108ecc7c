// "Save as": a range of the open log written again as a RAW or CSV log,
// under a work name that is renamed only when the file is whole.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/ui/model/prompts.h"
#include "platform/output_file.h"
#include "ramview/model/ids.h"
#include "ramview/model/log/byte_order.h"
#include "ramview/model/log/log_document.h"
#include "ramview/model/resources.h"

namespace ramview {

namespace {

std::string title_text(bool csv) {
  std::string t;
  if (csv) {
    t = std::string(kCsvTitle) + std::string(kMarkerText);
  } else {
    t = std::string(kRawTitle) + "\n" + std::string(kMarkerText) + "\n";
  }
  return t;
}

// Compares device and inode, not names, so a link or another spelling of the open log's path also
// matches. A path that does not exist yet fails stat and counts as a different file.
bool same_file(int fd, const std::string& path) {
  struct stat a, b;
  return fd >= 0 && ::fstat(fd, &a) == 0 && ::stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

// fmt must take exactly one 32-bit unsigned value; text beyond 15 characters would be cut by
// snprintf.
void append(std::string& s, const char* fmt, uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, fmt, v);
  s += buf;
}

}  // namespace

// Makes 16 CSV lines from the block that starts at sample b, one line per sample, with the
// extended columns in front when the header asks for them.
std::string LogDocument::block_lines(const SampleBlock& block, int64_t b) const {
  const bool ext = header_.extended == 1;
  const bool wide = header_.value_width == 1;
  std::string s;
  s.reserve(16 * block_size_);
  for (int i = 0; i < kSamplesPerBlock; ++i) {
    SampleRecord r = block[i];
    uint32_t valid = static_cast<uint32_t>(i) < r.valid_count ? 1 : 0;
    if (b + i > last_sample_) {
      // Samples past the end of the log still get a line, so the block stays whole. A fresh record
      // zeroes the values, but its valid_channels starts as 0xFFFF and has to be cleared
      // separately.
      r = SampleRecord{};
      r.valid_channels = 0;
      valid = 0;
    }
    if (ext) {
      append(s, "%02X,", r.cpu_stop);
      // The line keeps its length: the block word's low byte.
      append(s, "%02X,", r.ext_word & 0xFFu);
      append(s, "%04X,", r.valid_channels);
    }
    append(s, "%02X,", valid);
    append(s, "%04X,", r.word_e);
    append(s, "%04X,", r.word_f);
    // In the narrow form the mask holds the column to four digits; %04X alone would print more for
    // a larger value.
    append(s, wide ? "%08X," : "%04X,", wide ? r.word_g : (r.word_g & 0xFFFFu));
    append(s, "%04X,", r.lost);
    append(s, "%04X", r.event);
    for (uint32_t c = 0; c < channel_count_; ++c) append(s, ramlog::kCsvValue, r.value[c]);
    s += std::string(ramlog::kCsvEnd);
  }
  return s;
}

// Builds one RAW block in out, replacing its contents. Unlike the CSV lines, a block stores its
// fields as columns: 16 entries of one field, then 16 of the next, with p moved past each group.
void LogDocument::block_bytes(const SampleBlock& block, int64_t b, std::vector<uint8_t>& out) const {
  const bool be = header_.byte_order == 1;
  const bool wide = header_.value_width == 1;
  const bool ext = header_.extended == 1;
  out.assign(raw_block_size(header_.value_width, header_.extended, channel_count_), 0);
  uint8_t* p = out.data();
  SampleBlock blk = block;
  for (int i = 0; i < kSamplesPerBlock; ++i) {
    // With b = 32 and last_sample_ = 37, entries 0 to 5 are kept and 6 to 15 are cleared.
    if (b + i <= last_sample_) continue;
    blk[i].word_e = blk[i].word_f = blk[i].lost = blk[i].event = 0;
    blk[i].word_g = 0;
    blk[i].value.fill(0);
  }
  if (ext) {
    uint16_t stop = 0;
    // Sample i sets bit i, so stops at samples 3 and 4 give 0x0018.
    for (int i = 0; i < kSamplesPerBlock; ++i) stop |= static_cast<uint16_t>((blk[i].cpu_stop & 1) << i);
    // In the order the reader takes it, so a saved log stops where it did.
    if (wide)
      put_be16(p, stop);
    else
      put_le16(p, stop);
    put16(p + 2, blk[0].ext_word, be);
    for (int i = 0; i < kSamplesPerBlock; ++i) put16(p + 4 + 2 * i, blk[i].valid_channels, be);
    p += 36;
  }
  // One count serves the whole block and is taken from its first sample; it is big-endian whatever
  // byte order the log has.
  put_be32(p, blk[0].valid_count);
  std::memset(p + 4, 0xFF, 12);
  p += 16;
  for (int i = 0; i < kSamplesPerBlock; ++i) {
    put16(p + 2 * i, blk[i].word_e, be);
    put16(p + 32 + 2 * i, blk[i].word_f, be);
  }
  p += 64;
  for (int i = 0; i < kSamplesPerBlock; ++i) {
    if (wide)
      put32(p + 4 * i, blk[i].word_g, be);
    else
      put16(p + 2 * i, static_cast<uint16_t>(blk[i].word_g), be);
  }
  p += wide ? 64 : 32;
  for (int i = 0; i < kSamplesPerBlock; ++i) {
    put16(p + 2 * i, blk[i].lost, be);
    put16(p + 32 + 2 * i, blk[i].event, be);
  }
  p += 64;
  const size_t w = wide ? 4 : 2;
  for (uint32_t c = 0; c < channel_count_; ++c)
    for (int i = 0; i < kSamplesPerBlock; ++i) {
      // Values lie channel by channel: in the wide form, sample 2 of channel 1 is at (16 + 2) * 4
      // = 72 bytes from p.
      uint8_t* q = p + (c * kSamplesPerBlock + i) * w;
      if (wide)
        put32(q, blk[i].value[c], be);
      else
        put16(q, static_cast<uint16_t>(blk[i].value[c]), be);
    }
}

// Asks for the range, opens the output, writes header and channel table, then copies block by
// block through get_block. Cancelling, at the range question or during the copy, returns false
// without a message.
bool LogDocument::write_log(const std::string& path, SaveRangeAsker& asker, Progress& progress) {
  const bool csv = is_csv_path(path);
  LogHeader out_header = header_;
  const std::string title = title_text(csv);
  std::memcpy(out_header.raw.data(), title.data(), title.size());
  // Ends the new title here, so that title() does not run on into what is left of a longer one.
  out_header.raw[title.size()] = 0;

  const auto range = asker.ask(first_sample_, last_sample_, csv, kSamplesPerBlock);
  if (!range) return false;
  // The blocks are still read from fd_ while the output is written, so the open log cannot be its
  // own target.
  if (same_file(fd_, path)) {
    fail(ids::kCantOpenFile);
    return false;
  }
  plat::OutputFile out;
  if (!out.open(path, "wb")) {
    // A folder or a FIFO under the name is told for what it is.
    fail(ids::kCantOpenFile, path + " (" + plat::why_not_opened(out, errno) + ")");
    return false;
  }
  // The range is widened to whole blocks, the unit in which the log is read and written: 20 to 37
  // becomes 16 to 47.
  int64_t save_first = range->first - range->first % kSamplesPerBlock;
  int64_t save_last = range->second - range->second % kSamplesPerBlock + kSamplesPerBlock - 1;
  if (save_first < 0) save_first = 0;
  progress.open(ids::kSaveTitle);
  progress.set_range(save_first, save_last);

  // The first sample written becomes sample 0 of the new log, so the start time moves with it:
  // start 1000, period 10 and save_first 32 give 1320. The sum is unsigned and wraps at 32 bits.
  out_header.start_time = header_.start_time + header_.sample_period * static_cast<uint32_t>(save_first);
  bool ok = true;
  // The first short write clears ok; later calls then write nothing, and the block loop ends.
  auto write = [&](const void* data, size_t n) {
    if (ok && std::fwrite(data, 1, n, out.stream()) != n) ok = false;
    return ok;
  };
  if (!csv) {
    // The numbers are put back over the copied header bytes in fixed byte orders; bytes without a
    // field here go out as they were read.
    uint8_t* h = out_header.raw.data();
    std::copy(out_header.version.begin(), out_header.version.end(), h + off::kVersion);
    put_be32(h + off::kSamplePeriod, out_header.sample_period);
    put_be32(h + off::kSamplesPerBlock, out_header.samples_per_block);
    put_be32(h + off::kStartTime, out_header.start_time);
    put_be32(h + off::kChannels, out_header.header_channels);
    put_be32(h + off::kByteOrder, out_header.byte_order);
    h[off::kValueWidth] = out_header.value_width;
    h[off::kExtended] = out_header.extended;
    if (out_header.extended == 1) {
      put_le32(h + off::kOriginLow, out_header.origin2);
      put_le32(h + off::kOriginHigh, out_header.origin1);
    }
    write(h, kHeaderSize);
    for (uint32_t i = 0; i < channel_count_; ++i) {
      uint8_t rec[kChannelRecordSize] = {};
      put_be32(rec, channels_[i].address);
      put_be32(rec + 4, size_code_of(channels_[i].bit_num));
      // rec starts zeroed, so a shorter symbol is padded with zeros.
      std::memcpy(rec + 8, channels_[i].symbol, strnlen(channels_[i].symbol, kSymbolMax));
      write(rec, sizeof rec);
    }
  } else {
    std::string text(title);
    // The title must stay on a single CSV line, so line breaks inside it become spaces before the
    // real line end is added.
    for (char& c : text)
      if (c == '\r' || c == '\n') c = ' ';
    text += std::string(ramlog::kCsvEnd);
    char line[256];  // a channel line holds a symbol of up to 119 characters
    std::snprintf(line, sizeof line, ramlog::kCsvParameters, out_header.version[0],
                  out_header.version[1], out_header.version[2], out_header.version[3], out_header.sample_period,
                  out_header.start_time, out_header.header_channels, out_header.byte_order, out_header.value_width);
    text += line;
    // The extended fields continue the parameter line; its end is added after them, whether they
    // are present or not.
    if (out_header.extended == 1) {
      std::snprintf(line, sizeof line, ramlog::kCsvParametersMasked, out_header.extended, out_header.origin1, out_header.origin2);
      text += line;
    }
    text += std::string(ramlog::kCsvEnd);
    for (uint32_t i = 0; i < channel_count_; ++i) {
      const std::string symbol(channels_[i].symbol_text());
      std::snprintf(line, sizeof line, ramlog::kCsvChannel, channels_[i].address, size_code_of(channels_[i].bit_num),
                    symbol.c_str());
      text += line;
      text += std::string(ramlog::kCsvEnd);
    }
    write(text.data(), text.size());
  }
  SampleBlock block;
  std::vector<uint8_t> bytes;
  for (int64_t b = save_first; ok && b <= save_last; b += kSamplesPerBlock) {
    progress.step_to(b - save_first);
    // Polled before each block is read, so a cancel takes effect within one block; discard drops
    // what was written so far.
    if (progress.poll_cancel()) {
      progress.close();
      out.discard();
      return false;
    }
    if (get_block(b, block, true) < 0) {
      // The document has told why; nothing half written is kept.
      progress.close();
      out.discard();
      return false;
    }
    if (csv) {
      const std::string lines = block_lines(block, b);
      write(lines.data(), lines.size());
    } else {
      block_bytes(block, b, bytes);
      write(bytes.data(), bytes.size());
    }
  }
  // finish is reached only if every write succeeded, and its own failure is reported in the same
  // way as a failed write.
  if (!ok || !out.finish(true)) {
    out.discard();
    progress.close();
    fail(ids::kCantSave);
    return false;
  }
  progress.close();
  ui::message_box(str(ids::kSaved), ui::Icon::kInformation);
  return true;
}

void LogDocument::save_as(SaveRangeAsker& asker, Progress& progress) {
  ui::FileRequest r;
  r.save = true;
  r.filter = std::string(str(ids::kFileFilter));
  r.default_ext.assign(1, '*');  // none
  r.overwrite_prompt = true;
  const auto path = ui::runner().file_dialog(r);
  if (!path) return;
  write_log(*path, asker, progress);
  store_display_as(*path);
}

}  // namespace ramview
