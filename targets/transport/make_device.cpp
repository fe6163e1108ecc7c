#include "targets/transport/device.h"
#include "targets/transport/device_debug.h"
#include "targets/transport/device_lan.h"
#include "targets/transport/device_rs.h"
#include "targets/transport/device_usb.h"

namespace trans {

std::unique_ptr<TransDev> make_device(int32_t type, const plat::WaitCancel* cancel, int timeout_ms) {
  switch (type) {
    case kTransDeviceRs: return std::make_unique<TransRs>(cancel, timeout_ms);
    case kTransDeviceLan: return std::make_unique<TransLan>(cancel, timeout_ms);
    case kTransDeviceUsb: return std::make_unique<TransUsb>(cancel, timeout_ms);
    case kTransDeviceDebug: return std::make_unique<TransDbg>(cancel, timeout_ms);
    default: return nullptr;
  }
}

std::unique_ptr<TransDev> make_parallel_device(int timeout_ms) {
  return std::make_unique<TransPrl>(nullptr, timeout_ms);
}

}  // namespace trans
