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

// The frame formats a row builds; the communication format number
// chooses among them.
enum class FrameSet {
  kAll,              // hex-ASCII, binary, length-prefixed, prompt-terminated
  kHexBinary,        // by the framing flag alone; the format number is not read
  kHexBinaryLength,  // a non-zero format number gives the length-prefixed frame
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
  bool usb_length_reassembly;      // a length-prefixed reply read in whole packets by its length
  bool lan_read_ahead;             // a LAN read takes all that arrived (else exactly one byte)
  int lan_send_buffer;             // bytes; 0: the socket's own
  bool rs_flow_chars;              // XON 0x11 and XOFF 0x13 set (else the port's kept)
  bool rs_low_bauds;               // 1200 and 2400 accepted
  FrameSet frames;
  int reply_timeout_ms;            // the time-out within a reply frame; 0: the device's
};

inline constexpr int kLanSendBuffer = 16384;

// The communication format number a row's exchange follows: a row
// without the length-prefixed frame never reads it, and a hex-ASCII
// frame is never length-prefixed there.
constexpr int row_format(FrameSet set, int format, int framing) {
  switch (set) {
    case FrameSet::kAll: return format;
    case FrameSet::kHexBinary: return 0;
    case FrameSet::kHexBinaryLength: return framing != 0 && format != 0 ? 1 : 0;
  }
  return format;
}

inline constexpr std::array<TransProfile, 4> kProfiles{{
    {"standard", 25000, 0, false, false, 3, 1, false, false, RsWrite::kBlock, 65536, false, false, Dumps::kStandard, true,
     true, true, kLanSendBuffer, true, false, FrameSet::kAll, 25000},
    {"monload", 10000, 20000, true, true, 5, 1, true, true, RsWrite::kPieces64, 65536, false, true, Dumps::kNone, true,
     false, false, 0, false, true, FrameSet::kHexBinary, 0},
    {"WvBoot", 10000, 20000, true, true, 5, 1, true, true, RsWrite::kPieces64, 65536, false, false, Dumps::kOwner, true,
     false, false, 0, true, true, FrameSet::kHexBinaryLength, 0},
    {"lanaddr", 10000, 0, false, false, 3, 3, true, true, RsWrite::kWait100, 2148, true, false, Dumps::kNone, false,
     true, true, kLanSendBuffer, false, true, FrameSet::kHexBinary, 0},
}};
static_assert(kProfiles[0].name == "standard" && kProfiles[3].name == "lanaddr");

inline constexpr const TransProfile& kProfileStandard = kProfiles[0];
inline constexpr const TransProfile& kProfileMonload = kProfiles[1];
inline constexpr const TransProfile& kProfileWvBoot = kProfiles[2];
inline constexpr const TransProfile& kProfileLanaddr = kProfiles[3];

// Picks the row the process's transport follows; refused with 21 while a
// worker runs. The default time-out becomes the row's.
// Picking the row already in use changes nothing, so a value set
// through TransSetTimeout before stays.
int use_profile(const TransProfile& profile);
const TransProfile& profile();

}  // namespace trans
