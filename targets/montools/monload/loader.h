// CMonLoader, the loader program's engine: every operation opens its own
// transport session, runs commands of the monitor-loader protocol and
// closes the session again. The user is reached only through the
// UserInterface; callers learn whether the operation failed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "targets/montools/loader_protocol/packing.h"
#include "targets/montools/loader_protocol/replies.h"
#include "targets/montools/monload/user_interface.h"

struct TransFrame;

namespace monload {

struct MonCommSettings {
  int kind = 1;  // 1 RS-232C, 0 LAN, any other USB
  int baud = 9600;
  int com_number = 1;
  std::string port_name = "COM1";
  std::string host_name;
  std::string usb_device;  // the USB module's path for a USB session
};

struct MonAreaRecord {
  int32_t number = 0;
  int32_t port = 0;
  int32_t configured = 0;
  std::string name;
};

struct MonImageInfo {
  int32_t major = -1;
  int32_t minor = -1;
  int32_t patch = -1;
  uint16_t id = 0xFFFF;
  std::string type = "???";
};

struct MonEntryInfo {
  loader::MonVersionRecord loader, common, sub;
  const loader::MonVersionRecord* monitors = nullptr;
  int monitor_count = 0;
  const MonAreaRecord* areas = nullptr;
  int area_count = 0;
};

// The -x option: a byte written after an older model's HEX image.
struct PatchRequest {
  uint32_t address = 0;
  uint8_t value = 0;
};

inline constexpr int kRecordSize = 1000;
inline constexpr int kReplyCapacity = 2048;
inline constexpr int kMonitorTableLimit = 3;
inline constexpr int kAreaTableLimit = 32;
// The percentage follows every 42nd line of a text image, every 6th of a
// command file and every 6th block of a binary image.
inline constexpr int kTextEvery = 42;
inline constexpr int kBlockEvery = 6;
inline constexpr int kCommandEvery = 6;

class CMonLoader {
 public:
  explicit CMonLoader(UserInterface& ui);
  ~CMonLoader();
  CMonLoader(const CMonLoader&) = delete;
  CMonLoader& operator=(const CMonLoader&) = delete;

  void set_kind(int kind) { comm_.kind = kind; }
  void set_baud(int baud) { comm_.baud = baud; }
  void set_com_number(int n);
  // Linux names the serial line by its path.
  void set_port_name(std::string name) { comm_.port_name = std::move(name); }
  void set_host_name(std::string name) { comm_.host_name = std::move(name); }
  void set_usb_device(std::string text) { comm_.usb_device = std::move(text); }
  void set_image_path(std::string path) { image_path_ = std::move(path); }
  void set_model_index(int index) { model_index_ = index; }
  void set_port_number(int n) { port_number_ = n; }
  void set_area_number(int n) { area_number_ = n; }
  void set_monitor_area(int n) { monitor_area_ = n; }
  void set_protocol(int protocol) { protocol_ = protocol; }
  void set_log_path(std::string path) { log_path_ = std::move(path); }
  void set_patch(std::optional<PatchRequest> patch) { patch_ = patch; }

  int LoadImage();
  int ReadImageInfo(MonImageInfo* out);
  int ReadEntryInfo(MonEntryInfo* out);
  int Erase(int what, uint16_t id);
  int SelectMonitor(uint16_t id);
  int Configure();

  const MonCommSettings& comm() const { return comm_; }
  uint16_t emulator_type() const { return emulator_type_; }

 private:
  enum class Result { kImage, kBinary, kCommand };

  int OpenSession();
  void CloseSession();
  // One exchange and its check; a failure is reported and sets the flag.
  int Transact(const std::vector<uint8_t>& request, bool report = true);
  void ReportError(int error);
  void Fail(int message);
  bool flash_model() const { return model_index_ >= 2 && model_index_ <= 4; }
  int Identify();
  int ReadAreaList();
  int EraseFlash(int what, uint16_t id);
  int SelectMonitorCmd(uint16_t id);
  int ConfigureCmd();
  int RegisterFileInfo(const std::string& name, uint32_t low, uint32_t high);
  void DownloadMonitor();
  void RecoveryErase();
  void DownloadConfiguration();
  void DownloadHexOld();
  int HexRecordOld(const std::string& line);
  int SendHexFrame();
  int SrecordOld(const std::string& line);
  void DownloadBinaryOld();
  // The message that refuses a binary image before anything is sent
  // (8004 unreadable, 8005 empty); 0 for an image that can go.
  int binary_image_refusal() const;
  void RestartMonitor();
  void RunCommandFile();
  void GetFileStamp();
  // Consumed bytes of the image; the dialog follows every `every` lines.
  void Progress(long consumed, long lines, int every);
  bool AbortAccepted();
  size_t PackLimit() const;
  int SessionFrame(const std::function<void()>& command);

  UserInterface& ui_;
  MonCommSettings comm_;
  std::string image_path_;
  int failure_ = 0;
  // HEX reader state.
  int new_block_ = 1;
  int frame_pending_ = 0;
  int byte_count_ = 0;
  uint16_t load_offset_ = 0;
  int segment_accepted_ = 0;
  std::vector<uint8_t> hex_frame_;
  std::FILE* image_ = nullptr;
  std::FILE* log_ = nullptr;
  long image_size_ = 0;
  std::string time_text_;
  uint32_t time_low_ = 0, time_high_ = 0;
  TransFrame* frame_;
  std::vector<uint8_t> reply_;
  int model_index_ = 2;
  int port_number_ = 0;
  int area_number_ = 0;
  int monitor_area_ = 0;
  std::vector<MonAreaRecord> areas_;
  std::vector<loader::MonVersionRecord> monitors_;
  loader::MonVersionRecord loader_{-1, -1, -1, 0, 0}, common_{-1, -1, -1, 0, 0}, sub_{-1, -1, -1, 0, 0};
  MonImageInfo image_info_;
  uint16_t emulator_type_ = 0;
  int protocol_ = 0;
  std::string log_path_;
  std::optional<PatchRequest> patch_;
};

}  // namespace monload
