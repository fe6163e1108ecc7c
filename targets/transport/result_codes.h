// The result codes every transport operation answers (0 is success). The
// emulator and monitor layers turn a code other than 0 into a debugger
// error through the transport error table of the command path.
#pragma once

#include <cstdint>

namespace trans {

inline constexpr int kOk = 0;
inline constexpr int kRefused = 1;           // the pseudo-device refused the request
inline constexpr int kUsbNotConnected = 2;
inline constexpr int kRepeatedReply = 5;     // never returned: the worker reads on
inline constexpr int kWrongSequence = 6;
inline constexpr int kFrameFormat = 7;
inline constexpr int kWrongChannel = 8;
inline constexpr int kNotHex = 9;
inline constexpr int kOpenFailed = 10;
inline constexpr int kWriteFailed = 11;
inline constexpr int kTimeoutRefused = 15;
inline constexpr int kReadFailed = 17;
inline constexpr int kReplyUnread = 18;
inline constexpr int kNoBlockingCall = 19;
inline constexpr int kAlreadyOpen = 21;
inline constexpr int kCheckError = 29;
inline constexpr int kNoDevice = 32;
inline constexpr int kNak = 33;
inline constexpr int kNoMemory = 34;
inline constexpr int kCannotConnect = 36;
inline constexpr int kNoTimer = 38;
inline constexpr int kSocketLibrary = 39;
inline constexpr int kHostNotFound = 40;
inline constexpr int kServiceUnknown = 41;
inline constexpr int kLineRefused = -1;  // break or RTS refused; the link lost

struct ResultCodeRow {
  int code;
  const char* meaning;
};

inline constexpr ResultCodeRow kResultCodes[] = {
    {kOk, "success"},
    {kRefused, "the debug pseudo-device refused the request"},
    {kUsbNotConnected, "USB link not connected"},
    {kWrongSequence, "reply sequence number wrong"},
    {kFrameFormat, "frame format error"},
    {kWrongChannel, "reply channel number wrong"},
    {kNotHex, "not an upper-case hex digit"},
    {kOpenFailed, "open failed"},
    {kWriteFailed, "write failed"},
    {kTimeoutRefused, "the device refused the time-out setting"},
    {kReadFailed, "read failed"},
    {kReplyUnread, "the previous reply has not been read out"},
    {kNoBlockingCall, "LAN abort with no blocking call in progress"},
    {kAlreadyOpen, "already open, or not open"},
    {kCheckError, "check error"},
    {kNoDevice, "no open device"},
    {kNak, "NAK received"},
    {kNoMemory, "out of memory"},
    {kCannotConnect, "the connection to the emulator could not be made"},
    {kNoTimer, "no timer for the device's time-out"},
    {kSocketLibrary, "the socket library could not be initialised"},
    {kHostNotFound, "host name not found"},
    {kServiceUnknown, "the emulator service name is not known to the host"},
    {kLineRefused, "break or RTS refused, or the link lost"},
};
static_assert(sizeof kResultCodes / sizeof kResultCodes[0] == 24, "every code of the transport");

// The meaning of a code; null for one the transport never answers.
constexpr const char* result_meaning(int code) {
  for (const ResultCodeRow& r : kResultCodes)
    if (r.code == code) return r.meaning;
  return nullptr;
}

}  // namespace trans
