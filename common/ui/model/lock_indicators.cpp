/*
 * Scans the LED folder once and opens a brightness file just for the three lock names; a folder or
 * file that cannot be read leaves its lock off.
 */
#include "common/ui/model/lock_indicators.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace ui {
namespace {

bool led_on(const std::filesystem::path& led) {
  std::FILE* f = std::fopen((led / "brightness").c_str(), "r");
  if (!f) return false;
  int value = 0;
  bool on = std::fscanf(f, "%d", &value) == 1 && value != 0;
  std::fclose(f);
  return on;
}

}  // namespace

LockStates read_lock_states(const std::string& leds_dir) {
  LockStates s;
  std::error_code ec;
  std::filesystem::directory_iterator it(leds_dir, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const size_t colons = name.rfind("::");
    if (colons == std::string::npos) continue;
    // In "input3::capslock" the last "::" is at 6, so the function is the text from 8, "capslock".
    const std::string_view function = std::string_view(name).substr(colons + 2);
    bool* lock = function == "capslock" ? &s.caps : function == "numlock" ? &s.num : function == "scrolllock" ? &s.scroll : nullptr;
    // A lock already found on is not read again, so a second keyboard's dark LED cannot turn it
    // off.
    if (lock && !*lock) *lock = led_on(it->path());
  }
  return s;
}

}  // namespace ui
