// The LAN-address program's working data and operations, as its form and
// communication dialog start them: the emulator list, the communication
// choice, Read and Set with their messages. The Qt views show this
// model; the transport is reached through a LanConnection.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "targets/montools/lanaddr/emulator_table.h"
#include "targets/montools/lanaddr/form_model.h"
#include "targets/montools/lanaddr/lan_setting.h"

namespace lanaddr {

// One session with the emulator: opened, used through its link, closed.
class LanConnection {
 public:
  virtual ~LanConnection() = default;
  virtual int open_rs(const std::string& port, int baud) = 0;
  virtual int open_usb(int usb_parameter) = 0;
  virtual LanLink& link() = 0;
  virtual void close() = 0;
};

// The process's transport in the program's row; the USB module is the
// one beside the program.
class TransportConnection final : public LanConnection {
 public:
  TransportConnection();
  int open_rs(const std::string& port, int baud) override;
  int open_usb(int usb_parameter) override;
  LanLink& link() override { return transport_link(); }
  void close() override;
};

// What the operations ask of the program.
class LanHost {
 public:
  virtual ~LanHost() = default;
  // A message box; info for the information box of a finished Set.
  virtual void message(int number, bool info = false) = 0;
  // The field of a refused Set gets the focus.
  virtual void focus(int control) = 0;
  virtual void close_program() = 0;
};

struct LanSetupData {
  std::vector<LanEmulatorEntry> table;
  std::string current = "EQ7098";
  int method = 0;
  int kind = 0;  // 0 RS-232C, 1 USB
  std::string baud = "9600";
  std::string port = "COM1";
  LanSettings read, write;
};

// What the communication dialog starts with and hands back on OK.
struct CommunicationChoice {
  std::vector<std::string> bauds;
  std::string baud;
  std::string port;
  int kind = 0;
  bool usb_allowed = true;
};

inline constexpr const char* kLanComPorts[] = {"COM1", "COM2", "COM3", "COM4"};

// The Japanese user interface: a locale that begins with "ja" and no
// first argument "-e" (any case).
bool japanese_interface(std::string_view locale, const std::vector<std::string>& args);
// The user's locale for messages: LC_ALL, else LC_MESSAGES, else LANG.
std::string message_locale();

class LanProgram {
 public:
  LanProgram(LanConnection& connection, LanHost& host) : connection_(connection), host_(host) {}

  LanSetupData& data() { return data_; }
  LanForm& form() { return form_; }
  const LanControls& controls() const { return controls_; }
  const std::vector<std::string>& names() const { return names_; }
  bool set_enabled() const { return form_.read_done; }

  // The form's first showing over the read table; false (after 8009 and
  // the program's close) when it is empty.
  bool show_form(std::vector<LanEmulatorEntry> table);
  // The dialog's start for the emulator named in the form; nothing (after
  // 8006) for a name the table does not hold.
  std::optional<CommunicationChoice> communication(const std::string& name);
  void communication_ok(const CommunicationChoice& choice);
  bool read(const std::string& name);
  bool set(const std::string& name);
  void universal_chosen();
  void local_chosen();

 private:
  const LanEmulatorEntry* find_current(const std::string& name);
  int open(const LanEmulatorEntry& e);

  LanConnection& connection_;
  LanHost& host_;
  LanSetupData data_;
  LanForm form_;
  LanControls controls_;
  std::vector<std::string> names_;
};

}  // namespace lanaddr
