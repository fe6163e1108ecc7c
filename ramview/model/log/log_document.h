// The viewer's one document: a RAM-checker log, RAW or CSV, read a block
// of 16 samples at a time through a cache of 65536 samples, recounted
// while the debugger still appends to it, and written again by ranges.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/model/document.h"
#include "ramview/model/log/log_types.h"
#include "ramview/model/progress.h"
#include "ramview/model/settings/display_record.h"

namespace ramview {

struct ViewerFlags;

// The view's display values that the document stores and restores.
struct ViewDisplay {
  int64_t cursor = 0;
  int64_t start = 0;
  int64_t end = 0;
  double zoom = 1.0;
  int filter = 0;
};

// What the document asks of the view it shows.
class DisplayLink {
 public:
  virtual ~DisplayLink() = default;
  virtual ViewDisplay display() const = 0;
  virtual void apply_display(const ViewDisplay& d) = 0;
  // Cursor and start 0, zoom 1, filter off, brought up to date.
  virtual void reset_display() = 0;
};

// A path names a CSV log when its extension is ".csv" in any case.
bool is_csv_path(const std::string& path);

// Asks for the range to save (the save-range dialog); nullopt on Cancel.
class SaveRangeAsker {
 public:
  virtual ~SaveRangeAsker() = default;
  virtual std::optional<std::pair<int64_t, int64_t>> ask(int64_t first, int64_t last, bool csv, uint32_t unit) = 0;
};

class LogDocument : public ui::Document {
 public:
  LogDocument(ViewerFlags& flags, DisplayRecords& records);
  ~LogDocument() override;

  bool on_open_document(const std::string& path) override;
  // Empty: the open log's display stored, the log closed.
  bool on_new_document() override;
  void on_close_document() override;

  void set_display_link(DisplayLink* link) { link_ = link; }

  // The block that holds sample n into out; the index of n in it, 0 for a
  // negative n (nothing read), -1 when the block cannot be read (the log
  // then ends before n).
  int get_block(int64_t n, SampleBlock& out, bool use_cache);
  const LogHeader& header() const { return header_; }
  uint32_t byte_order() const { return header_.byte_order; }

  // Refresh of a log that is still growing.
  void recount_raw();
  int recount_csv();
  void recount() {
    if (is_csv_)
      recount_csv();
    else
      recount_raw();
  }

  // "Save as": writes a range chosen through asker to path, RAW or CSV by
  // the extension. True when the whole file was written.
  bool write_log(const std::string& path, SaveRangeAsker& asker, Progress& progress);
  // The "Save as" command's second half: the display settings stored
  // under the new name.
  void store_display_as(const std::string& path);
  // The "Save as" command: the file dialog, the writer, the display record.
  void save_as(SaveRangeAsker& asker, Progress& progress);

  uint32_t channel_count() const { return channel_count_; }
  std::vector<ChannelSetting>& channels() { return channels_; }
  const std::vector<ChannelSetting>& channels() const { return channels_; }
  bool is_csv() const { return is_csv_ != 0; }
  bool is_open() const { return fd_ >= 0; }
  int64_t first_sample() const { return first_sample_; }
  int64_t last_sample() const { return last_sample_; }
  int64_t sample_count() const { return sample_count_; }
  const std::string& file_path() const { return file_path_; }
  uint32_t data_offset() const { return data_offset_; }
  uint32_t block_size() const { return block_size_; }

  // The display record of the open file from the view and the table.
  DisplayRestore capture_display_restore() const;

 private:
  void reset_log();
  bool open_file(const std::string& path);
  void close_file();
  bool read_raw_log();
  bool read_csv_log();
  bool check_signature();
  bool take_channel_count();
  bool read_text_line(std::string& out, size_t n, bool strip);
  int read_block(int64_t b, SampleBlock& out);
  int read_raw_block(int64_t b, SampleBlock& out);
  int read_csv_block(int64_t b, SampleBlock& out);
  int64_t file_size() const;
  bool read_at(uint64_t pos, void* buf, size_t n, size_t* got = nullptr) const;
  void empty_cache();
  void push_current_display();
  void restore_display();
  void fail(int message_id);
  // The message with a detail on a line of its own: a file's name and the
  // system's reason it could not be used.
  void fail(int message_id, const std::string& detail);
  std::string block_lines(const SampleBlock& block, int64_t b) const;
  void block_bytes(const SampleBlock& block, int64_t b, std::vector<uint8_t>& out) const;
  bool parse_csv_header(const std::string& line, bool keep_version);

  ViewerFlags& flags_;
  DisplayRecords& records_;
  DisplayLink* link_ = nullptr;

  uint32_t channel_count_ = 0;
  std::vector<ChannelSetting> channels_;
  size_t line_limit_ = 172;
  uint8_t is_csv_ = 0;
  int64_t first_sample_ = 0;
  int64_t last_sample_ = 0;
  int64_t sample_count_ = 0;
  int fd_ = -1;
  uint64_t pos_ = 0;  // the read position of the text lines
  std::string file_path_;
  LogHeader header_;
  uint32_t data_offset_ = 0;
  uint32_t block_size_ = 0;

  // The window of the sample cache: cache_first_ is the first sample
  // (none while empty), filled_ marks the blocks stored.
  int64_t cache_first_ = INT64_MAX;
  int64_t cache_fill_ = -1;
  std::vector<SampleRecord> cache_;
  std::vector<uint8_t> filled_;
  std::vector<uint8_t> block_bytes_;
};

}  // namespace ramview
