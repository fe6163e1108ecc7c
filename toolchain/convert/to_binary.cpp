/*
 * Cuts one address range out of Intel HEX or S-record inputs and writes it as raw binary, whole or
 * dealt out over several images, with an optional text file on the conversion. run_program keeps a
 * ToBinaryRun on its stack and hands the option table and to_binary to hex_tool_main; the option
 * handlers fill that struct through state(), and to_binary works from it. The names are settled
 * and tested before an output is opened, then the range is read into memory and the files are
 * written. A step that returns false stops the ones after it.
 */
#include "toolchain/convert/to_binary.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/paths.h"
#include "toolchain/convert/hex_tool_frame.h"
#include "toolchain/convert/hex_tool_range.h"
#include "toolchain/convert/option_tables.h"

namespace convert {

namespace {

struct ToBinaryRun {
  HexInputFormat format = HexInputFormat::kSrec;
  // -sp count[,bytes] / -Xsp
  bool split = false;
  // Counts only with split set; checks puts it back to 1 otherwise, whatever an earlier -sp left
  // here.
  uint32_t count = 1;
  uint32_t bytes = 1;
  std::string count_text;
  std::string bytes_text;  // "" when not given
  // -m name / -Xm
  std::optional<std::string> info;

  std::vector<std::string> images;
  std::string info_name;
};

ToBinaryRun& state(HexToolRun& run) { return hex_tool_state<ToBinaryRun>(run); }

bool take_split(HexToolRun& run, const HexOptionUse& use) {
  ToBinaryRun& s = state(run);
  if (use.count == 0) return hex_tool_message(run, Msg::kBadParameter, use.name);
  // Starts at 1 on each use, so a second -sp without a byte count does not inherit the first
  // one's: -sp 4,2 followed by -sp 4 deals out single bytes.
  uint32_t bytes = 1;
  if (!hex_tool_number(run, use.name, use.values[0], s.count)) return false;
  if (use.count > 1 && !hex_tool_number(run, use.name, use.values[1], bytes)) return false;
  s.split = true;
  s.bytes = bytes;
  s.count_text = use.values[0];
  s.bytes_text = use.count > 1 ? use.values[1] : std::string();
  return true;
}

bool take_no_split(HexToolRun& run, const HexOptionUse&) {
  state(run).split = false;
  return true;
}

bool take_info(HexToolRun& run, const HexOptionUse& use) {
  if (use.count == 0) return hex_tool_message(run, Msg::kBadParameter, use.name);
  state(run).info = use.values[0];
  return true;
}

bool take_no_info(HexToolRun& run, const HexOptionUse&) {
  state(run).info.reset();
  return true;
}

// Sorted by name.
constexpr cap::Row kToBinaryOptions[] = {
    hex_option<take_no_info>("Xm"),
    hex_option<take_no_split>("Xsp"),
    hex_option<take_info>("m", cap::Kind::String),
    hex_option<take_split>("sp", cap::Kind::List),
};
static_assert(cap::sorted_by_name(kToBinaryOptions));

bool is_directory(const std::string& name) { return plat::input_state(name) == plat::InputState::kDirectory; }

// A name the user gave: one ending in "." loses the dot and keeps no
// extension, one without an extension gets extension.
std::string with_extension(std::string name, std::string_view extension) {
  // With ".mp3" as extension, "log." gives "log", "log" gives "log.mp3" and "log.txt" stays. "."
  // gives an empty name, which the caller has to refuse.
  if (!name.empty() && name.back() == '.') {
    name.pop_back();
    return name;
  }
  return plat::has_extension(name) ? name : name + std::string(extension);
}

// Relies on hex_tool_message returning false, so that reporting the name and failing are one
// expression.
bool name_fits(HexToolRun& run, const std::string& name) {
  return plat::path_fits(name) || hex_tool_message(run, Msg::kNameTooLong, name);
}

// The images: one named as an output of the frame, or count of them with
// ".b01" ... in place of ".bin"; -o's name takes that extension as it
// stands (rom.bin gives rom.bin.b01).
bool image_names(HexToolRun& run, ToBinaryRun& s) {
  if (!s.split) {
    std::string name;
    if (!hex_tool_output_name(run, ".bin", name)) return false;
    s.images.push_back(std::move(name));
    return true;
  }
  const auto& o = run.settings.output;
  // Refusing an empty -o here also makes sure that base.back() below has a character to read.
  if (o && o->empty()) return hex_tool_message(run, Msg::kBadParameter, "-o");
  std::string base;
  if (o) {
    base = *o;
    if (base.back() == '.') base.pop_back();
    // "." names no image, only an extension.
    if (base.empty()) return hex_tool_message(run, Msg::kBadParameter, "-o");
  }
  // checks has already held count to kSplitMax, so the last extension is .b16 at most and takes 5
  // of the 8 characters with its closing zero.
  for (uint32_t i = 1; i <= s.count; ++i) {
    char extension[8];
    std::snprintf(extension, sizeof extension, ".b%02u", static_cast<unsigned>(i));
    std::string name;
    if (o) {
      name = base + extension;
      if (!name_fits(run, name)) return false;
    } else if (!hex_tool_output_name(run, extension, name)) {
      return false;
    }
    s.images.push_back(std::move(name));
  }
  return true;
}

bool info_name(HexToolRun& run, ToBinaryRun& s) {
  if (!s.info) return true;
  if (s.info->empty()) return hex_tool_message(run, Msg::kBadParameter, "-m");
  s.info_name = with_extension(*s.info, ".mp3");
  // "." loses its dot and leaves no name: the file asked for would not be written.
  if (s.info_name.empty()) return hex_tool_message(run, Msg::kBadParameter, "-m");
  return name_fits(run, s.info_name);
}

// The order matters: image_names makes count names, so count is tested before it runs, and the
// tests for directories and clashes need the finished names.
bool checks(HexToolRun& run, ToBinaryRun& s) {
  const HexToolSettings& set = run.settings;
  if (set.inputs.empty()) return hex_tool_message(run, Msg::kNoInput);
  if (!set.range_given) return hex_tool_message(run, Msg::kNoRange);
  if (set.range_end < set.range_start)
    return hex_tool_range_message(run, Msg::kRangeReversed, "-ran", set.range_start, set.range_end);
  if (s.split) {
    if (s.count < kSplitMin || s.count > kSplitMax) return hex_tool_message(run, Msg::kBadValue, s.count_text);
    // Every image must get a byte at least.
    const uint64_t before_last = uint64_t{s.count - 1} * s.bytes;
    // The last image starts (count - 1) * bytes into the range, so that offset must lie below the
    // range's size. For 16 bytes and 4 images, 5 bytes a turn gives 15 and leaves the last image
    // one byte; 6 gives 18 and is refused. The product is taken in 64 bits, as bytes can be any
    // 32-bit number.
    if (s.bytes == 0 || before_last >= hex_range_size(set.range_start, set.range_end))
      return hex_tool_message(run, Msg::kBadValue, s.bytes_text);
  } else {
    s.count = 1;
  }
  if (!hex_tool_check_inputs(run)) return false;
  if (!image_names(run, s) || !info_name(run, s)) return false;
  for (const std::string& image : s.images)
    if (is_directory(image)) return hex_tool_message(run, Msg::kBadParameter, "-o");
  if (!s.info_name.empty() && is_directory(s.info_name)) return hex_tool_message(run, Msg::kBadParameter, "-m");
  for (const std::string& image : s.images)
    if (!hex_tool_not_an_input(run, image)) return false;
  // The information file may replace neither one of the images just named nor an input.
  if (!s.info_name.empty() &&
      (!hex_tool_distinct(run, s.info_name, s.images, Msg::kInfoIsImage) || !hex_tool_not_an_input(run, s.info_name)))
    return false;
  return true;
}

// hex_tool_go_on is asked before each write, so a long output can be stopped between two pieces.
bool put(HexToolRun& run, plat::OutputFile& out, const uint8_t* bytes, size_t n) {
  if (!hex_tool_go_on(run)) return false;
  if (std::fwrite(bytes, 1, n, out.stream()) != n) return hex_tool_message(run, Msg::kWriteError, out.target());
  return true;
}

bool write_whole(HexToolRun& run, const HexRangeImage& image, const std::string& name) {
  plat::OutputFile* out = run.outputs.open(run, name, "wb");
  if (!out) return false;
  // 64 bits wide because the range 0 to 0xFFFFFFFF holds 2^32 bytes, one more than uint32_t can
  // count; at has the same width so that the loop ends.
  const uint64_t size = image.size();
  for (uint64_t at = 0; at < size; at += kBinaryPiece)
    if (!put(run, *out, image.bytes.get() + at, static_cast<size_t>(std::min<uint64_t>(kBinaryPiece, size - at))))
      return false;
  return true;
}

// Image i takes the i-th run of bytes of every round of count runs; each
// image is gathered into pieces and written piece by piece.
bool write_split(HexToolRun& run, const HexRangeImage& image, const ToBinaryRun& s) {
  std::vector<plat::OutputFile*> outs;
  for (const std::string& name : s.images) {
    plat::OutputFile* out = run.outputs.open(run, name, "wb");
    if (!out) return false;
    outs.push_back(out);
  }
  const uint64_t size = image.size();
  // Distance from one run of an image to its next. With 2 images, 2 bytes and a range of 7, the
  // round is 4: image 0 takes offsets 0, 1, 4, 5 and image 1 takes 2, 3, 6, its last run cut short
  // by the end.
  const uint64_t round = uint64_t{s.count} * s.bytes;
  std::vector<uint8_t> piece(kBinaryPiece);
  for (uint32_t i = 0; i < s.count; ++i) {
    size_t held = 0;
    for (uint64_t at = uint64_t{i} * s.bytes; at < size; at += round) {
      const uint8_t* from = image.bytes.get() + at;
      uint64_t left = std::min<uint64_t>(s.bytes, size - at);
      while (left > 0) {
        // A run may be longer than the room left in the piece, or than a whole piece, so it goes
        // in by parts. held is back at 0 after each full piece, so n is at least 1 and the loop
        // moves on.
        const size_t n = static_cast<size_t>(std::min<uint64_t>(left, kBinaryPiece - held));
        std::memcpy(piece.data() + held, from, n);
        held += n;
        from += n;
        left -= n;
        if (held == kBinaryPiece) {
          if (!put(run, *outs[i], piece.data(), held)) return false;
          held = 0;
        }
      }
    }
    // Writes what did not fill a piece; held starts at 0 again for the next image, which reuses
    // the same buffer.
    if (held > 0 && !put(run, *outs[i], piece.data(), held)) return false;
  }
  return true;
}

bool write_info(HexToolRun& run, const ToBinaryRun& s) {
  constexpr const char* kFurther = "              : ";
  std::string text;
  const auto lines = [&](const char* first, const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i) text += (i == 0 ? first : kFurther) + names[i] + "\n";
  };
  lines("Input file    : ", run.settings.inputs);
  lines("Output file   : ", s.images);
  char buf[64];
  std::snprintf(buf, sizeof buf, "Convert range : 0x%08x - 0x%08x\n", static_cast<unsigned>(run.settings.range_start),
                static_cast<unsigned>(run.settings.range_end));
  text += buf;
  if (s.split) {
    std::snprintf(buf, sizeof buf, "Split byte    : %d\n", static_cast<int>(s.bytes));
    text += buf;
  }
  std::snprintf(buf, sizeof buf, "Padding data  : 0x%02x\n", static_cast<unsigned>(run.settings.pad));
  text += buf;

  plat::OutputFile* out = run.outputs.open(run, s.info_name, "w");
  return out && put(run, *out, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

bool to_binary(HexToolRun& run) {
  ToBinaryRun& s = state(run);
  if (!checks(run, s)) return false;
  HexRangeImage image;
  if (!hex_range_read(run, s.format, image)) return false;
  // images[0] exists here, as image_names adds one name when there is no split.
  const bool written = s.split ? write_split(run, image, s) : write_whole(run, image, s.images[0]);
  return written && (s.info_name.empty() || write_info(run, s));
}

int run_program(const char* name, HexInputFormat format, int argc, char** argv) {
  ToBinaryRun s;
  s.format = format;
  HexToolProgram program;
  program.constants = hex_tool_constants(name);
  program.options = kToBinaryOptions;
  program.work = to_binary;
  program.state = &s;
  return hex_tool_main(program, argc, argv);
}

}  // namespace

int run_ihex2bin(int argc, char** argv) { return run_program("ihex2bin", HexInputFormat::kIntelHex, argc, argv); }
int run_srec2bin(int argc, char** argv) { return run_program("srec2bin", HexInputFormat::kSrec, argc, argv); }

std::span<const cap::Row> to_binary_options() { return kToBinaryOptions; }

}  // namespace convert
