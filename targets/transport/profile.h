// Where a tool's transport departs from the standard one. A tool picks
// its row once, before its first open; the one transport reads the row at
// each point where the tools differ.
#pragma once

#include <array>
#include <string_view>

namespace trans {

// How an RS-232C frame goes out.
enum class RsWrite {
  kBlock,     // one block
  kPieces64,  // 64-byte pieces, 1 ms before each full one
  kWait100,   // 100 ms, then one block
};

// Where the exchange dumps go.
enum class Dumps {
  kStandard,  // the output or message boxes, as switched
  kNone,
  kOwner,     // the owner's output only, as switched on: "Send:" and "Recv:" lines of at most 256 characters
};

struct TransProfile {
  std::string_view name;
  int default_timeout_ms;
  int rs_lan_open_timeout_ms;      // 0: the default stays
  bool end_worker_after_failed_open;
  bool continue_sequence;          // a new worker numbers on from the last one
  int exchange_retries;            // after the first attempt
  int write_attempts;              // of one frame before its failure counts
  bool check_binary_channel;       // a binary reply's channel byte compared too
  bool rts_cts;                    // RS-232C handshake
  RsWrite rs_write;
  int frame_capacity;              // bytes each way of one exchange
  bool byte_io;                    // TransSendByte and TransReceiveByte served
  bool reset_before_timeout;       // the device's reset runs before its time-out is set
  Dumps dumps;
  bool usb_second_module;          // a failed USB open tries the "_DK" module beside it
};

inline constexpr std::array<TransProfile, 4> kProfiles{{
    {"standard", 25000, 0, false, false, 3, 1, false, false, RsWrite::kBlock, 65536, false, false, Dumps::kStandard, true},
    {"monload", 10000, 20000, true, true, 5, 1, true, true, RsWrite::kPieces64, 65536, false, true, Dumps::kNone, true},
    {"WvBoot", 10000, 20000, true, true, 5, 1, true, true, RsWrite::kPieces64, 65536, false, false, Dumps::kOwner, true},
    {"lanaddr", 10000, 0, false, false, 3, 3, true, true, RsWrite::kWait100, 2148, true, false, Dumps::kNone, false},
}};
static_assert(kProfiles[0].name == "standard" && kProfiles[3].name == "lanaddr");

inline constexpr const TransProfile& kProfileStandard = kProfiles[0];
inline constexpr const TransProfile& kProfileMonload = kProfiles[1];
inline constexpr const TransProfile& kProfileWvBoot = kProfiles[2];
inline constexpr const TransProfile& kProfileLanaddr = kProfiles[3];

// Picks the row the process's transport follows; refused with 21 while a
// worker runs. The default time-out becomes the row's.
int use_profile(const TransProfile& profile);
const TransProfile& profile();

}  // namespace trans
