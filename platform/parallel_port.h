// A parallel port, written only. LPTn is /dev/lp(n-1); with
// M513_PRL_SIM naming a folder, LPTn is instead the n-th socket of that
// folder in name order, a simulated port (sim_link.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/device_wait.h"
#include "platform/sim_link.h"

namespace plat {

inline constexpr char kParallelSimulationVariable[] = "M513_PRL_SIM";

// The operations of a simulated port's packets: a write is answered with
// the count taken, a reset is not answered.
enum class ParallelSimOp : uint8_t { kWrite = 1, kReset = 2 };

// The device or socket of a port name LPTn; empty for another name or a
// port that is not there.
std::string parallel_device_path(std::string_view name);

class ParallelPort {
 public:
  ParallelPort() = default;
  ~ParallelPort() { close(); }
  ParallelPort(const ParallelPort&) = delete;
  ParallelPort& operator=(const ParallelPort&) = delete;

  bool open(std::string_view name);
  bool is_open() const { return fd_ >= 0 || sim_.is_open(); }
  void close();

  // Asks the port to reset its printer interface; false when refused.
  bool reset();
  IoResult write(const void* data, size_t length, int timeout_ms, const WaitCancel* cancel);

 private:
  int fd_ = -1;
  SimLink sim_;
  SimMessage answer_;
  uint32_t last_id_ = 0;
};

}  // namespace plat
