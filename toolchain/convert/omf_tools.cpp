// omf2srec, omf2hex, omf2ihex and omf2ehex: their options, their checks
// and the conversion of the module.
#include <optional>

#include "common/frame/identity.h"
#include "common/frame/options.h"
#include "platform/paths.h"
#include "toolchain/convert/adjust_run.h"
#include "toolchain/convert/frame_messages.h"
#include "toolchain/convert/hex_image.h"
#include "toolchain/convert/option_tables.h"
#include "toolchain/convert/srec_image.h"
#include "toolchain/convert/tools.h"

namespace convert {

namespace {

struct OmfToolRun {
  char forced = 0;  // omf2srec: '1' to '3' for -S1 to -S3
  HexForm form = HexForm::k32;
  bool form_given = false;  // -I16, -I20 or -I32 in force, handed to ihexadj
  bool ihex_style = false;  // -omf2ihex
  bool ehex_style = false;  // -omf2ehex
  bool entry = false;
  std::optional<FillArea> fill;
  AdjustOptions adjust;
  std::optional<AddressRange> data;  // the data range, after the conversion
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

// omf2srec's and omf2hex's -p: a byte and a range to fill, or with
// -adjust the byte alone, for the adjuster's padding; which one is right
// is known after the parse.
void take_fill_or_pad(frame::Run& run, frame::Tokens& rest) {
  OmfToolRun& s = state(run);
  const std::string value = take_comma_list(rest);
  if (auto fill = parse_fill(value)) {
    s.fill = fill;
    s.adjust.pad.reset();
    return;
  }
  const auto byte = value.find(',') == std::string::npos ? parse_option_number(value) : std::nullopt;
  if (!byte || *byte > 0xFF) {
    frame::message(run, Msg::kBadParameter, frame::with_text(value.empty() ? "-p" : "-p " + value), true);
    return;
  }
  s.adjust.pad = static_cast<uint8_t>(*byte);
  s.adjust.pad_text = "-p " + value;
  s.fill.reset();
}
void take_adjust(frame::Run& run, frame::Tokens&) { state(run).adjust.adjust = true; }
void take_st(frame::Run& run, frame::Tokens& rest) { take_adjust_number(run, rest, "-ST", state(run).adjust.st); }
void take_len(frame::Run& run, frame::Tokens& rest) { take_adjust_number(run, rest, "-len", state(run).adjust.len); }
void take_ran(frame::Run& run, frame::Tokens& rest) { take_adjust_range(run, rest, state(run).adjust.ran); }

void take_form(frame::Run& run, HexForm form) {
  OmfToolRun& s = state(run);
  s.form = form;
  s.form_given = true;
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
  s.form_given = false;
  s.entry = false;
}
void take_ehex_style(frame::Run& run, frame::Tokens&) {
  OmfToolRun& s = state(run);
  s.ehex_style = true;
  s.ihex_style = false;
  s.form = HexForm::k20;
  s.form_given = false;
  s.entry = false;
}
void take_entry(frame::Run& run, frame::Tokens&) { state(run).entry = true; }
void take_no_entry(frame::Run& run, frame::Tokens&) { state(run).entry = false; }

constexpr cap::Row kSrecOptions[] = {
    frame::option<take_s1>("S1"),
    frame::option<take_s2>("S2"),
    frame::option<take_s3>("S3"),
    frame::option<take_st>("ST", cap::Kind::String),
    frame::option<take_adjust>("adjust"),
    frame::option<take_len>("len", cap::Kind::String),
    frame::option<take_fill_or_pad>("p", cap::Kind::String),
    frame::option<take_ran>("ran", cap::Kind::String),
};
static_assert(cap::sorted_by_name(kSrecOptions));

constexpr cap::Row kHexOptions[] = {
    frame::option<take_i16>("I16"),
    frame::option<take_i20>("I20"),
    frame::option<take_i32>("I32"),
    frame::option<take_nothing>("S1"),
    frame::option<take_nothing>("S2"),
    frame::option<take_nothing>("S3"),
    frame::option<take_st>("ST", cap::Kind::String),
    frame::option<take_no_entry>("Xentry"),
    frame::option<take_adjust>("adjust"),
    frame::option<take_entry>("entry"),
    frame::option<take_len>("len", cap::Kind::String),
    frame::option<take_ehex_style>("omf2ehex"),
    frame::option<take_ihex_style>("omf2ihex"),
    frame::option<take_fill_or_pad>("p", cap::Kind::String),
    frame::option<take_ran>("ran", cap::Kind::String),
};
static_assert(cap::sorted_by_name(kHexOptions));

// omf2ihex and omf2ehex.
constexpr cap::Row kFixedHexOptions[] = {
    frame::option<take_nothing>("S1"),
    frame::option<take_nothing>("S2"),
    frame::option<take_nothing>("S3"),
    frame::option<take_fill_option>("p", cap::Kind::String),
};
static_assert(cap::sorted_by_name(kFixedHexOptions));

// -p's two forms: a range to fill without -adjust, the byte alone with it.
void check_fill_or_pad(frame::Run& run, uint32_t limit) {
  OmfToolRun& s = state(run);
  if (s.adjust.adjust && s.fill) frame::message(run, Msg::kUnknownOption, frame::with_text("-p"), true);
  if (!s.adjust.adjust && s.adjust.pad)
    frame::message(run, Msg::kBadParameter, frame::with_text(s.adjust.pad_text), true);
  if (s.fill && !s.adjust.adjust) check_fill_range(run, *s.fill, limit);
  check_adjust_options(run, s.adjust);
}

void check_srec(frame::Run& run) { check_fill_or_pad(run, 0xFFFFFFFF); }

void check_hex(frame::Run& run) {
  OmfToolRun& s = state(run);
  if (s.form == HexForm::k16 && s.entry && !s.ihex_style)
    frame::message(run, Msg::kEntryWithI16, {}, true);
  check_fill_or_pad(run, hex_form_last(s.form));
}

void check_fixed_hex(frame::Run& run) {
  OmfToolRun& s = state(run);
  if (s.fill) check_fill_range(run, *s.fill, hex_form_last(s.form));
}

using Convert = void (*)(frame::Run&, OmfToolRun&, std::FILE*);

// The converter's form as the adjuster is told it: the S-format's forced
// form, the HEX form an -I option gave.
AdjusterCall srec_adjuster(const OmfToolRun& s) {
  constexpr const char* kForms[] = {"-S1", "-S2", "-S3"};
  constexpr uint32_t kLast[] = {0xFFFF, 0xFFFFFF, 0xFFFFFFFF};
  if (s.forced == 0) return {"srecadj", nullptr, 0xFFFFFFFF};
  return {"srecadj", kForms[s.forced - '1'], kLast[s.forced - '1']};
}

AdjusterCall hex_adjuster(const OmfToolRun& s) {
  constexpr const char* kForms[] = {"-I16", "-I20", "-I32"};
  static_assert(static_cast<int>(HexForm::k16) == 0 && static_cast<int>(HexForm::k32) == 2);
  return {"ihexadj", s.form_given ? kForms[static_cast<int>(s.form)] : nullptr, hex_form_last(s.form)};
}

// With -adjust the image goes into the temporary output, which the
// adjuster then turns into the output.
void convert_and_adjust(frame::Run& run, OmfToolRun& s, Convert convert, AdjusterCall (*adjuster)(const OmfToolRun&)) {
  std::FILE* f = open_adjust_output(run);
  if (!f) return;
  convert(run, s, f);
  if (!close_adjust_output(run, f)) return;
  run_adjuster(run, s.adjust, s.data, adjuster(s));
}

int run_tool(int argc, char** argv, const char* program, std::span<const cap::Row> options,
             void (*check)(frame::Run&), OmfToolRun& s, Convert convert,
             AdjusterCall (*adjuster)(const OmfToolRun&) = nullptr) {
  frame::Run run;
  frame::ToolFrame tool;
  tool.identity = frame::converter_identity(program);
  tool.numbers = &kFrameMessages;
  tool.options = options;
  tool.check = check;
  tool.state = &s;
  return frame::guarded(run, [&] {
    if (frame::start(run, tool, argc, argv) && run.in) {
      if (!run.adjust_output.empty())
        convert_and_adjust(run, s, convert, adjuster);
      else if (run.out.is_open())
        convert(run, s, run.out.stream());
    }
    return frame::finish(run);
  });
}

void walk(frame::Run& run, OmfToolRun& s, ImageSink& image) {
  DataRangeTap tap(image);
  walk_module(run, tap, s.latch);
  s.data = tap.range();
}

void convert_srec(frame::Run& run, OmfToolRun& s, std::FILE* out) {
  SrecImageOptions o;
  o.forced = s.forced;
  o.fill = s.adjust.adjust ? std::nullopt : s.fill;
  // Also with -adjust: the header names the output, not the temporary file.
  o.header_text = plat::base_name_of(*run.output);
  SrecImage image(run, out, o, s.latch);
  walk(run, s, image);
}

void convert_hex(frame::Run& run, OmfToolRun& s, std::FILE* out) {
  HexImageOptions o;
  o.form = s.form;
  o.leading_start = s.ehex_style;
  o.entry_record = s.entry && !s.ihex_style && !s.ehex_style;
  o.fill = s.adjust.adjust ? std::nullopt : s.fill;
  HexImage image(run, out, o, s.latch);
  walk(run, s, image);
}

}  // namespace

int run_omf2srec(int argc, char** argv) {
  OmfToolRun s;
  return run_tool(argc, argv, "omf2srec", kSrecOptions, check_srec, s, convert_srec, srec_adjuster);
}

int run_omf2hex(int argc, char** argv) {
  OmfToolRun s;
  return run_tool(argc, argv, "omf2hex", kHexOptions, check_hex, s, convert_hex, hex_adjuster);
}

int run_omf2ihex(int argc, char** argv) {
  OmfToolRun s;
  s.ihex_style = true;
  s.form = HexForm::k16;
  return run_tool(argc, argv, "omf2ihex", kFixedHexOptions, check_fixed_hex, s, convert_hex);
}

int run_omf2ehex(int argc, char** argv) {
  OmfToolRun s;
  s.ehex_style = true;
  s.form = HexForm::k20;
  return run_tool(argc, argv, "omf2ehex", kFixedHexOptions, check_fixed_hex, s, convert_hex);
}

std::span<const cap::Row> omf_tool_options(std::string_view program) {
  if (program == "omf2srec") return kSrecOptions;
  if (program == "omf2hex") return kHexOptions;
  if (program == "omf2ihex" || program == "omf2ehex") return kFixedHexOptions;
  return {};
}

}  // namespace convert
