#include "targets/montools/monload/loader.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <functional>

#include "platform/nocase.h"
#include "platform/paths.h"
#include "targets/montools/loader_protocol/commands.h"
#include "targets/montools/loader_protocol/requests.h"
#include "targets/montools/loader_protocol/status_table.h"
#include "targets/montools/monload/image_text.h"
#include "targets/montools/monload/messages.h"
#include "targets/transport/profile.h"
#include "targets/transport/records.h"
#include "targets/transport/transport.h"

namespace monload {
namespace {

bool ends_with_nocase(const std::string& s, std::string_view ext) {
  return s.size() >= ext.size() && plat::equal_nocase(std::string_view(s).substr(s.size() - ext.size()), ext);
}

std::string file_name_of(const std::string& path) {
  size_t cut = path.find_last_of("/\\");
  std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  if (name.size() > 64) name.resize(64);
  return name;
}

}  // namespace

CMonLoader::CMonLoader(UserInterface& ui) : ui_(ui), frame_(new TransFrame) {
  trans::use_profile(trans::kProfileMonload);
}

CMonLoader::~CMonLoader() {
  if (image_) std::fclose(image_);
  if (log_) std::fclose(log_);
  delete frame_;
}

void CMonLoader::set_com_number(int n) {
  comm_.com_number = n;
  comm_.port_name = "COM" + std::to_string(n);
}

int CMonLoader::OpenSession() {
  TransOpenRequest req{};
  req.channel = 0;
  req.framing = 1;
  if (comm_.kind == 1) {
    req.device_type = kTransDeviceRs;
    req.name = comm_.port_name.c_str();
    req.baud = comm_.baud;
  } else if (comm_.kind == 0) {
    req.device_type = kTransDeviceLan;
    req.name = comm_.host_name.c_str();
  } else {
    req.device_type = kTransDeviceUsb;
    // The USB module is the one beside the program, never one the library
    // search would find first.
    std::string module = comm_.usb_device.empty() ? plat::program_dir() + "UxUSB.so" : comm_.usb_device;
    std::snprintf(req.usb_path, sizeof req.usb_path, "%s", module.c_str());
  }
  if (TransOpen(&req) != 0) {
    Fail(8015);
    return 1;
  }
  TransSetProtocol(protocol_);
  return 0;
}

void CMonLoader::CloseSession() { TransClose(); }

void CMonLoader::Fail(int message) {
  ui_.message(message);
  failure_ = 1;
}

void CMonLoader::ReportError(int error) { ui_.message(message_for_error(error)); }

int CMonLoader::Transact(const std::vector<uint8_t>& request, bool report) {
  std::memcpy(frame_->send, request.data(), request.size());
  frame_->send_length = static_cast<int32_t>(request.size());
  frame_->receive_length = kReplyCapacity;
  int rc = TransTransact(frame_);
  size_t got = rc == 0 ? static_cast<size_t>(std::clamp(frame_->receive_length, 0, kReplyCapacity)) : 0;
  reply_.assign(frame_->receive, frame_->receive + got);
  loader::ReplyCheck check = loader::check_reply(rc, reply_);
  int error = 0;
  switch (check.kind) {
    case loader::ReplyCheck::kOk: return 0;
    case loader::ReplyCheck::kTransport: error = check.transport_code; break;
    case loader::ReplyCheck::kEmulator: error = loader::program_error_for_status(check.emulator_code); break;
    // A reply without its status byte is no success.
    case loader::ReplyCheck::kShort: error = 2073; break;
  }
  if (report) ReportError(error);
  failure_ = 1;
  return error;
}

int CMonLoader::Identify() {
  loader_ = common_ = sub_ = loader::MonVersionRecord{-1, -1, -1, 0, 0};
  monitors_.clear();
  if (Transact(loader::identify())) return 1;
  loader::IdentifyReply id;
  if (!loader::parse_identify(reply_, loader::kMonitorCountOffset, kMonitorTableLimit, id)) {
    ReportError(2073);
    failure_ = 1;
    return 1;
  }
  emulator_type_ = id.emulator_type;
  const loader::ModelRecord* model = loader::model_by_index(model_index_);
  if (!model || id.emulator_type != model->expected_type) {
    Fail(8203);
    return 1;
  }
  loader_ = id.loader;
  common_ = id.common;
  sub_ = id.sub;
  monitors_ = id.monitors;
  return 0;
}

int CMonLoader::ReadAreaList() {
  areas_.clear();
  if (Transact(loader::area_list())) return 1;
  loader::AreaListReply list;
  if (!loader::parse_area_list(reply_, kAreaTableLimit, list)) {
    ReportError(2073);
    failure_ = 1;
    return 1;
  }
  for (const loader::AreaEntry& e : list.areas) {
    MonAreaRecord a;
    a.number = e.number;
    a.configured = e.number >= 0 && e.number < 32 ? static_cast<int32_t>(list.configured_mask >> e.number & 1) : 0;
    if (e.text_length != 0) {
      a.port = e.port;
      a.name = e.name;
    }
    areas_.push_back(std::move(a));
  }
  return 0;
}

int CMonLoader::EraseFlash(int what, uint16_t id) {
  std::vector<uint16_t> ids;
  std::vector<uint8_t> areas;
  if (what & loader::kEraseListedMonitors) ids.push_back(id);
  if (what & loader::kEraseListedAreas) areas.push_back(static_cast<uint8_t>(area_number_));
  ui_.wait_open(message_text(9010));
  int rc = Transact(loader::erase(static_cast<uint8_t>(what), ids, areas));
  if (model_index_ == 4) ui_.wait_ms(2000);
  ui_.wait_close();
  return rc ? 1 : 0;
}

int CMonLoader::SelectMonitorCmd(uint16_t id) {
  int rc = Transact(loader::select_monitor(id));
  ui_.wait_ms(1000);
  return rc ? 1 : 0;
}

int CMonLoader::ConfigureCmd() {
  uint8_t area = static_cast<uint8_t>(area_number_);
  return Transact(loader::configure({&area, 1})) ? 1 : 0;
}

int CMonLoader::RegisterFileInfo(const std::string& name, uint32_t low, uint32_t high) {
  loader::FileInfoEntry e;
  e.area = static_cast<uint8_t>(area_number_);
  e.port = static_cast<uint8_t>(port_number_);
  e.name = name;
  e.time_low = low;
  e.time_high = high;
  return Transact(loader::register_file_info_one(e)) ? 1 : 0;
}

void CMonLoader::GetFileStamp() {
  image_size_ = 0;
  time_text_.clear();
  time_low_ = time_high_ = 0;
  struct stat st;
  if (::stat(image_path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  image_size_ = static_cast<long>(st.st_size);
  std::tm tm{};
  time_t t = st.st_mtime;
  if (localtime_r(&t, &tm)) {
    char text[128];
    if (std::strftime(text, sizeof text, "%H:%M:%S %A, %B %d, %Y", &tm)) time_text_ = text;
  }
  // A Windows file time: 100 ns units since 1601.
  uint64_t ft = (static_cast<uint64_t>(st.st_mtime) + 11644473600ULL) * 10000000ULL +
                static_cast<uint64_t>(st.st_mtim.tv_nsec / 100);
  time_low_ = static_cast<uint32_t>(ft);
  time_high_ = static_cast<uint32_t>(ft >> 32);
}

void CMonLoader::Progress(long consumed, long lines, int every) {
  if (lines % every != 0 || image_size_ <= 0) return;
  ui_.progress_set(static_cast<int>(std::min<long long>(100, consumed * 100LL / image_size_)));
}

bool CMonLoader::AbortAccepted() {
  if (!ui_.progress_pump()) return false;
  if (!ui_.ask(9003)) return false;
  failure_ = 1;
  return true;
}

size_t CMonLoader::PackLimit() const {
  if (comm_.kind == 1 || comm_.kind == 0) return 795;
  return model_index_ == 4 ? 8190 : 32763;
}

int CMonLoader::LoadImage() {
  failure_ = 0;
  new_block_ = 1;
  frame_pending_ = 0;
  byte_count_ = 0;
  load_offset_ = 0;
  segment_accepted_ = 0;
  if (image_path_.empty()) return 1;
  if (OpenSession()) return 1;
  GetFileStamp();
  std::string name = file_name_of(image_path_);
  bool bin = ends_with_nocase(image_path_, ".bin");
  bool cmd = ends_with_nocase(image_path_, ".cmd");
  Result result = Result::kImage;
  if (flash_model()) {
    if (Identify()) {
      CloseSession();
      return 1;
    }
    if (bin) {
      // A configuration image that cannot be read, or holds nothing, is
      // refused before its area is erased.
      if (int message = binary_image_refusal()) {
        Fail(message);
        CloseSession();
        return 1;
      }
      if (EraseFlash(loader::kEraseListedAreas, 0) || RegisterFileInfo(name, time_low_, time_high_)) {
        CloseSession();
        return 1;
      }
      DownloadConfiguration();
      result = Result::kBinary;
    } else if (cmd) {
      RunCommandFile();
      result = Result::kCommand;
    } else {
      DownloadMonitor();
    }
  } else {
    if (bin) {
      if (int message = binary_image_refusal()) Fail(message);
      else if (Transact(loader::old_file_name(loader::kOldBinaryFileName, name)) == 0) DownloadBinaryOld();
      result = Result::kBinary;
    } else if (cmd) {
      RunCommandFile();
      result = Result::kCommand;
    } else {
      DownloadHexOld();
      if (model_index_ == 5 && !failure_) Transact(loader::old_file_name(loader::kOldImageFileName, name));
    }
  }
  ui_.progress_close();
  ui_.progress_open(9006);
  if (failure_ || result == Result::kCommand) {
    ui_.progress_close();
    CloseSession();
    return 1;
  }
  ui_.progress_set(100);
  if (result == Result::kImage && !flash_model()) RestartMonitor();
  ui_.progress_close();
  CloseSession();
  ui_.completion();
  return 0;
}

int CMonLoader::binary_image_refusal() const {
  std::FILE* f = open_image(image_path_);
  if (!f) return 8004;
  const bool empty = std::fgetc(f) == EOF;
  const bool unread = std::ferror(f) != 0;
  std::fclose(f);
  return unread ? 8004 : empty ? 8005 : 0;
}

void CMonLoader::RestartMonitor() {
  uint8_t command = model_index_ == 5 ? loader::kOldRestart7099 : loader::kOldRestart;
  if (Transact(loader::old_single(command))) {
    // The load itself went through: the completion dialog still follows.
    failure_ = 0;
    return;
  }
  CloseSession();
  ui_.wait_open(kInitializingText);
  ui_.wait_ms(10000);
  ui_.wait_close();
}

int CMonLoader::ReadImageInfo(MonImageInfo* out) {
  failure_ = 0;
  GetFileStamp();
  bool mhx = ends_with_nocase(image_path_, ".mhx");
  bool hex = ends_with_nocase(image_path_, ".hex");
  bool bin = ends_with_nocase(image_path_, ".bin");
  std::FILE* f = open_image(image_path_);
  if (!f) {
    failure_ = 1;
  } else {
    if (mhx) {
      if (!find_image_header(f, &image_info_)) {
        ui_.message(8005);
        failure_ = 1;
      }
    } else if (hex) {
      image_info_ = MonImageInfo{};
      image_info_.type = "HEX";
    } else if (bin) {
      image_info_ = MonImageInfo{};
      image_info_.type = "FPGA";
    }
    std::fclose(f);
  }
  if (failure_) {
    image_info_.id = 0xFFFF;
    image_info_.major = image_info_.minor = image_info_.patch = -1;
  }
  if (out) *out = image_info_;
  return 0;
}

int CMonLoader::SessionFrame(const std::function<void()>& command) {
  failure_ = 0;
  if (OpenSession()) return 1;
  if (flash_model()) command();
  CloseSession();
  return failure_;
}

int CMonLoader::ReadEntryInfo(MonEntryInfo* out) {
  int rc = SessionFrame([this] {
    if (Identify() == 0) ReadAreaList();
  });
  if (out) {
    out->loader = loader_;
    out->common = common_;
    out->sub = sub_;
    out->monitors = monitors_.data();
    out->monitor_count = static_cast<int>(monitors_.size());
    out->areas = areas_.data();
    out->area_count = static_cast<int>(areas_.size());
  }
  return rc;
}

int CMonLoader::Erase(int what, uint16_t id) {
  return SessionFrame([this, what, id] { EraseFlash(what, id); });
}

int CMonLoader::SelectMonitor(uint16_t id) {
  return SessionFrame([this, id] { SelectMonitorCmd(id); });
}

int CMonLoader::Configure() {
  return SessionFrame([this] { ConfigureCmd(); });
}

}  // namespace monload
