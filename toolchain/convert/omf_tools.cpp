// omf2srec, omf2hex, omf2ihex and omf2ehex: their options, their checks
// and the conversion of the module.
#include <optional>

#include "common/frame/identity.h"
#include "common/frame/options.h"
#include "platform/paths.h"
#include "toolchain/convert/hex_image.h"
#include "toolchain/convert/srec_image.h"
#include "toolchain/convert/tools.h"

namespace convert {

namespace {

struct OmfToolRun {
  char forced = 0;  // omf2srec: '1' to '3' for -S1 to -S3
  HexForm form = HexForm::k32;
  bool ihex_style = false;  // -omf2ihex
  bool ehex_style = false;  // -omf2ehex
  bool entry = false;
  std::optional<FillArea> fill;
  WarningLatch latch;
};

OmfToolRun& state(frame::Run& run) { return frame::tool_state<OmfToolRun>(run); }

void take_fill_option(frame::Run& run, frame::Tokens& rest) {
  if (auto fill = take_fill(run, rest)) state(run).fill = fill;
}
void take_s1(frame::Run& run, frame::Tokens&) { state(run).forced = '1'; }
void take_s2(frame::Run& run, frame::Tokens&) { state(run).forced = '2'; }
void take_s3(frame::Run& run, frame::Tokens&) { state(run).forced = '3'; }
void take_nothing(frame::Run&, frame::Tokens&) {}

// The adjuster's values: without -adjust (which comes with the adjuster)
// each is refused with its value taken, so the value is not read as the
// input.
template <const char* kName>
void take_adjuster_value(frame::Run& run, frame::Tokens& rest) {
  rest.take_value();
  frame::message(run, frame::Msg::kUnknownOption, frame::with_text(kName), true);
}
constexpr char kSt[] = "-ST";
constexpr char kRan[] = "-ran";
constexpr char kLen[] = "-len";

void take_form(frame::Run& run, HexForm form) {
  OmfToolRun& s = state(run);
  s.form = form;
  s.ihex_style = s.ehex_style = false;
}
void take_i16(frame::Run& run, frame::Tokens&) { take_form(run, HexForm::k16); }
void take_i20(frame::Run& run, frame::Tokens&) { take_form(run, HexForm::k20); }
void take_i32(frame::Run& run, frame::Tokens&) { take_form(run, HexForm::k32); }
void take_ihex_style(frame::Run& run, frame::Tokens&) {
  OmfToolRun& s = state(run);
  s.ihex_style = true;
  s.ehex_style = false;
  s.form = HexForm::k16;
  s.entry = false;
}
void take_ehex_style(frame::Run& run, frame::Tokens&) {
  OmfToolRun& s = state(run);
  s.ehex_style = true;
  s.ihex_style = false;
  s.form = HexForm::k20;
  s.entry = false;
}
void take_entry(frame::Run& run, frame::Tokens&) { state(run).entry = true; }
void take_no_entry(frame::Run& run, frame::Tokens&) { state(run).entry = false; }

constexpr frame::OptionRow kSrecOptions[] = {
    {"S1", take_s1},     {"S2", take_s2}, {"S3", take_s3}, {"ST", take_adjuster_value<kSt>},
    {"len", take_adjuster_value<kLen>}, {"p", take_fill_option}, {"ran", take_adjuster_value<kRan>},
};
static_assert(frame::sorted_by_name(kSrecOptions));

constexpr frame::OptionRow kHexOptions[] = {
    {"I16", take_i16},
    {"I20", take_i20},
    {"I32", take_i32},
    {"S1", take_nothing},
    {"S2", take_nothing},
    {"S3", take_nothing},
    {"ST", take_adjuster_value<kSt>},
    {"Xentry", take_no_entry},
    {"entry", take_entry},
    {"len", take_adjuster_value<kLen>},
    {"omf2ehex", take_ehex_style},
    {"omf2ihex", take_ihex_style},
    {"p", take_fill_option},
    {"ran", take_adjuster_value<kRan>},
};
static_assert(frame::sorted_by_name(kHexOptions));

// omf2ihex and omf2ehex.
constexpr frame::OptionRow kFixedHexOptions[] = {
    {"S1", take_nothing},
    {"S2", take_nothing},
    {"S3", take_nothing},
    {"p", take_fill_option},
};
static_assert(frame::sorted_by_name(kFixedHexOptions));

void check_srec(frame::Run& run) {
  if (const auto& fill = state(run).fill) check_fill_range(run, *fill, 0xFFFFFFFF);
}

void check_hex(frame::Run& run) {
  OmfToolRun& s = state(run);
  if (s.form == HexForm::k16 && s.entry && !s.ihex_style)
    frame::message(run, static_cast<uint16_t>(Msg::kEntryWithI16), {}, true);
  if (s.fill) check_fill_range(run, *s.fill, hex_form_last(s.form));
}

int run_tool(int argc, char** argv, const char* program, std::span<const frame::OptionRow> options,
             void (*check)(frame::Run&), OmfToolRun& s, void (*convert)(frame::Run&, OmfToolRun&)) {
  frame::Run run;
  frame::ToolFrame tool;
  tool.identity = frame::converter_identity(program);
  tool.options = options;
  tool.check = check;
  tool.state = &s;
  if (frame::start(run, tool, argc, argv) && run.in && run.out.is_open()) convert(run, s);
  return frame::finish(run);
}

void convert_srec(frame::Run& run, OmfToolRun& s) {
  SrecImageOptions o;
  o.forced = s.forced;
  o.fill = s.fill;
  o.header_text = plat::base_name_of(*run.output);
  SrecImage image(run, run.out.stream(), o, s.latch);
  walk_module(run, image, s.latch);
}

void convert_hex(frame::Run& run, OmfToolRun& s) {
  HexImageOptions o;
  o.form = s.form;
  o.leading_start = s.ehex_style;
  o.entry_record = s.entry && !s.ihex_style && !s.ehex_style;
  o.fill = s.fill;
  HexImage image(run, run.out.stream(), o, s.latch);
  walk_module(run, image, s.latch);
}

}  // namespace

int omf2srec_main(int argc, char** argv) {
  OmfToolRun s;
  return run_tool(argc, argv, "omf2srec", kSrecOptions, check_srec, s, convert_srec);
}

int omf2hex_main(int argc, char** argv) {
  OmfToolRun s;
  return run_tool(argc, argv, "omf2hex", kHexOptions, check_hex, s, convert_hex);
}

int omf2ihex_main(int argc, char** argv) {
  OmfToolRun s;
  s.ihex_style = true;
  s.form = HexForm::k16;
  return run_tool(argc, argv, "omf2ihex", kFixedHexOptions, check_hex, s, convert_hex);
}

int omf2ehex_main(int argc, char** argv) {
  OmfToolRun s;
  s.ehex_style = true;
  s.form = HexForm::k20;
  return run_tool(argc, argv, "omf2ehex", kFixedHexOptions, check_hex, s, convert_hex);
}

}  // namespace convert
