// What a stand-in device answers and which faults it plays.
//
// A reply script has one line a reply: a command code in hex (or "*" for
// any code without a line of its own), '=', and the reply's bytes in hex,
// where "BB*N" stands for N bytes BB and "echo" for the request's bytes
// after its code. Several lines for one code are answered in turn, the
// last again and again. A code without a line is answered 00.
//
// A scenario has one line a fault: the requests it hits ("3", "2-4" or
// "*", counted from 1 as they arrive, repeats included) and the fault:
//   badcheck      the reply's check is wrong
//   oldseq        the previous reply, with its sequence number, comes first
//   wrongseq      the reply carries a sequence number two ahead
//   wrongchannel  the reply carries another channel
//   nak           a NAK in place of the reply
//   refuse        (protocol 1) the acknowledgement refuses the request
//   drop          no reply
//   delay MS      the reply after MS milliseconds
//   endless       a frame that never ends (more bytes than any buffer)
//   noise         bytes that never start a frame
//   halfframe     the start of a reply frame, and nothing more
//   close         the link is closed in place of the reply
// and the identity a model of a device gives (its lines name no request):
//   emulator-code N      the emulator's code (decimal)
//   monitor-version M.N  the monitor program's version
//   fpga N               the FPGA's byte (decimal)
//   pod N, chip-id N     the pod byte and the chip id the second
//                        emulator model identifies itself with (decimal)
// and what the emulator model's analysis buffers hold in place of what
// a run records (e2_analysis.h), in order:
//   trace-frame B0 ... B9          one raw trace frame, ten hex bytes
//   performance-record TIME FLAGS  one raw performance record (hex)
//   hit-counts C1 ... C8           the second model's sequencer hit
//   performance-counts C1 ... C8   counts and interval counts (hex)
// Lines starting with '#' and empty lines are passed over in both.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fakedev {

struct ReplyLine {
  std::vector<uint8_t> bytes;
  bool echo = false;
};

class ReplyScript {
 public:
  // False with *error set for a line it cannot read.
  bool parse(const std::string& text, std::string* error);
  // The reply to a request (code first).
  std::vector<uint8_t> reply_to(const std::vector<uint8_t>& request);

 private:
  std::map<int, std::vector<ReplyLine>> lines_;  // -1: any code
  std::map<int, size_t> next_;
};

enum class FaultKind { kNone, kBadCheck, kOldSequence, kWrongSequence, kWrongChannel, kNak, kRefuse, kDrop, kDelay,
                       kEndless, kNoise, kHalfFrame, kClose };

struct Fault {
  FaultKind kind = FaultKind::kNone;
  int ms = 0;
};

// What a scenario says of the device's identity; unset fields keep the
// model's own.
struct ScenarioIdentity {
  std::optional<int> emulator_code;
  std::optional<int> major, minor;
  std::optional<int> fpga;
  // The second model's identification: its pod byte and chip id.
  std::optional<int> pod, chip_id;
};

// The analysis buffers a scenario gives.
struct ScenarioBuffers {
  std::vector<std::array<uint8_t, 10>> frames;
  struct Record {
    uint32_t time;
    uint16_t flags;
  };
  std::vector<Record> records;
  // The second model's sequencer hit counts and performance interval
  // counts (eight each), when the scenario gives them.
  std::optional<std::array<uint32_t, 8>> hit_counts, performance_counts;
};

class Scenario {
 public:
  bool parse(const std::string& text, std::string* error);
  // The fault of the n-th request (from 1); kNone for none.
  Fault fault_of(long n) const;
  const ScenarioIdentity& identity() const { return identity_; }
  const ScenarioBuffers& buffers() const { return buffers_; }

 private:
  struct Row {
    long first, last;  // last -1: every later one
    Fault fault;
  };
  std::vector<Row> rows_;
  ScenarioIdentity identity_;
  ScenarioBuffers buffers_;
};

// Reads a whole file; nullopt when it cannot be read.
std::optional<std::string> read_text_file(const std::string& path);

}  // namespace fakedev
