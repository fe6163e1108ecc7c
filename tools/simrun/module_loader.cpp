// Loads an absolute module, or an object whose sections are all
// absolute, as the debugger's loader places its text (abs_image.h says
// where each record lies), written with WvdiMemWrite in pieces of at most
// 1000 bytes once the whole module is accepted. The entry point goes into
// IP; the public symbols become the host's symbol texts.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/abs_image/abs_image.h"
#include "tools/simrun/machine_commands.h"
#include "tools/simrun/command_words.h"
#include "tools/simrun/standins.h"

namespace simrun {
namespace {

inline constexpr uint16_t kLargestPiece = 1000;
inline constexpr int32_t kRegisterIp = 0x4006;

int32_t write_piece(const TargetModule& module, uint32_t address, const uint8_t* data, uint16_t n) {
  deb_addr a{address, 0, 0};
  wvdi::CallArg args[wvdi::kMaxParams] = {};
  args[0].word = reinterpret_cast<uintptr_t>(&a);
  args[2].word = n;
  args[3].word = reinterpret_cast<uintptr_t>(data);
  return static_cast<int32_t>(module.call("WvdiMemWrite", args));
}

}  // namespace

std::string load_module(const TargetModule& module, const std::string& path, bool& ok) {
  // The whole module is read before a byte is written: a refused module
  // leaves memory as it was.
  abs_image::Image image;
  const abs_image::Refusal refused = abs_image::read(path, image);
  if (refused.kind == abs_image::Refusal::Kind::kCannotOpen) {
    ok = false;
    return "? cannot open " + path;
  }
  if (refused.kind != abs_image::Refusal::Kind::kNone) {
    ok = false;
    return "? load " + path + ": " + abs_image::reason(refused) + tail();
  }
  int32_t write_result = 0;
  for (const abs_image::Text& t : image.texts)
    for (size_t done = 0; done < t.bytes.size() && write_result == 0;) {
      const auto n = static_cast<uint16_t>(std::min<size_t>(kLargestPiece, t.bytes.size() - done));
      write_result = write_piece(module, static_cast<uint32_t>(t.address + done), t.bytes.data() + done, n);
      done += n;
    }
  std::string s = "load " + path + " = " + std::to_string(write_result) + " bytes=" + std::to_string(image.byte_count);
  if (image.entry) {
    wvdi::CallArg args[wvdi::kMaxParams] = {};
    args[0].word = kRegisterIp;
    args[1].word = *image.entry;
    module.call("WvdiRegWrite", args);
    s += " entry=" + hex_text(*image.entry, 6);
  }
  for (const abs_image::Label& label : image.labels) stand_ins().symbols[label.address] = label.name;
  s += " symbols=" + std::to_string(image.labels.size());
  return s + tail();
}

}  // namespace simrun
