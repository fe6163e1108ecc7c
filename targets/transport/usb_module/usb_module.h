// The USB transport module: a byte-pipe view of the emulator's USB link
// for the transport's USB device, which loads it by path and calls these
// exports by name. One device a process; no lock (the transport calls it
// from its worker only).
#pragma once

#include <cstdint>

// The exports alone are seen outside the module.
#define UXUSB_EXPORT __attribute__((visibility("default")))

extern "C" {
UXUSB_EXPORT void InitDLL(intptr_t instance, intptr_t series, intptr_t language);
UXUSB_EXPORT void ExitDLL();
UXUSB_EXPORT int InitInstance();
UXUSB_EXPORT int ExitInstance();
UXUSB_EXPORT int UsbOpen(int product_id);
UXUSB_EXPORT void UsbClose();
UXUSB_EXPORT int UsbRead(int pipe, void* buffer, int length);
UXUSB_EXPORT int UsbReadDMA(int pipe, void* buffer, int length);
UXUSB_EXPORT int UsbReadFile(int handle, void* buffer, int length);
UXUSB_EXPORT int UsbWrite(int pipe, const void* data, int length);
UXUSB_EXPORT int UsbWriteFile(int handle, const void* data, int length);
UXUSB_EXPORT int UsbSetWriteLen(int length);
UXUSB_EXPORT int UsbGetWriteLen();
}

namespace uxusb {

inline constexpr int kConfigurationBufferSize = 117;
inline constexpr int kDeviceDescriptorSize = 18;
inline constexpr int kProductIdOffset = 10;
inline constexpr int kMaxEndpoints = 4;
inline constexpr int kDevicePathSize = 252;
inline constexpr int kInitialWriteLength = 4096;

// The wait for the layer to list a device at the first open.
inline constexpr int kListRounds = 12;
inline constexpr int kListRoundMs = 166;
inline constexpr int kSettleMs = 3000;
// A device that does not open at once is tried again.
inline constexpr int kOpenTries = 4;
inline constexpr int kOpenPauseMs = 200;
// The bound of one bulk transfer, as a driver's own time-out.
inline constexpr int kTransferTimeoutMs = 5000;

// The descriptor check of an open: a configuration descriptor of one
// interface, interface 0 behind it, its endpoint descriptors (up to four
// looked at) each behind the one before, all inside the buffer. Fills
// endpoints with their offsets; false when refused.
bool check_configuration(const uint8_t* config, int size, int endpoints[kMaxEndpoints], int* endpoint_count);

}  // namespace uxusb
