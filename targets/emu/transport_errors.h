// The transport error table: the debugger error of each transport result
// code. Codes without a row take the end row's number.
#pragma once

#include <cstdint>

namespace emu {

struct TransportErrorRow {
  int code;
  uint16_t error;
};

inline constexpr uint16_t kCommunicationError = 1537;

inline constexpr TransportErrorRow kTransportErrors[] = {
    {0, 0},
    {1, 1537}, {2, 1537}, {3, 1537},
    {4, 1543},  // communication time-out
    {5, 1537}, {6, 1537}, {7, 1537}, {8, 1537}, {9, 1537}, {10, 1537}, {11, 1537}, {12, 1537},
    {13, 1537}, {14, 1537}, {15, 1537}, {16, 1537}, {17, 1537}, {18, 1537}, {19, 1537}, {20, 1537},
    {21, 1537}, {22, 1537}, {23, 1537}, {24, 1537}, {25, 1537}, {26, 1537}, {27, 1537}, {28, 1537},
    {29, 1537}, {30, 1537}, {31, 1537},
    {32, 9223},  // the device is not recognised: the debugger ends the session
    {33, 1537},
    {34, 264},  // out of memory
    {35, 1537},
    {36, 1542},  // cannot connect to the device
    {37, 1537},
    {39, 9732},  // the socket library cannot be initialised
    {40, 1540},  // host name not found
    {41, 1541},  // emulator port number not found
    {-1, kCommunicationError},
};
static_assert(sizeof kTransportErrors / sizeof kTransportErrors[0] == 42, "codes 0-37, 39-41 and the end row");

constexpr uint16_t transport_error_of(int code) {
  for (const TransportErrorRow& r : kTransportErrors) {
    if (r.code == code || r.code == -1) return r.error;
  }
  return kCommunicationError;
}
static_assert(transport_error_of(38) == 1537 && transport_error_of(42) == 1537 && transport_error_of(32) == 9223);

}  // namespace emu
