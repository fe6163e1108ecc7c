#include "tools/simrun/analysis_commands.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "targets/iface/catalogue.h"

#include "targets/emu/e2/analysis.h"
#include "tools/simrun/command_words.h"

namespace simrun {
namespace {

using emu::e2::EventRecord;

inline constexpr uint64_t kLargestNumber = 0x7FFFFFFF;
// The largest sample block: a head and 96 records.
inline constexpr size_t kRamCheckBlock = 4 + 96 * 672;
inline constexpr size_t kShownBytes = 8;

bool flag_value(const std::string& w, const char* key, uint32_t& v, bool hex) {
  const size_t n = std::strlen(key);
  if (w.compare(0, n, key) != 0 || w.size() == n) return false;
  uint64_t d = 0;
  if (hex) return hexadecimal(w.substr(n), v);
  if (!decimal(w.substr(n), d) || d > kLargestNumber) return false;
  v = static_cast<uint32_t>(d);
  return true;
}

std::optional<std::string> event_set(const TargetModule& module, const std::vector<std::string>& words, bool& ok) {
  auto bad = [&] {
    ok = false;
    return std::string("? event code|data N ADDR [off seq trigger word compare not count=C access=A amask=HEX "
                       "data=HEX dmask=HEX text=\"...\"] | event read code|data N");
  };
  uint64_t number = 0;
  uint32_t address = 0;
  if (words.size() < 4 || !decimal(words[2], number) || number > kLargestNumber || !address_of(words[3], address))
    return bad();
  EventRecord r{};
  std::string text;
  r.number = static_cast<int32_t>(number);
  r.enabled = 1;
  r.address = address;
  for (size_t i = 4; i < words.size(); ++i) {
    const std::string& w = words[i];
    uint32_t v = 0;
    if (w == "off") r.enabled = 0;
    else if (w == "seq") r.sequencer = 1;
    else if (w == "trigger") r.trigger = 1;
    else if (w == "word") r.size = 1;
    else if (w == "compare") r.compare = 1;
    else if (w == "not") r.data_not = 1;
    else if (flag_value(w, "count=", v, false)) r.count_flag = 1, r.count_value = static_cast<int32_t>(v);
    else if (flag_value(w, "access=", v, false)) r.access = static_cast<int32_t>(v);
    else if (flag_value(w, "amask=", v, true)) r.address_mask = v;
    else if (flag_value(w, "data=", v, true)) r.data.low = v;
    else if (flag_value(w, "dmask=", v, true)) r.data_mask.low = v;
    else if (w.compare(0, 6, "text=\"") == 0 && w.size() >= 7 && w.back() == '"') text = w.substr(6, w.size() - 7);
    else return bad();
  }
  if (!text.empty()) r.text = text.c_str();
  const bool code = words[1] == "code";
  const int64_t result = call(module, code ? "Wvdi16EvtSet" : "Wvdi16EvtSetDataEvent", {ptr(&r)});
  return "event " + words[1] + " " + std::to_string(number) + " = " + result_of(result) + tail();
}

std::string event_read(const TargetModule& module, bool code, int32_t number) {
  EventRecord r{};
  const int64_t result = call(module, code ? "Wvdi16EvtRead" : "Wvdi16EvtReadDataEvent", {word(static_cast<uint32_t>(number)), ptr(&r)});
  std::string s = std::string("event read ") + (code ? "code " : "data ") + std::to_string(number) + " = " + result_of(result);
  if (result == 0) {
    s += " number=" + std::to_string(r.number) + " enabled=" + std::to_string(r.enabled) + " address=" +
         hex_text(r.address, 6);
    if (!code) s += " amask=" + hex_text(r.address_mask, 6) + " access=" + std::to_string(r.access);
    if (r.text) s += " text=\"" + std::string(r.text) + "\"";
  }
  return s + tail();
}

// The module's own form of the export: the block's address first (the
// interface's list has a 32-bit word there).
std::string ram_check_data(const TargetModule& module) {
  using GetData = int32_t (*)(uint8_t*, int32_t*);
  auto* entry = reinterpret_cast<GetData>(module.entry(wvdi::find_export("WvdiRamChkGetData")));
  if (!entry) return "ramchk data = not offered" + tail();
  std::vector<uint8_t> block(kRamCheckBlock);
  int32_t length = -1;
  const int32_t r = entry(block.data(), &length);
  std::string s = "ramchk data = " + result_of(r) + " length=" + std::to_string(length);
  const size_t shown = length > 0 ? std::min<size_t>(static_cast<size_t>(length), kShownBytes) : 0;
  return s + " " + bytes_text(block.data(), shown) + tail();
}

}  // namespace

std::optional<std::string> analysis_command(const TargetModule& module, const std::vector<std::string>& words,
                                            bool& ok) {
  if (words[0] == "event" && words.size() == 4 && words[1] == "read" && (words[2] == "code" || words[2] == "data")) {
    uint64_t number = 0;
    if (!decimal(words[3], number) || number > kLargestNumber) {
      ok = false;
      return "? event read code|data N";
    }
    return event_read(module, words[2] == "code", static_cast<int32_t>(number));
  }
  if (words[0] == "event" && words.size() >= 2 && (words[1] == "code" || words[1] == "data"))
    return event_set(module, words, ok);
  if (words[0] == "ramchk" && words.size() == 2 && words[1] == "data") return ram_check_data(module);
  if (words[0] == "event") {
    ok = false;
    return "? event code|data N ADDR [FLAG...] | event read code|data N";
  }
  return std::nullopt;
}

}  // namespace simrun
