/*
 * Reads two texts below the application's registry key and packs a version text into one number.
 */
#include "ide/manager/profile/tool_registry.h"

#include "ide/manager/util/host.h"
#include "platform/registry_store.h"

namespace {

std::string application_key() { return "Software\\" + ManGetHost().registry_key(); }

bool hex_digit(char c, uint32_t& v) {
  if (c >= '0' && c <= '9') v = static_cast<uint32_t>(c - '0');
  else if (c >= 'a' && c <= 'f') v = static_cast<uint32_t>(c - 'a' + 10);
  else if (c >= 'A' && c <= 'F') v = static_cast<uint32_t>(c - 'A' + 10);
  else return false;
  return true;
}

// One "<letter><hex digits>" field at the front of text, as the scan of
// "%X" reads it; false when the letter or the digits are missing.
bool field(std::string_view& text, char letter, uint32_t& value) {
  if (text.empty() || text[0] != letter) return false;
  size_t i = 1;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  uint32_t v = 0, d = 0;
  const size_t first = i;
  while (i < text.size() && hex_digit(text[i], d)) {
    v = v * 16 + d;
    ++i;
  }
  if (i == first) return false;
  // Digits beyond 32 bits wrap in v without touching the low 8 bits: "1A2" gives 0xA2.
  value = v & 0xFF;
  // The text moves on only after a whole field; a failed one leaves text and value as they were.
  text.remove_prefix(i);
  return true;
}

}  // namespace

std::string ManReadToolLineRegistry() {
  const plat::RegistryStore store(application_key());
  return store.get_string("", "Lumtra").value_or(std::string());
}

uint32_t ManParseToolVersion(std::string_view text) {
  uint32_t v = 0, l = 0, r = 0;
  // The first missing field ends the scan: "V2L1" gives 0x020100, and "V2R3" gives 0x020000, as R
  // is not looked for without L.
  if (field(text, 'V', v) && field(text, 'L', l)) field(text, 'R', r);
  return (v << 16) | (l << 8) | r;
}

int ManReadToolInstallVersion(uint32_t& version) {
  version = 0;
  const plat::RegistryStore store(application_key());
  const std::optional<std::string> text =
      store.get_string("qasm" + ManGetHost().series_text() + "\\INSTALL", "VERSION");
  // An empty text counts as missing; any other gives 1, even when it parses to 0.
  if (!text || text->empty()) return 0;
  version = ManParseToolVersion(*text);
  return 1;
}
