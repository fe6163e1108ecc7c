// Every status byte the emulator answers reaches the user as the
// message the loader program reports it with.
#include <gtest/gtest.h>

#include <string_view>

#include "targets/montools/loader_protocol/status_table.h"
#include "targets/montools/monload/messages.h"

namespace {

struct Case {
  int status;
  std::string_view text;
};

// The expected value is the final text, not the error number in between, so different statuses may
// share one: 0x03, 0x10, 0x12 and 0x83 all read as a communication fault.
constexpr Case kCases[] = {
    {0x01, "Emulator hardware error."},
    {0x02, "Command error (MCU is busy)."},
    {0x03, "Invalid communication status (or cable connection)."},
    {0x10, "Invalid communication status (or cable connection)."},
    {0x11, "Invalid supply voltage."},
    {0x12, "Invalid communication status (or cable connection)."},
    {0x80, "Emulator hardware error."},
    {0x81, "Emulator hardware error."},
    {0x82, "Emulator hardware error."},
    {0x83, "Invalid communication status (or cable connection)."},
    {0x84, "Emulator hardware error."},
    {0x90, "Verify error."},
    {0x91, "Emulator hardware error."},
    {0xF0, "Emulator hardware error."},
    {0xF1, "Emulator hardware error."},
    {0xFD, "Emulator hardware error."},
    {0xFE, "Emulator hardware error."},
    {0xFF, "Emulator hardware error."},
    {0x42, "Emulator hardware error."},
};

TEST(MonloadStatusMessages, EveryStatusByteGivesItsText) {
  for (const Case& c : kCases) {
    // Chains the two mappings under test: status byte to program error, then error to message
    // number, whose text is compared. The status is kept as an int so that a failed case prints a
    // hex number and not a character.
    int error = loader::program_error_for_status(static_cast<uint8_t>(c.status));
    EXPECT_EQ(monload::message_text(monload::message_for_error(error)), c.text) << std::hex << c.status;
  }
}

// These errors go straight into message_for_error without a status byte, and the message numbers
// are compared, not their texts.
TEST(MonloadStatusMessages, TransportFailuresReadAsCommunication) {
  EXPECT_EQ(monload::message_for_error(34), 8001);
  EXPECT_EQ(monload::message_for_error(38), 8016);
  EXPECT_EQ(monload::message_for_error(29), 8015);
  EXPECT_EQ(monload::message_for_error(2072), 8109);
}

}  // namespace
