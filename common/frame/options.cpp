#include "common/frame/options.h"

#include "platform/paths.h"
#include "platform/run_inputs.h"

namespace frame {

namespace {

void take_time(Run& run, Tokens&) { run.time = true; }
void take_fdi(Run& run, Tokens&) { run.keep_temporaries = true; }
// Read before the parse; here it only needs to be known.
void take_no_default_file(Run&, Tokens&) {}

// An option file named inside an option file is not read; its name goes
// with it, so that it is not taken for the input.
void take_nested_option_file(Run& run, Tokens& rest) {
  message(run, run.tool.numbers->nested_option_file, with_text("-f"), true);
  rest.take_value();
}

std::string with_tool_extension(const Run& run, const std::string& name) {
  return plat::has_extension(name) ? name : name + run.tool.identity->output_extension;
}

void take_output(Run& run, Tokens& rest) {
  const std::string* name = rest.take_value();
  if (!name) {
    message(run, run.tool.numbers->bad_parameter, with_text("-o"), true);
    return;
  }
  run.output = with_tool_extension(run, *name);
}

// Sorted by byte value; the console options stand behind them.
constexpr cap::Row kCommonOptions[] = {
    option<take_no_default_file>("Xdof"),
    option<take_nested_option_file>("f", cap::Kind::String),
    option<take_fdi>("fdi"),
    option<take_output>("o", cap::Kind::String),
    option<take_time>("time"),
};
static_assert(cap::sorted_by_name(kCommonOptions));

// The output is named after the input unless -o, before or after it,
// names it.
void take_input(Run& run, const std::string& token) {
  if (run.input) {
    message(run, run.tool.numbers->second_input, with_text(token), true);
    return;
  }
  const std::string name = plat::name_of(token);
  run.input = name.find('.') == std::string::npos ? token + run.tool.identity->input_extension : token;
  if (!run.output)
    run.output = plat::replace_extension(plat::name_of(*run.input), run.tool.identity->output_extension);
}

}  // namespace

const std::string* Tokens::take_value() {
  const std::string* t = peek();
  if (!t || t->compare(0, 1, "-") == 0) return nullptr;
  skip();
  return t;
}

std::span<const cap::Row> common_options() { return kCommonOptions; }

void parse_tokens(Run& run, std::vector<std::string> tokens) {
  Tokens rest(std::move(tokens));
  while (const std::string* t = rest.peek()) {
    const std::string token = *t;
    rest.skip();
    if (token[0] != '-') {
      take_input(run, token);
      continue;
    }
    const std::string_view name = std::string_view(token).substr(1);
    const cap::Row* row = cap::find_row(run.tool.options, name);
    // -@V shows the reader's version; a tool without the reader has none.
    if (!row) row = find_console_row(kCommonOptions, name, run.tool.identity->reader_version != nullptr);
    if (!row) {
      message(run, run.tool.numbers->unknown_option, with_text(token), true);
      continue;
    }
    row->handler(cap::Item(*row, rest), run);
  }
}

void check_parse(Run& run) {
  if (run.tool.check) run.tool.check(run);
  if (!run.input) {
    if (!run.console.banner && !run.console.help) message(run, run.tool.numbers->no_input, {}, true);
    return;
  }
  if (run.output && (*run.input == *run.output || plat::same_file(*run.input, *run.output)))
    message(run, run.tool.numbers->same_file, with_text(*run.input), true);
}

}  // namespace frame
