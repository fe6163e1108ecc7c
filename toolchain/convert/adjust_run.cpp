#include "toolchain/convert/adjust_run.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/node_kind.h"
#include "platform/spawn.h"
#include "toolchain/convert/fill_option.h"
#include "toolchain/convert/frame_messages.h"

namespace convert {

namespace {

constexpr size_t kOutputBuffer = 1 << 16;

void bad_value(frame::Run& run, const char* option, const std::string& value) {
  frame::message(run, Msg::kBadParameter,
                 frame::with_text(value.empty() ? std::string(option) : std::string(option) + " " + value), true);
}

// The exit code of the adjuster as the run's: its own codes are 0 and 3,
// and an end by a signal is no success either.
int severity_of(const plat::ProgramEnd& end) {
  if (end.how == plat::ProgramEnd::How::kExited) return std::min(end.value, 3);
  return 3;
}

void hex_line(std::string& text, const char* option, uint32_t value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s 0x%08X\n", option, static_cast<unsigned>(value));
  text += buf;
}

std::string quoted(std::string_view s) {
  std::string q = "\"";
  q += s;
  q += '"';
  return q;
}

// One item a line, in the order the adjuster's command line would give
// them; the names in double quotes, so blanks and "#" stay in them. The
// dot after the temporary name keeps the adjuster from giving it its
// input extension.
std::string option_text(const frame::Run& run, const AdjustOptions& o, const AddressRange& range,
                        const AdjusterCall& call) {
  std::string text = quoted(run.adjust_output + ".") + "\n";
  char buf[64];
  std::snprintf(buf, sizeof buf, "-ran 0x%08X,0x%08X\n", static_cast<unsigned>(range.start),
                static_cast<unsigned>(range.end));
  text += buf;
  text += "-o " + quoted(run.out.work_name()) + "\n";
  if (o.st) hex_line(text, "-ST", *o.st);
  if (o.len) hex_line(text, "-len", *o.len);
  if (o.pad) {
    std::snprintf(buf, sizeof buf, "-p 0x%02X\n", static_cast<unsigned>(*o.pad));
    text += buf;
  }
  if (run.console.banner) text += "\"-V\"\n";
  if (run.console.cmsg) text += "\"-cmsg\"\n";
  if (call.form_option) {
    text += call.form_option;
    text += '\n';
  }
  return text;
}

bool write_option_file(frame::Run& run, const std::string& text) {
  std::FILE* f = std::fopen(run.adjust_name.c_str(), "w");
  bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
  if (f && std::fclose(f) != 0) ok = false;
  if (!ok) frame::message(run, Msg::kWriteError, frame::with_text(run.adjust_name));
  return ok;
}

}  // namespace

void take_adjust_number(frame::Run& run, frame::Tokens& rest, const char* option, std::optional<uint32_t>& into) {
  const std::string* value = rest.take_value();
  const auto n = value ? parse_option_number(*value) : std::nullopt;
  if (!n) {
    bad_value(run, option, value ? *value : std::string());
    return;
  }
  into = *n;
}

void take_adjust_range(frame::Run& run, frame::Tokens& rest, std::optional<AddressRange>& into) {
  const std::string value = take_comma_list(rest);
  const size_t comma = value.find(',');
  std::optional<uint32_t> start, end;
  if (comma != std::string::npos) {
    start = parse_option_number(std::string_view(value).substr(0, comma));
    end = parse_option_number(std::string_view(value).substr(comma + 1));
  }
  if (!start || !end) {
    bad_value(run, "-ran", value);
    return;
  }
  into = AddressRange{*start, *end};
}

void check_adjust_options(frame::Run& run, const AdjustOptions& o) {
  if (!o.adjust) {
    // The adjuster's values mean nothing without it.
    const bool given[] = {o.st.has_value(), o.ran.has_value(), o.len.has_value()};
    constexpr const char* kNames[] = {"-ST", "-ran", "-len"};
    for (size_t i = 0; i < std::size(kNames); ++i)
      if (given[i]) frame::message(run, Msg::kUnknownOption, frame::with_text(kNames[i]), true);
    return;
  }
  if (run.worst < 2) run.adjust_output = frame::make_temporary(run);
}

void DataRangeTap::block(uint32_t address, std::span<const uint8_t> bytes) {
  if (!bytes.empty()) {
    const uint32_t last = address + static_cast<uint32_t>(bytes.size() - 1);
    if (!range_) range_ = AddressRange{address, last};
    range_->start = std::min(range_->start, address);
    range_->end = std::max(range_->end, last);
  }
  inner_.block(address, bytes);
}

std::FILE* open_adjust_output(frame::Run& run) {
  std::FILE* f = std::fopen(run.adjust_output.c_str(), "wb");
  if (!f) {
    frame::message(run, Msg::kCannotOpen,
                   frame::with_text(run.adjust_output + " (" + plat::open_failure_reason(run.adjust_output, errno) + ")"));
    return nullptr;
  }
  std::setvbuf(f, nullptr, _IOFBF, kOutputBuffer);
  return f;
}

bool close_adjust_output(frame::Run& run, std::FILE* file) {
  bool ok = std::fflush(file) == 0 && !std::ferror(file);
  if (std::fclose(file) != 0) ok = false;
  if (!ok) frame::message(run, Msg::kWriteError, frame::with_text(run.adjust_output));
  return ok;
}

void run_adjuster(frame::Run& run, const AdjustOptions& o, const std::optional<AddressRange>& data,
                  const AdjusterCall& call) {
  frame::check_abort(run);
  if (run.worst >= 2) return;
  AddressRange range;
  if (o.ran) {
    range = *o.ran;
  } else if (data) {
    range = {std::min(data->start, call.data_last), std::min(data->end, call.data_last)};
  } else {
    // The adjuster would refuse to run without a range anyway.
    frame::message(run, Msg::kNoRange);
    return;
  }
  // The adjuster writes the output's work file: the output takes its name
  // at the end of a run that ends well.
  if (!run.out.is_open() && !run.out.closed()) return;
  if (!run.out.close()) {
    frame::message(run, Msg::kWriteError, frame::with_text(*run.output));
    return;
  }
  if (!write_option_file(run, option_text(run, o, range, call))) return;

  const std::string program = run.root + "bin/" + call.program;
  std::vector<std::string> args = {program, "-f", run.adjust_name};
  if (std::find(run.args.begin(), run.args.end(), "-Xdof") != run.args.end()) args.emplace_back("-Xdof");
  // The adjuster leads a group of its own, to which a signal to this
  // program alone (SIGTERM) is passed on as Ctrl-C reaches both: it ends
  // with this run, which ends as interrupted; the work file goes with the
  // others, so the old output stays.
  plat::SpawnOptions options;
  options.own_group = true;
  const plat::ProgramEnd end = plat::run_program(program, args, nullptr, plat::Streams::kOutput, options);
  if (end.how == plat::ProgramEnd::How::kNotStarted) {
    frame::message(run, Msg::kCannotOpen, frame::with_text(program));
    return;
  }
  frame::check_abort(run);
  run.worst = std::max(run.worst, severity_of(end));
}

}  // namespace convert
