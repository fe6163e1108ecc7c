#include "targets/montools/wvboot/boot_engine.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "targets/montools/loader_protocol/commands.h"
#include "targets/montools/loader_protocol/requests.h"
#include "targets/montools/monload/image_text.h"
#include "targets/transport/records.h"
#include "targets/transport/transport.h"

namespace wvboot {
namespace {

constexpr int kReplyCapacity = 65536;
constexpr int kFormatError = 519;
constexpr int kFileMissing = 529;
constexpr int kAborted = -3;

struct OpenFailure {
  int transport;
  int error;
};
constexpr std::array<OpenFailure, 8> kOpenFailures{{
    {0, 0}, {4, 530}, {32, 8}, {34, 522}, {36, 531}, {39, 6}, {40, 532}, {41, 533},
}};
constexpr int kOpenFailureOther = 515;

int open_error(int transport) {
  for (const OpenFailure& f : kOpenFailures)
    if (f.transport == transport) return f.error;
  return kOpenFailureOther;
}

std::string file_name_of(const std::string& path) {
  size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

int module_model_index(const std::string& name) {
  static constexpr std::array<const char*, 6> kNames{"EQ7041", "EQ7097", "EQ7098", "EQ7099", "EQ7047-01", "EQ7047-05"};
  for (size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<int>(i);
  return -1;
}

CBootEngine::CBootEngine(BootUi& ui) : ui_(ui), frame_(new TransFrame) {}
CBootEngine::~CBootEngine() { delete frame_; }

void CBootEngine::SetEmulatorName(const std::string& name) {
  emulator_ = name;
  model_index_ = module_model_index(name);
}

int CBootEngine::Fail(int error) {
  error_ = error;
  return 1;
}

int CBootEngine::OpenSession() {
  error_ = 0;
  TransOpenRequest req{};
  req.framing = 1;
  switch (settings_.comm_kind) {
    case 0:
      req.device_type = kTransDeviceRs;
      req.name = settings_.port_name.c_str();
      req.baud = settings_.baud;
      break;
    case 1:
      req.device_type = kTransDeviceLan;
      req.name = settings_.host_name.c_str();
      break;
    case 2:
      req.device_type = kTransDeviceUsb;
      std::snprintf(req.usb_path, sizeof req.usb_path, "%s", settings_.usb_device.c_str());
      req.usb_product = settings_.usb_product;
      break;
    default: return Fail(2);
  }
  if (int r = TransOpen(&req)) return Fail(open_error(r));
  TransSetProtocol(settings_.protocol);
  return 0;
}

void CBootEngine::CloseSession() { TransClose(); }

int CBootEngine::Transact(const std::vector<uint8_t>& request) {
  std::memcpy(frame_->send, request.data(), request.size());
  frame_->send_length = static_cast<int32_t>(request.size());
  frame_->receive_length = kReplyCapacity;
  int rc = TransTransact(frame_);
  size_t got = rc == 0 ? static_cast<size_t>(std::clamp(frame_->receive_length, 0, kReplyCapacity)) : 0;
  reply_.assign(frame_->receive, frame_->receive + got);
  loader::ReplyCheck c = loader::check_reply(rc, reply_);
  switch (c.kind) {
    case loader::ReplyCheck::kOk: return 0;
    case loader::ReplyCheck::kTransport: return Fail(0x2000 + c.transport_code);
    case loader::ReplyCheck::kEmulator: return Fail(0x1000 + c.emulator_code);
    // No status byte: a reply the emulator could not have meant.
    case loader::ReplyCheck::kShort: return Fail(0x2000 + 7);
  }
  return 1;
}

int CBootEngine::SetInterface(bool option_a, bool option_b) {
  static constexpr uint8_t kInterfaces[] = {loader::kInterfaceRs, loader::kInterfaceLan, loader::kInterfaceUsb};
  if (settings_.comm_kind < 0 || settings_.comm_kind > 2) return Fail(1);
  return Transact(loader::set_interface(option_a, option_b, kInterfaces[settings_.comm_kind]));
}

int CBootEngine::Identify(loader::IdentifyReply& record) {
  load_allowed_ = monitor_a_ = monitor_b_ = 0;
  if (!allowed_) return 0;
  if (Transact(loader::identify())) return 1;
  const bool flash = model_index_ == kModelEQ7098 || model_index_ == kModelEQ7047_01 || model_index_ == kModelEQ7047_05;
  size_t count_at = flash ? loader::kMonitorCountOffset : loader::kMonitorCountOffsetOther;
  if (!loader::parse_identify(reply_, count_at, loader::kModuleMonitorLimit, record)) return Fail(0x2000 + 7);
  const uint8_t b19 = record.condition[0], b20 = record.condition[1];
  if (model_index_ == kModelEQ7098) {
    load_allowed_ = (b19 & 0x02) == 0;
    if (load_allowed_) load_mode_ = series_word_ == 1 ? 5 : (b19 & 0x04) ? 4 : 3;
    monitor_a_ = (b20 & 0x01) == 0;
    monitor_b_ = (b20 & 0x02) == 0;
    const bool option2 = b20 & 0x04, option6 = b20 & 0x40;
    if (series_word_ == 1) {
      if (!load_allowed_ && !option6) load_mode_ = 5;
    } else if (monitor_b_) {
      if (load_allowed_) return Fail(7);
      load_mode_ = 4;
      monitor_a_ = 1;
      monitor_b_ = 0;
    } else if (load_allowed_) {
      if (monitor_a_) return Fail(7);
      monitor_a_ = monitor_b_ = 0;
    } else {
      if (!monitor_a_ || !option6 || !option2) return Fail(7);
      load_mode_ = 4;
      monitor_a_ = 1;
      monitor_b_ = 0;
    }
  } else if (model_index_ == kModelEQ7047_01) {
    // Any other setting of the low nibble allows no load mode.
    load_mode_ = (b19 & 0x0F) == 1 ? 1 : (b19 & 0x0F) == 8 ? 0 : -1;
  } else if (model_index_ == kModelEQ7047_05) {
    load_mode_ = 0;
  }
  return 0;
}

int CBootEngine::ReadAreaList(AreaTable& table) {
  if (!allowed_) return 0;
  if (Transact(loader::area_list())) return 1;
  loader::AreaListReply r;
  if (!loader::parse_area_list(reply_, loader::kAreaLimit, r)) return Fail(0x2000 + 7);
  table.byte1 = r.byte1;
  table.mask = r.configured_mask;
  table.areas = r.areas;
  // The module keeps no port, times or name of a text without a file name.
  for (loader::AreaEntry& a : table.areas) {
    if (a.text_length <= 20) {
      a.port = 0;
      a.time_low = a.time_high = 0;
      a.name.clear();
    }
  }
  return 0;
}

int CBootEngine::ReadImageInfo(const std::string& path, monload::MonImageInfo& info) {
  info = monload::MonImageInfo{};
  std::FILE* f = path.empty() ? nullptr : monload::open_image(path);
  if (!f) return Fail(kFileMissing);
  bool ok = true;
  auto ends = [&path](const char* ext) {
    size_t n = std::strlen(ext);
    if (path.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(path[path.size() - n + i])) != ext[i]) return false;
    return true;
  };
  if (ends(".mhx")) ok = monload::find_image_header(f, &info);
  else if (ends(".hex")) info.type = "HEX";
  else if (ends(".bin")) info.type = "FPGA";
  std::fclose(f);
  if (!ok) {
    info = monload::MonImageInfo{};
    return Fail(kFormatError);
  }
  image_ = info;
  return 0;
}

bool CBootEngine::GetFileTime(const std::string& path, uint32_t* low, uint32_t* high) {
  struct stat st;
  *low = *high = 0;
  if (::stat(path.c_str(), &st) != 0) return false;
  uint64_t ft = (static_cast<uint64_t>(st.st_mtime) + 11644473600ULL) * 10000000ULL +
                static_cast<uint64_t>(st.st_mtim.tv_nsec / 100);
  *low = static_cast<uint32_t>(ft);
  *high = static_cast<uint32_t>(ft >> 32);
  return true;
}

int CBootEngine::EraseBefore(int area) {
  ui_.wait_open(std::string(kTextErasing) + "(" + image_.type + ")");
  int rc = 0;
  if (image_.type == "CMN") {
    rc = Transact(loader::erase(loader::kEraseCommon, {}, {}));
  } else if (image_.type == "SUB") {
    rc = Transact(loader::erase(loader::kEraseSub, {}, {}));
  } else if (image_.type == "MON") {
    if (selective_erase_) {
      uint8_t a = static_cast<uint8_t>(area);
      if (Transact(loader::erase_monitor_areas({&a, 1}))) {
        error_ = 0;
        selective_erase_ = 0;
        rc = Transact(loader::erase(loader::kEraseAllMonitors, {}, {}));
      }
    } else {
      rc = Transact(loader::erase(loader::kEraseAllMonitors, {}, {}));
    }
  } else {
    rc = Fail(kFormatError);
  }
  if (model_index_ == kModelEQ7047_05) ui_.wait_ms(2000);
  ui_.wait_close();
  return rc;
}

int CBootEngine::LoadMonitorImage(const std::string& path, int area) {
  error_ = 0;
  if (path.empty()) return Fail(kFileMissing);
  if (!allowed_) return 0;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return Fail(kFileMissing);
  const long size = static_cast<long>(st.st_size);
  std::FILE* f = monload::open_image(path);
  if (!f) return Fail(kFileMissing);
  // Read whole before the erase: a bad image must leave the flash as it was.
  if (!monload::srecord_image_sound(f)) {
    std::fclose(f);
    return Fail(kFormatError);
  }
  if (EraseBefore(area)) {
    std::fclose(f);
    return 1;
  }
  ui_.progress_open(std::string(kTextLoading) + "\n" + path);
  const size_t limit = static_cast<size_t>(std::max(2, (settings_.send_max - 10) / 2));
  const uint8_t area_byte = static_cast<uint8_t>(area);
  loader::ImagePacker packer(limit, [this, area_byte](uint8_t seq, uint32_t start, std::span<const uint8_t> data) {
    return Transact(loader::image_data(seq, area_byte, start, data));
  });
  std::string line;
  monload::SRecord r;
  long consumed = 0, lines = 0;
  bool failed = false;
  for (;;) {
    monload::LineRead got = monload::read_line(f, line, monload::kLineLimit, nullptr);
    if (got == monload::LineRead::kEnd) break;
    if (got == monload::LineRead::kTooLong || line.empty() || line[0] != 'S' || !monload::parse_srecord(line, r)) {
      failed = Fail(kFormatError);
      break;
    }
    if (r.data ? packer.add(r.address, r.bytes) : packer.break_image()) {
      failed = true;
      break;
    }
    consumed += static_cast<long>(line.size()) + 2;
    if (++lines % 42 == 0 && size > 0) ui_.progress_set(static_cast<int>(std::min(100L, consumed * 100 / size)));
    if (ui_.progress_pump() && ui_.ask_abort()) {
      failed = Fail(kAborted);
      break;
    }
  }
  if (!failed && packer.finish()) failed = true;
  std::fclose(f);
  ui_.progress_close();
  if (failed) {
    int error = error_;
    EraseBefore(area);
    error_ = error;
    return 1;
  }
  ui_.wait_open(kTextPleaseWait);
  ui_.wait_ms(300);
  ui_.wait_close();
  return 0;
}

int CBootEngine::DownloadBinary(const ConfigRecord& rec) {
  struct stat st;
  if (::stat(rec.path.c_str(), &st) != 0) return Fail(kFileMissing);
  std::FILE* f = monload::open_image(rec.path);
  if (!f) return Fail(kFileMissing);
  const long size = static_cast<long>(st.st_size);
  ui_.progress_open(std::string(kTextLoading) + "\n" + rec.path);
  const size_t block = static_cast<size_t>(std::max(2, settings_.block_base / 2));
  std::vector<uint8_t> buffer(block + 1);
  const uint8_t area = static_cast<uint8_t>(rec.area);
  uint8_t seq = loader::kSeqFirst;
  long consumed = 0, blocks = 0;
  bool failed = false;
  size_t n;
  while ((n = std::fread(buffer.data(), 1, block, f)) > 0) {
    consumed += static_cast<long>(n);
    if (n < block && n % 2) buffer[n++] = 0xFF;
    if (Transact(loader::binary_block(seq, area, {buffer.data(), n}))) {
      failed = true;
      break;
    }
    seq = loader::kSeqNext;
    if (++blocks % 6 == 0 && size > 0) ui_.progress_set(static_cast<int>(std::min(100L, consumed * 100 / size)));
    if (ui_.progress_pump() && ui_.ask_abort()) {
      failed = Fail(kAborted);
      break;
    }
  }
  std::fclose(f);
  if (!failed) {
    ui_.progress_set(100);
    ui_.wait_ms(300);
    failed = Transact(loader::binary_block(loader::kSeqClose, area, {})) != 0;
  }
  ui_.progress_close();
  if (failed) {
    int error = error_;
    ui_.wait_open(std::string(kTextErasing) + "(FPGA)");
    Transact(loader::erase(loader::kEraseListedAreas, {}, {&area, 1}));
    ui_.wait_close();
    error_ = error;
    return 1;
  }
  return 0;
}

int CBootEngine::LoadConfigurations(const std::vector<ConfigRecord>& records) {
  if (!allowed_) return records.empty() ? 0 : 1;
  for (const ConfigRecord& r : records) {
    if (DownloadBinary(r)) return 1;
    ui_.wait_open(kTextPleaseWait);
    ui_.wait_ms(300);
    ui_.wait_close();
    uint32_t low, high;
    GetFileTime(r.path, &low, &high);
    std::string name = file_name_of(r.path);
    loader::FileInfoEntry e{static_cast<uint8_t>(r.area), static_cast<uint8_t>(r.port), name, low, high};
    if (Transact(loader::register_file_info({&e, 1}))) return 1;
  }
  return 0;
}

int CBootEngine::EraseAreas(const std::vector<uint8_t>& areas) {
  ui_.wait_open(std::string(kTextErasing) + "(FPGA)");
  int rc = areas.empty() ? Transact(loader::erase(loader::kEraseAllAreas, {}, {}))
                         : Transact(loader::erase(loader::kEraseListedAreas, {}, areas));
  ui_.wait_close();
  return rc;
}

int CBootEngine::EraseConfigurations(const std::vector<ConfigRecord>& records) {
  std::vector<uint8_t> areas;
  for (const ConfigRecord& r : records) {
    if (r.path.empty()) return 1;
    areas.push_back(static_cast<uint8_t>(r.area));
  }
  return EraseAreas(areas);
}

int CBootEngine::ConfigureAreas(const std::vector<ConfigRecord>& records) {
  std::vector<uint8_t> areas;
  for (const ConfigRecord& r : records) {
    if (r.path.empty()) return Fail(kFormatError);
    areas.push_back(static_cast<uint8_t>(r.area));
  }
  if (!allowed_) return 0;
  return Transact(loader::configure(areas));
}

int CBootEngine::SelectMonitor(uint16_t id) {
  if (!allowed_) return 0;
  if (Transact(loader::select_monitor(id))) return 1;
  ui_.wait_ms(2000);
  return 0;
}

}  // namespace wvboot
