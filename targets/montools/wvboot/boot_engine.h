// CBootEngine: the loader module's emulator work over the monitor-loader
// protocol. Failures are error numbers for the caller, never boxes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "targets/montools/loader_protocol/replies.h"
#include "targets/montools/monload/loader.h"
#include "targets/montools/wvboot/boot_ui.h"

struct TransFrame;

namespace wvboot {

// The module's model index of an emulator name; -1 for another name.
int module_model_index(const std::string& name);
inline constexpr int kModelEQ7098 = 2, kModelEQ7047_01 = 4, kModelEQ7047_05 = 5;

// A configuration image of a download list.
struct ConfigRecord {
  int area = 0;
  int port = 0;
  int state = 0;
  std::string path;
};

struct AreaTable {
  uint8_t byte1 = 0;
  uint32_t mask = 0;
  std::vector<loader::AreaEntry> areas;
};

struct EngineSettings {
  int comm_kind = 0;  // the set-up's: 0 RS-232C, 1 LAN, 2 USB, -1 none
  std::string port_name = "COM1";
  int baud = 9600;
  std::string host_name;
  std::string usb_device;  // the USB module's path
  int usb_product = 0;
  int protocol = 0;
  int send_max = 1000;
  int block_base = 1000;
};

class CBootEngine {
 public:
  explicit CBootEngine(BootUi& ui);
  ~CBootEngine();
  CBootEngine(const CBootEngine&) = delete;
  CBootEngine& operator=(const CBootEngine&) = delete;

  EngineSettings& settings() { return settings_; }
  void set_allowed(bool allowed) { allowed_ = allowed; }
  void set_series_word(int word) { series_word_ = word; }
  void set_selective_erase(int mode) { selective_erase_ = mode; }
  int selective_erase() const { return selective_erase_; }
  void SetEmulatorName(const std::string& name);
  const std::string& emulator_name() const { return emulator_; }
  int model_index() const { return model_index_; }
  int error() const { return error_; }
  void clear_error() { error_ = 0; }
  int load_mode() const { return load_mode_; }
  int load_allowed() const { return load_allowed_; }
  int monitor_flag_a() const { return monitor_a_; }
  int monitor_flag_b() const { return monitor_b_; }

  int OpenSession();
  void CloseSession();
  int SetInterface(bool option_a, bool option_b);
  int Identify(loader::IdentifyReply& record);
  int ReadAreaList(AreaTable& table);
  int ReadImageInfo(const std::string& path, monload::MonImageInfo& info);
  static bool GetFileTime(const std::string& path, uint32_t* low, uint32_t* high);
  int LoadMonitorImage(const std::string& path, int area);
  int LoadConfigurations(const std::vector<ConfigRecord>& records);
  int EraseConfigurations(const std::vector<ConfigRecord>& records);
  int EraseAreas(const std::vector<uint8_t>& areas);
  int ConfigureAreas(const std::vector<ConfigRecord>& records);
  int SelectMonitor(uint16_t id);

 private:
  int Transact(const std::vector<uint8_t>& request);
  int Fail(int error);
  int EraseBefore(int area);
  int DownloadBinary(const ConfigRecord& r);

  BootUi& ui_;
  EngineSettings settings_;
  bool allowed_ = false;
  int series_word_ = -1;
  int selective_erase_ = 0;
  std::string emulator_;
  int model_index_ = -1;
  int error_ = 0;
  int load_mode_ = -1;
  int load_allowed_ = 0, monitor_a_ = 0, monitor_b_ = 0;
  monload::MonImageInfo image_;
  TransFrame* frame_;
  std::vector<uint8_t> reply_;
};

}  // namespace wvboot
