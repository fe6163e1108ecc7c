#include "toolchain/convert/hex_adjust.h"

#include <span>

#include "toolchain/convert/hex_adjust_write.h"
#include "toolchain/convert/hex_tool_frame.h"
#include "toolchain/convert/hex_tool_range.h"
#include "toolchain/convert/option_tables.h"

namespace convert {

namespace {

// An address form: its option, the highest address it can write and, for
// S-format, its data record type.
struct AdjustForm {
  const char* option;
  uint64_t limit;
  char srec_type;
};

inline constexpr uint64_t kNoLimit = 0xFFFFFFFFu;

inline constexpr AdjustForm kIhexForms[] = {
    {"-I16", 0xFFFF, 0},
    {"-I20", 0xFFFFF, 0},
    {"-I32", kNoLimit, 0},
};
inline constexpr AdjustForm kSrecForms[] = {
    {"-S1", 0xFFFF, '1'},
    {"-S2", 0xFFFFFF, '2'},
    {"-S3", kNoLimit, '3'},
};

// What tells the two adjusters apart.
struct AdjusterKind {
  const HexToolConstants* constants;
  HexInputFormat format;
  const char* output_extension;
  std::span<const AdjustForm> forms;  // the last one is the default
};

inline constexpr AdjusterKind kIhexAdjuster{hex_tool_constants("ihexadj"), HexInputFormat::kIntelHex, ".aix", kIhexForms};
inline constexpr AdjusterKind kSrecAdjuster{hex_tool_constants("srecadj"), HexInputFormat::kSrec, ".ahx", kSrecForms};

inline constexpr uint32_t kRecordLengths[] = {16, 32, 64, 128};

struct AdjustRun {
  const AdjusterKind* kind = nullptr;
  const AdjustForm* form = nullptr;
  uint32_t length = kRecordLengths[0];
  bool moved = false;  // -ST / -@ST
  uint32_t output_start = 0;
  HexRangeImage image;
};

bool take_form(HexToolRun& run, const HexOptionUse& use) {
  AdjustRun& a = hex_tool_state<AdjustRun>(run);
  for (const AdjustForm& f : a.kind->forms)
    if (use.name == f.option) a.form = &f;
  return true;
}

bool take_length(HexToolRun& run, const HexOptionUse& use) {
  uint32_t v = 0;
  if (!hex_tool_number(run, use.name, use.values[0], v)) return false;
  for (uint32_t allowed : kRecordLengths)
    if (v == allowed) {
      hex_tool_state<AdjustRun>(run).length = v;
      return true;
    }
  return hex_tool_message(run, Msg::kBadParameter, use.name);
}

bool take_output_start(HexToolRun& run, const HexOptionUse& use) {
  AdjustRun& a = hex_tool_state<AdjustRun>(run);
  if (!hex_tool_number(run, use.name, use.values[0], a.output_start)) return false;
  a.moved = true;
  return true;
}

// Sorted by name.
constexpr cap::Row kIhexOptions[] = {
    hex_option<take_output_start>("@ST", cap::Kind::String),
    hex_option<take_form>("I16"),
    hex_option<take_form>("I20"),
    hex_option<take_form>("I32"),
    hex_option<take_output_start>("ST", cap::Kind::String),
    hex_option<take_length>("len", cap::Kind::String),
};
static_assert(cap::sorted_by_name(kIhexOptions));
constexpr cap::Row kSrecOptions[] = {
    hex_option<take_output_start>("@ST", cap::Kind::String),
    hex_option<take_form>("S1"),
    hex_option<take_form>("S2"),
    hex_option<take_form>("S3"),
    hex_option<take_output_start>("ST", cap::Kind::String),
    hex_option<take_length>("len", cap::Kind::String),
};
static_assert(cap::sorted_by_name(kSrecOptions));

// The checks before any input is read.
bool check(HexToolRun& run, AdjustRun& a) {
  const HexToolSettings& s = run.settings;
  // An -o that names one of the inputs is refused before anything else:
  // whatever else is wrong with the run, the input must not be the target.
  if (s.output && !s.output->empty() && !hex_tool_not_an_input(run, *s.output)) return false;
  if (s.inputs.empty()) return hex_tool_message(run, Msg::kNoInput);
  if (!s.range_given) return hex_tool_message(run, Msg::kNoRange);
  if (s.range_start > s.range_end)
    return hex_tool_range_message(run, Msg::kRangeReversed, "-ran", s.range_start, s.range_end);
  if (a.moved) {
    // A moved image must fit the form, and any form ends at 0xFFFFFFFF.
    const uint64_t last = uint64_t{a.output_start} + (s.range_end - s.range_start);
    if (last > a.form->limit)
      return hex_tool_range_message(run, Msg::kRangeBeyondForm, "-ST", a.output_start,
                                    static_cast<uint32_t>(last));
  } else if (s.range_end > a.form->limit) {
    return hex_tool_range_message(run, Msg::kRangeBeyondForm, "-ran", s.range_start, s.range_end);
  }
  return hex_tool_check_inputs(run);
}

bool adjust(HexToolRun& run) {
  AdjustRun& a = hex_tool_state<AdjustRun>(run);
  if (!check(run, a)) return false;
  std::string output;
  if (!hex_tool_output_name(run, a.kind->output_extension, output)) return false;
  if (!hex_tool_not_an_input(run, output)) return false;
  if (!hex_range_read(run, a.kind->format, a.image)) return false;

  AdjustedImage out;
  out.bytes = a.image.bytes.get();
  out.first = a.moved ? a.output_start : a.image.start;
  out.last = static_cast<uint32_t>(out.first + (a.image.end - a.image.start));
  out.length = a.length;
  out.start_address_seen = a.image.start_address_seen;
  out.start_address = a.image.start_address;
  plat::OutputFile* file = run.outputs.open(run, output, "wb");
  if (!file) return false;
  if (a.kind->format == HexInputFormat::kIntelHex) return write_adjusted_ihex(run, file->stream(), out);
  return write_adjusted_srec(run, file->stream(), out, a.form->srec_type, a.image.header);
}

int adjuster_main(const AdjusterKind& kind, std::span<const cap::Row> options, int argc, char** argv) {
  AdjustRun state;
  state.kind = &kind;
  state.form = &kind.forms.back();
  HexToolProgram program;
  program.constants = kind.constants;
  program.options = options;
  program.work = adjust;
  program.state = &state;
  return hex_tool_main(program, argc, argv);
}

}  // namespace

int run_ihexadj(int argc, char** argv) { return adjuster_main(kIhexAdjuster, kIhexOptions, argc, argv); }
int run_srecadj(int argc, char** argv) { return adjuster_main(kSrecAdjuster, kSrecOptions, argc, argv); }

std::span<const cap::Row> adjuster_options(bool ihex) {
  if (ihex) return kIhexOptions;
  return kSrecOptions;
}

}  // namespace convert
