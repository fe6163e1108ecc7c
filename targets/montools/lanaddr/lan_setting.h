// The two ways an emulator's network settings are read and written: the
// text monitor (method 1, byte by byte up to its "#" prompt) and the
// binary command (method 3, one exchange). The transport is open around
// every call and stays open.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lanaddr {

struct LanSettings {
  uint8_t mac_kind = 0;  // 0 the universal MAC address, 1 the local one
  std::array<uint8_t, 4> ip{};
  uint16_t port = 0;
  std::array<uint8_t, 4> mask{};
  std::array<uint8_t, 6> universal_mac{};
  std::array<uint8_t, 6> local_mac{};
};

// What the methods need of the transport; the program's link is the
// process's transport, the tests' a script.
class LanLink {
 public:
  virtual ~LanLink() = default;
  virtual int send_byte(uint8_t byte) = 0;
  virtual int receive_byte(uint8_t* byte) = 0;
  virtual int set_timeout(int ms) = 0;
  // One request and its reply; reply holds at most capacity bytes.
  virtual int transact(std::span<const uint8_t> request, int capacity, std::vector<uint8_t>* reply) = 0;
};

// The process's transport.
LanLink& transport_link();

inline constexpr uint8_t kPrompt = '#';
inline constexpr uint8_t kCarriageReturn = 0x0D;
inline constexpr int kSyncCarriageReturns = 4;
// A wait for the prompt gives up after this many other bytes.
inline constexpr int kPromptSearchLimit = 2048;
inline constexpr size_t kReplyLineLimit = 500;
inline constexpr int kSysAttempts = 5;
inline constexpr int kTextMonitorTimeoutMs = 10000;
inline constexpr int kCommandCapacity = 2148;
inline constexpr uint8_t kCmdWrite = 0xD0;
inline constexpr uint8_t kCmdRead = 0xD1;
// The failure of a prompt wait that met too many bytes without it.
inline constexpr int kNoPrompt = 7;

// Fills s from the text of a SYS reply (after its echo); false when a
// field is missing, short or not hexadecimal. The mask stays as it was.
bool parse_sys_reply(std::string_view reply, LanSettings& s);

int read_text_monitor(LanLink& link, LanSettings& s);
int write_text_monitor(LanLink& link, const LanSettings& s);
int read_command(LanLink& link, LanSettings& s);
int write_command(LanLink& link, const LanSettings& s);

// The request bytes of a method-3 write.
std::vector<uint8_t> write_request(const LanSettings& s);

}  // namespace lanaddr
