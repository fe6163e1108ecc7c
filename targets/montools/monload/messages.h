// The loader program's message texts by number (the English user
// interface), and the message each error number is reported with.
#pragma once

#include <array>
#include <string_view>

namespace monload {

struct MessageText {
  int number;
  std::string_view text;
};

inline constexpr std::array<MessageText, 32> kMessages{{
    {8001, "Memory allocation error."},
    {8003, "File access error."},
    {8004, "File open error."},
    {8005, "Invalid file format."},
    {8006, "Verify error."},
    {8007, "Parity error (at emulation memory)."},
    {8008, "Parity error (at debug memory)."},
    {8009, "Command error (MCU is busy)."},
    {8010, "Invalid supply voltage."},
    {8011, "Invalid system clock."},
    {8012, "MCU reset error."},
    {8013, "Invalid MCU."},
    {8014, "User reset."},
    {8015, "Invalid communication status (or cable connection)."},
    {8016, "Not enough timer resource."},
    {8017, "Monitor hit stack-check function."},
    {8018, "Reading of a debugging environmental definition file went wrong."},
    {8104, "Emulator hardware error."},
    {8107, "Cannot initialize \"WINSOCK.DLL\"."},
    {8109, "Please turn on the ICE, while pushing the reset button."},
    {8203, "Invalid ICE environment."},
    {9003, "Do you abort loading?"},
    {9004, "Now loading monitor program."},
    {9006, "Please wait for a while"},
    {9009, "Do you erase flash memory?"},
    {9010, "Now erase flash memory."},
    {9011, "Before set another area."},
    {9012, "Change monitor?"},
    {9013, "Do you earse all configuration area?"},
    {9014, "Do you erase all monitor area?"},
    {9015, "Do you erase all flash memory?"},
    {9016, "Do you configuration?"},
}};

// The texts of the program's own dialogs.
inline constexpr std::string_view kCompleteText = "Complete.";
inline constexpr std::string_view kInitializingText = "Now Initializing...";

inline constexpr std::string_view message_text(int number) {
  for (const MessageText& m : kMessages)
    if (m.number == number) return m.text;
  return {};
}

struct ErrorMessage {
  int error;
  int message;
};

// Every other error number (2067, 2068, 2070, 2071 and the transport's
// codes) is reported as 8015.
inline constexpr int kErrorMessageOther = 8015;

inline constexpr std::array<ErrorMessage, 15> kErrorMessages{{
    {34, 8001},   {38, 8016},   {39, 8107},   {2058, 8006}, {2059, 8007}, {2060, 8008},
    {2061, 8009}, {2062, 8010}, {2063, 8011}, {2064, 8012}, {2065, 8013}, {2066, 8014},
    {2069, 8017}, {2072, 8109}, {2073, 8104},
}};
static_assert(kErrorMessages[14].error == 2073);

inline constexpr int message_for_error(int error) {
  for (const ErrorMessage& e : kErrorMessages)
    if (e.error == error) return e.message;
  return kErrorMessageOther;
}

}  // namespace monload
