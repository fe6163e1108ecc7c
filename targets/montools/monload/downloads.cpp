// The loader engine's downloads: monitor images and configuration images
// of the flash-monitor models, HEX, S-record and binary images of the
// older ones, and command files.
#include <cstring>

#include "platform/clock.h"
#include "targets/montools/loader_protocol/commands.h"
#include "targets/montools/loader_protocol/requests.h"
#include "targets/montools/monload/image_text.h"
#include "targets/montools/monload/loader.h"
#include "targets/montools/monload/messages.h"

namespace monload {
namespace {

// The request buffer of a command file's line.
constexpr size_t kRequestLimit = 65536;

std::string log_time_stamp() {
  char text[16];
  plat::local_time_ms_text(text);
  return text;
}

}  // namespace

void CMonLoader::DownloadMonitor() {
  const std::string type = image_info_.type;
  const uint16_t id = image_info_.id;
  if (type == "MON") {
    for (const loader::MonVersionRecord& m : monitors_) {
      if (m.id == id && m.area != monitor_area_) {
        Fail(9011);
        return;
      }
    }
  }
  image_ = open_image(image_path_);
  if (!image_) {
    Fail(8004);
    return;
  }
  // Read whole before the erase: a bad image must leave the flash as it was.
  if (!srecord_image_sound(image_)) {
    std::fclose(image_);
    image_ = nullptr;
    Fail(8005);
    return;
  }
  if (type == "CMN") {
    EraseFlash(loader::kEraseCommon, 0);
    monitor_area_ = 0;
  } else if (type == "SUB") {
    EraseFlash(loader::kEraseSub, 0);
  } else if (type == "MON") {
    EraseFlash(loader::kEraseListedMonitors, id);
  } else {
    Fail(8005);
  }
  if (failure_) {
    std::fclose(image_);
    image_ = nullptr;
    return;
  }
  ui_.progress_open(9004);
  loader::ImagePacker packer(PackLimit(), [this](uint8_t seq, uint32_t start, std::span<const uint8_t> data) {
    return Transact(loader::image_data(seq, static_cast<uint8_t>(monitor_area_), start, data));
  });
  std::string line;
  SRecord r;
  long consumed = 0, lines = 0, used = 0;
  for (;;) {
    LineRead got = read_line(image_, line, kLineLimit, &used);
    if (got == LineRead::kEnd) break;
    if (got == LineRead::kTooLong || line.empty() || line[0] != 'S' || !parse_srecord(line, r)) {
      Fail(8005);
      break;
    }
    if (r.data ? packer.add(r.address, r.bytes) : packer.break_image()) break;
    consumed += static_cast<long>(line.size()) + 2;
    Progress(consumed, ++lines, kTextEvery);
    if (AbortAccepted()) break;
  }
  if (!failure_) packer.finish();
  if (failure_) RecoveryErase();
  std::fclose(image_);
  image_ = nullptr;
  if (!failure_) ui_.progress_set(100);
}

void CMonLoader::RecoveryErase() {
  const std::string& type = image_info_.type;
  if (type == "CMN") EraseFlash(loader::kEraseCommon, 0);
  else if (type == "SUB") EraseFlash(loader::kEraseSub, 0);
  else if (type == "MON") EraseFlash(loader::kEraseListedMonitors, image_info_.id);
  else Fail(8005);
}

void CMonLoader::DownloadConfiguration() {
  image_ = open_image(image_path_);
  if (!image_) {
    Fail(8004);
    return;
  }
  ui_.progress_open(9004);
  uint8_t block[kRecordSize + 1];
  uint8_t seq = loader::kSeqFirst;
  long consumed = 0, blocks = 0;
  const uint8_t area = static_cast<uint8_t>(area_number_);
  size_t n;
  while ((n = std::fread(block, 1, kRecordSize, image_)) > 0) {
    consumed += static_cast<long>(n);
    if (n < static_cast<size_t>(kRecordSize) && n % 2) block[n++] = 0xFF;
    if (Transact(loader::binary_block(seq, area, {block, n}))) break;
    seq = loader::kSeqNext;
    Progress(consumed, ++blocks, kBlockEvery);
    if (AbortAccepted()) break;
  }
  if (!failure_) Transact(loader::binary_block(loader::kSeqClose, area, {}));
  if (failure_) EraseFlash(loader::kEraseListedAreas, 0);
  std::fclose(image_);
  image_ = nullptr;
}

void CMonLoader::DownloadBinaryOld() {
  image_ = open_image(image_path_);
  if (!image_) {
    Fail(8004);
    return;
  }
  ui_.progress_open(9004);
  uint8_t block[kRecordSize + 1];
  uint8_t seq = loader::kSeqFirst;
  long consumed = 0, blocks = 0;
  size_t n;
  while ((n = std::fread(block, 1, kRecordSize, image_)) > 0) {
    consumed += static_cast<long>(n);
    if (n < static_cast<size_t>(kRecordSize) && n % 2) block[n++] = 0xFF;
    if (Transact(loader::old_binary_block(seq, {block, n}))) {
      Fail(8005);
      break;
    }
    seq = loader::kSeqNext;
    Progress(consumed, ++blocks, kBlockEvery);
    if (AbortAccepted()) break;
  }
  if (!failure_ && Transact(loader::old_binary_block(loader::kSeqClose, {}))) Fail(8005);
  std::fclose(image_);
  image_ = nullptr;
}

void CMonLoader::DownloadHexOld() {
  image_ = open_image(image_path_);
  if (!image_) {
    Fail(8004);
    return;
  }
  // Read whole before its first frame is written.
  if (!hex_image_sound(image_)) {
    std::fclose(image_);
    image_ = nullptr;
    Fail(8005);
    return;
  }
  ui_.progress_open(9004);
  std::string line;
  long consumed = 0, lines = 0, used = 0;
  bool ended = false;
  for (;;) {
    LineRead got = read_line(image_, line, kLineLimit, &used);
    if (got == LineRead::kEnd) break;
    bool go_on;
    if (got == LineRead::kLine && !line.empty() && line[0] == ':') {
      go_on = HexRecordOld(line) != 0;
      ended = !go_on && !failure_;
    } else if (got == LineRead::kLine && !line.empty() && line[0] == 'S') {
      go_on = SrecordOld(line) != 0;
    } else {
      Fail(8005);
      go_on = false;
    }
    if (!go_on) break;
    consumed += static_cast<long>(line.size()) + 2;
    Progress(consumed, ++lines, kTextEvery);
    if (AbortAccepted()) break;
  }
  // An image without its end record still sends the data it held.
  if (!ended && !failure_) SendHexFrame();
  std::fclose(image_);
  image_ = nullptr;
  if (!failure_) ui_.progress_set(100);
}

int CMonLoader::SendHexFrame() {
  if (!frame_pending_ || byte_count_ == 0) {
    frame_pending_ = 0;
    return 0;
  }
  frame_pending_ = 0;
  hex_frame_[3] = static_cast<uint8_t>(byte_count_ >> 8);
  hex_frame_[4] = static_cast<uint8_t>(byte_count_);
  return Transact(hex_frame_);
}

int CMonLoader::HexRecordOld(const std::string& line) {
  uint32_t count, offset, type;
  if (!hex_value(line, 1, 2, &count) || !hex_value(line, 3, 4, &offset) || !hex_value(line, 7, 2, &type) ||
      line.size() < 9 + 2 * count) {
    Fail(8005);
    return 0;
  }
  auto start_frame = [this](uint16_t at) {
    uint8_t command = model_index_ == 5 ? loader::kOldHexData7099 : loader::kOldHexData;
    hex_frame_ = loader::old_hex_data(command, at, {});
    frame_pending_ = 1;
    byte_count_ = 0;
    load_offset_ = at;
  };
  switch (type) {
    case 0x02: {
      uint32_t segment;
      if (count < 2 || !hex_value(line, 9, 4, &segment)) {
        Fail(8005);
        return 0;
      }
      segment_accepted_ = segment == 0x2100;
      if (segment_accepted_) new_block_ = 1;
      return 1;
    }
    case 0x00: {
      if (!segment_accepted_) return 1;
      if (new_block_ || offset != load_offset_) {
        if (SendHexFrame()) return 0;
        start_frame(static_cast<uint16_t>(offset));
        new_block_ = 0;
      }
      for (uint32_t i = 0; i < count; ++i) {
        uint32_t b;
        if (!hex_value(line, 9 + 2 * i, 2, &b)) {
          Fail(8005);
          return 0;
        }
        hex_frame_.push_back(static_cast<uint8_t>(b));
        ++load_offset_;
        if (++byte_count_ == kRecordSize) {
          if (SendHexFrame()) return 0;
          start_frame(load_offset_);
        }
      }
      return 1;
    }
    case 0x01:
      SendHexFrame();
      if (!failure_ && patch_) Transact(loader::old_patch_byte(patch_->address, patch_->value));
      if (!failure_) Transact(loader::old_single(loader::kOldEndOfImage));
      return 0;
    default:
      return 1;
  }
}

int CMonLoader::SrecordOld(const std::string& line) {
  SRecord r;
  if (!parse_srecord(line, r)) {
    Fail(8005);
    return 0;
  }
  if (!r.data) return 1;
  return Transact(loader::old_srecord_data(r.address, r.bytes)) ? 0 : 1;
}

void CMonLoader::RunCommandFile() {
  log_ = std::fopen(log_path_.c_str(), "w");
  if (!log_) Fail(8004);
  std::FILE* f = open_image(image_path_);
  if (!f) {
    Fail(8004);
  } else {
    ui_.progress_open(9004);
    std::string line;
    long consumed = 0, lines = 0, used = 0;
    for (;;) {
      LineRead got = read_line(f, line, kRequestLimit, &used);
      if (got == LineRead::kEnd) break;
      if (got == LineRead::kTooLong) {
        Fail(8005);
        break;
      }
      consumed += static_cast<long>(line.size()) + 2;
      if (line.empty() || line[0] != '#') {
        std::vector<uint8_t> request;
        std::string piece;
        auto take = [&request, &piece] {
          unsigned v = 0;
          if (std::sscanf(piece.c_str(), "%X", &v) != 1) v = 0;
          request.push_back(static_cast<uint8_t>(v));
          piece.clear();
        };
        for (char c : line) {
          if (c == ' ' || c == '\t') continue;
          if (c == ',') take();
          else piece.push_back(c);
        }
        take();
        if (log_) {
          std::fprintf(log_, "Send:(%s)\n", log_time_stamp().c_str());
          for (uint8_t b : request) std::fprintf(log_, "%02X ", b);
          std::fprintf(log_, "\n");
        }
        int rc = Transact(request);
        if (log_) {
          std::fprintf(log_, "Receive(%s):\n", log_time_stamp().c_str());
          for (uint8_t b : reply_) std::fprintf(log_, "%02X ", b);
          std::fprintf(log_, "\n");
        }
        if (rc) Fail(8005);
      }
      Progress(consumed, ++lines, kCommandEvery);
      if (AbortAccepted()) break;
    }
    std::fclose(f);
  }
  if (log_) {
    std::fclose(log_);
    log_ = nullptr;
  }
}

}  // namespace monload
