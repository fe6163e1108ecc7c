#include "targets/iface/analyzer_errors.h"

#include <cstdio>

#include "targets/iface/callbacks.h"

namespace wvdi {
namespace {

struct AnalyzerError {
  int32_t code;
  uint32_t number;
};

// Codes without a row of their own are general communication errors.
inline constexpr uint32_t kCommunicationError = 1537;
inline constexpr AnalyzerError kAnalyzerErrors[] = {
    {0, 0},      // no error
    {4, 1543},   // communication time-out
    {32, 9223},  // device not recognised
    {34, 264},   // not enough memory
    {36, 1542},  // cannot connect to the device
    {39, 9732},  // socket library cannot be started
    {40, 1540},  // host name not found
    {41, 1541},  // port number not found
};

inline constexpr int32_t kErrorReplyCode = 42;
inline constexpr unsigned char kErrorReplyByte = 0xF2;

int32_t push_with_code(int32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "(%d)", code);
  cb::err_push_text(analyzer_error_number(code), text);
  return -1;
}

}  // namespace

uint32_t analyzer_error_number(int32_t code) {
  for (const AnalyzerError& e : kAnalyzerErrors)
    if (e.code == code) return e.number;
  return kCommunicationError;
}

int32_t report_analyzer_error(int32_t code, const char* text) {
  if (code != 0) return push_with_code(code);
  if (!text || text[0] == 0) return 0;
  if (static_cast<unsigned char>(text[1]) == kErrorReplyByte) return push_with_code(kErrorReplyCode);
  return -1;
}

}  // namespace wvdi
