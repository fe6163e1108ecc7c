/*
 * Turns the command line and the option files into ChkdrvSettings by running cap::CapParse twice
 * over rows built from one table, kOptions. In the first pass the handlers only append words to
 * DriverRun::gathered; the second pass replays that list through the on_ handlers, which change
 * the settings in the order the words stand. Handlers get the DriverRun as their cap::Context and
 * fetch the current option and argument from cap's global getters, so they make sense only while
 * CapParse is running. A handler that meets a bad argument reports it and leaves the setting as it
 * was.
 */
#include "toolchain/drivers/chkdrv/options.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "common/frame/cap_api.h"
#include "toolchain/drivers/chkdrv/messages.h"
#include "toolchain/drivers/chkdrv/tool_lines.h"

namespace chkdrv {
namespace {

using cap::Kind;
using cap::NumberRule;

// The cast is unchecked. It holds because parse() hands CapParse a DriverRun as the context.
ChkdrvSettings& settings_of(cap::Context& c) { return static_cast<DriverRun&>(c).settings; }

// The argument text, or message 2 and nullptr.
const char* argument() {
  // An empty argument counts as a missing one, so a caller that gets a pointer may read text[0]
  // without a test of its own. On nullptr the message is already out and the caller just returns.
  const char* text = cap::CapGetString();
  if (text == nullptr || *text == '\0') {
    report(Msg::kNoSubParameter, {cap::CapGetOptionText()});
    return nullptr;
  }
  return text;
}

// Message 5 for a tool letter no tool has, with the option's letter.
void report_bad_tool_item(char item, char option) {
  report(Msg::kBadToolItem, {std::string(1, item), std::string(1, option)});
}

// --N, --T, --Y: "<tool letter>,<text>".
struct ToolArgument {
  char item = 0;
  std::string text;
};

// The comma may be left out: "p,abc" and "pabc" both give item 'p' and text "abc". Only one comma
// is dropped, so "p,,abc" gives ",abc", and "p" alone gives an empty text. When it answers false,
// `out` is untouched.
bool tool_argument(ToolArgument& out) {
  const char* text = argument();
  if (!text) return false;
  out.item = text[0];
  out.text = text + 1;
  if (!out.text.empty() && out.text[0] == ',') out.text.erase(0, 1);
  return true;
}

// Answers a pointer into the settings, so writing through it changes the run. Letters are matched
// in lower case only, and 'm' is known only where the caller allows the picker, which --N does. On
// nullptr the caller reports the letter.
ToolSlot* tool_slot(ChkdrvSettings& s, char item, bool picker_too) {
  if (item == 'c') return &s.front_end;
  if (item == 'p') return &s.preprocessor;
  if (item == 'm' && picker_too) return &s.picker;
  return nullptr;
}

// The driver's options.
void on_cc(const cap::Item&, cap::Context& c) {
  const char* value = argument();
  if (!value) return;
  auto choice = choose_compiler(value);
  if (!choice) {
    report(Msg::kBadCompiler, {value, cap::CapGetOptionText()});
    return;
  }
  ChkdrvSettings& s = settings_of(c);
  s.compiler = *choice;
  // A choice without a mode letter keeps the one in force. As --cc and -J both write this field,
  // the later of the two wins.
  if (choice->mode_letter) s.mode_letter = choice->mode_letter;
}
// Only the compiler goes back to its default; a mode letter that --cc brought along stays.
void on_xcc(const cap::Item&, cap::Context& c) { settings_of(c).compiler = settings_of(c).default_compiler; }
void on_check(const cap::Item&, cap::Context& c) {
  if (const char* text = argument()) apply_check_text(settings_of(c).check_items, text);
}
void on_cflags(const cap::Item&, cap::Context& c) {
  const char* text = argument();
  if (!text) return;
  std::string entry = text;
  const std::size_t eq = entry.find('=');
  // The split is at the first '=': "a=b=c" stores "b=c" under "a". Without '=' the position is
  // npos, substr takes the whole entry as the key, and the value is empty. Giving the same key
  // again replaces its value.
  settings_of(c).compiler_flags[entry.substr(0, eq)] = eq == std::string::npos ? std::string() : entry.substr(eq + 1);
}
void on_xcflags(const cap::Item&, cap::Context& c) { settings_of(c).compiler_flags.clear(); }
void on_xcheck(const cap::Item&, cap::Context& c) { settings_of(c).check_items = CheckItems{}; }
void on_env(const cap::Item&, cap::Context& c) {
  const char* text = argument();
  if (!text) return;
  std::string entry = text;
  // environment_step splits each entry at '=' and unsets the variable when the value is empty, so
  // a bare "NAME" has to become "NAME=". Without the sign, npos + 1 would wrap to 0 there and the
  // variable would be set to its own name.
  if (entry.find('=') == std::string::npos) entry += '=';
  settings_of(c).environment.push_back(std::move(entry));
}
void on_xenv(const cap::Item&, cap::Context& c) { settings_of(c).environment.clear(); }
void on_help(const cap::Item&, cap::Context& c) { settings_of(c).help = true; }
void on_message(const cap::Item&, cap::Context& c) {
  if (const char* text = argument()) settings_of(c).selection.apply(text, true);
}
void on_xmessage(const cap::Item&, cap::Context& c) {
  if (const char* text = argument()) settings_of(c).selection.apply(text, false);
}
void on_mode(const cap::Item&, cap::Context&) {
  // The value is only checked, and no setting changes. The first two letters decide, in either
  // case: "Check" and "co" pass, "cx" brings the message.
  const char* value = argument();
  if (!value) return;
  // std::tolower is undefined for negative values other than EOF, which a plain char of a kanji
  // byte can be, hence the step through unsigned char.
  auto lower = [](char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); };
  const char first = lower(value[0]);
  const char second = first ? lower(value[1]) : '\0';
  if (first != 'c' || (second != 'h' && second != 'o')) report(Msg::kBadMode, {value, cap::CapGetOptionText()});
}
void on_n(const cap::Item&, cap::Context& c) {
  ToolArgument a;
  if (!tool_argument(a)) return;
  ToolSlot* slot = tool_slot(settings_of(c), a.item, true);
  if (!slot) return report_bad_tool_item(a.item, 'N');
  slot->program = a.text;
}
void on_o(const cap::Item&, cap::Context& c) {
  if (const char* file = argument()) settings_of(c).result_file = file;
}
void on_xo(const cap::Item&, cap::Context& c) { settings_of(c).result_file.clear(); }
void on_t(const cap::Item&, cap::Context& c) {
  ToolArgument a;
  if (!tool_argument(a)) return;
  ToolSlot* slot = tool_slot(settings_of(c), a.item, false);
  if (!slot) return report_bad_tool_item(a.item, 'T');
  // The blank keeps one --T's options from running into those of the --T before it; the texts add
  // up until --XT clears them.
  slot->extras += ' ';
  slot->extras += decode_extra_options(a.text);
}
void on_banner(const cap::Item&, cap::Context& c) { settings_of(c).banner = true; }
void on_xbanner(const cap::Item&, cap::Context& c) { settings_of(c).banner = false; }
void on_verbose(const cap::Item&, cap::Context& c) { settings_of(c).verbose = true; }
void on_xverbose(const cap::Item&, cap::Context& c) { settings_of(c).verbose = false; }
// No range check is made here: the limits, 0 to 5, stand in the option's row as kLevels.
void on_w(const cap::Item&, cap::Context& c) { settings_of(c).warning_level = cap::CapGetNumber(); }
void on_xw(const cap::Item&, cap::Context& c) { settings_of(c).warning_level = 5; }
void on_y(const cap::Item&, cap::Context& c) {
  ToolArgument a;
  if (!tool_argument(a)) return;
  // Leaving before tool_slot keeps --Y with 'm' silent; tool_slot would answer nullptr for it and
  // message 5 would follow.
  if (a.item == 'm') return;  // the picker is always the tool root's
  ToolSlot* slot = tool_slot(settings_of(c), a.item, false);
  if (!slot) return report_bad_tool_item(a.item, 'Y');
  slot->directory = a.text;
}
// Declared without their tool letter, these act on the preprocessor.
void on_xn(const cap::Item&, cap::Context& c) { settings_of(c).preprocessor.program = "chkcpp"; }
// Shared by --XT, a switch, and -XT, whose row takes an argument that this handler does not read.
// on_xy is shared in the same way.
void on_xt(const cap::Item&, cap::Context& c) { settings_of(c).preprocessor.extras.clear(); }
void on_xy(const cap::Item&, cap::Context& c) { settings_of(c).preprocessor.directory.clear(); }

// The compiler's options that act here.
void on_b(const cap::Item&, cap::Context& c) { settings_of(c).pass_b = true; }
void on_xb(const cap::Item&, cap::Context& c) { settings_of(c).pass_b = false; }
void on_d(const cap::Item&, cap::Context& c) {
  // Defines (true) and undefines (false) go into one list, so the order of -D and -U for the same
  // name is kept.
  if (const char* text = argument()) settings_of(c).macros.push_back({true, text});
}
void on_u(const cap::Item&, cap::Context& c) {
  if (const char* text = argument()) settings_of(c).macros.push_back({false, text});
}
void on_i(const cap::Item&, cap::Context& c) {
  if (const char* dir = argument()) settings_of(c).includes.push_back(dir);
}
void on_xi(const cap::Item&, cap::Context& c) { settings_of(c).includes.clear(); }
void on_j(const cap::Item&, cap::Context& c) {
  const char* text = argument();
  if (!text) return;
  // The letter is stored in the case it was given. Any other first letter changes nothing and
  // brings no message.
  if (text[0] == 'a' || text[0] == 'A' || text[0] == 'c' || text[0] == 'C') settings_of(c).mode_letter = text[0];
}
void on_keep(const cap::Item&, cap::Context& c) { settings_of(c).keep_temporaries = true; }
void on_nothing(const cap::Item&, cap::Context&) {}

constexpr NumberRule kLevels[] = {NumberRule::range(0, 5), NumberRule::end()};
constexpr NumberRule kIlm[] = {NumberRule::range(0, 7), NumberRule::end()};
constexpr NumberRule kOptimise[] = {NumberRule::range(0, 4), NumberRule::end(2)};
constexpr NumberRule kRegbank[] = {NumberRule::range(0, 31), NumberRule::end()};
constexpr NumberRule kCompilerLevels[] = {NumberRule::range(0, 8), NumberRule::end()};
constexpr NumberRule kXauto[] = {NumberRule::range(0, 127), NumberRule::end(30)};

// The second pass's kinds; the first pass derives its own from them.
struct OptionSpec {
  // "--cc" is therefore written "-cc" here and "-B" is "B". That leading '-' also tells the
  // driver's "--f" from the compiler's "-f" in is_driver_file.
  const char* name;  // without the first '-'
  Kind kind;
  // Null for the option file and cancel kinds; second_pass_row puts a handler that does nothing in
  // its place.
  cap::Handler handler;
  const NumberRule* numbers = nullptr;
};

// Both passes take their rows from this table, so an option added here is known to both. The same
// letters can stand twice with different meanings: "-w" is the driver's level, 0 to 5, while "w"
// is the compiler's, 0 to 8, and is accepted without effect.
inline constexpr OptionSpec kOptions[] = {
    // The driver's options.
    {"-cc", Kind::String, on_cc},
    {"-Xcc", Kind::Switch, on_xcc},
    {"-cflags", Kind::String, on_cflags},
    {"-Xcflags", Kind::Switch, on_xcflags},
    {"-check", Kind::String, on_check},
    {"-Xcheck", Kind::Switch, on_xcheck},
    {"-env", Kind::String, on_env},
    {"-Xenv", Kind::Switch, on_xenv},
    {"-f", Kind::OptionFile, nullptr},
    {"-Xf", Kind::CancelFiles, nullptr},
    {"-Xdf", Kind::CancelDefault, nullptr},
    {"-help", Kind::Switch, on_help},
    {"-message", Kind::String, on_message},
    {"-Xmessage", Kind::String, on_xmessage},
    {"-mode", Kind::String, on_mode},
    {"-Xmode", Kind::Switch, on_nothing},
    {"-N", Kind::String, on_n},
    {"-o", Kind::String, on_o},
    {"-Xo", Kind::Switch, on_xo},
    {"-T", Kind::String, on_t},
    {"-V", Kind::Switch, on_banner},
    {"-XV", Kind::Switch, on_xbanner},
    {"-v", Kind::Switch, on_verbose},
    {"-Xv", Kind::Switch, on_xverbose},
    {"-w", Kind::Number, on_w, kLevels},
    {"-Xw", Kind::Switch, on_xw},
    {"-Y", Kind::String, on_y},
    {"-XN", Kind::Switch, on_xn},
    {"-XT", Kind::Switch, on_xt},
    {"-XY", Kind::Switch, on_xy},
    // The compiler's options that act here.
    {"B", Kind::Switch, on_b},
    {"XB", Kind::Switch, on_xb},
    {"D", Kind::String, on_d},
    {"U", Kind::String, on_u},
    {"I", Kind::String, on_i},
    {"XI", Kind::Switch, on_xi},
    {"J", Kind::String, on_j},
    {"f", Kind::OptionFile, nullptr},
    {"Xf", Kind::CancelFiles, nullptr},
    {"Xdf", Kind::CancelDefault, nullptr},
    {"@t", Kind::Switch, on_keep},
    {"@v", Kind::Switch, on_verbose},
    {"XT", Kind::String, on_xt},
    {"XY", Kind::String, on_xy},
    // The compiler's options that are accepted so that its option files
    // can be shared.
    {"@g", Kind::Switch, on_nothing}, {"@help", Kind::Switch, on_nothing},
    {"@pic", Kind::Switch, on_nothing}, {"@pid", Kind::Switch, on_nothing},
    {"@sectalign", Kind::Switch, on_nothing}, {"C", Kind::Switch, on_nothing},
    {"c", Kind::Switch, on_nothing}, {"E", Kind::Switch, on_nothing},
    {"except", Kind::Switch, on_nothing}, {"g", Kind::Switch, on_nothing},
    {"H", Kind::Switch, on_nothing}, {"help", Kind::Switch, on_nothing},
    {"m", Kind::Switch, on_nothing}, {"P", Kind::Switch, on_nothing},
    {"ramconst", Kind::Switch, on_nothing}, {"S", Kind::Switch, on_nothing},
    {"ssb", Kind::Switch, on_nothing}, {"V", Kind::Switch, on_nothing},
    {"X@sectalign", Kind::Switch, on_nothing}, {"XC", Kind::Switch, on_nothing},
    {"Xe", Kind::Switch, on_nothing}, {"Xexcept", Kind::Switch, on_nothing},
    {"Xg", Kind::Switch, on_nothing}, {"XH", Kind::Switch, on_nothing},
    {"Xhelp", Kind::Switch, on_nothing}, {"Xilm", Kind::Switch, on_nothing},
    {"XL", Kind::Switch, on_nothing}, {"Xl", Kind::Switch, on_nothing},
    {"Xm", Kind::Switch, on_nothing}, {"Xo", Kind::Switch, on_nothing},
    {"Xra", Kind::Switch, on_nothing}, {"Xramconst", Kind::Switch, on_nothing},
    {"Xregbank", Kind::Switch, on_nothing}, {"Xro", Kind::Switch, on_nothing},
    {"Xs", Kind::Switch, on_nothing}, {"Xsc", Kind::Switch, on_nothing},
    {"Xssb", Kind::Switch, on_nothing}, {"Xstartup", Kind::Switch, on_nothing},
    {"XV", Kind::Switch, on_nothing}, {"Xx", Kind::Switch, on_nothing},
    {"Xxauto", Kind::Switch, on_nothing},
    {"@A", Kind::String, on_nothing}, {"@zbe", Kind::String, on_nothing},
    {"_chip", Kind::String, on_nothing}, {"cpu", Kind::String, on_nothing},
    {"e", Kind::String, on_nothing}, {"INF", Kind::String, on_nothing},
    {"K", Kind::String, on_nothing}, {"L", Kind::String, on_nothing},
    {"l", Kind::String, on_nothing}, {"model", Kind::String, on_nothing},
    {"o", Kind::String, on_nothing}, {"ra", Kind::String, on_nothing},
    {"ro", Kind::String, on_nothing}, {"s", Kind::String, on_nothing},
    {"sc", Kind::String, on_nothing}, {"startup", Kind::String, on_nothing},
    {"T", Kind::String, on_nothing}, {"x", Kind::String, on_nothing},
    {"Y", Kind::String, on_nothing},
    {"ilm", Kind::Number, on_nothing, kIlm}, {"O", Kind::OptNumber, on_nothing, kOptimise},
    {"regbank", Kind::Number, on_nothing, kRegbank}, {"w", Kind::Number, on_nothing, kCompilerLevels},
    {"xauto", Kind::OptNumber, on_nothing, kXauto},
};

bool is_optional(Kind k) { return k == Kind::OptNumber || k == Kind::OptString || k == Kind::OptKeyword; }
// A kind not listed here counts as taking an argument, so a new kind without one must be added, or
// the first pass would treat it as a string option.
bool takes_argument(Kind k) { return k != Kind::Switch && k != Kind::CancelFiles && k != Kind::CancelDefault; }

DriverRun& run_of(cap::Context& c) { return static_cast<DriverRun&>(c); }

// The first pass only gathers words, each option as it was written.
void gather_switch(const cap::Item&, cap::Context& c) { run_of(c).gathered.push_back(cap::CapGetOptionText()); }
// Option and argument become two words, and an argument with blanks in it stays one word. A
// missing argument is kept as an empty word, so that the option following it cannot slip into its
// place.
void gather_string(const cap::Item&, cap::Context& c) {
  DriverRun& run = run_of(c);
  const char* text = cap::CapGetString();
  run.gathered.push_back(cap::CapGetOptionText());
  run.gathered.push_back(text ? text : "");
}
// An optional argument stays attached: as a word of its own the second
// pass would not take it.
void gather_optional(const cap::Item&, cap::Context& c) {
  // "-O" with the argument "2" is gathered as "-O2", and without one as "-O".
  const char* text = cap::CapGetString();
  run_of(c).gathered.push_back(std::string(cap::CapGetOptionText()) + (text ? text : ""));
}
// Sources join the same list as the options, so their place among them is kept for the second
// pass.
void gather_source(const cap::Item&, cap::Context& c) {
  if (const char* text = cap::CapGetString()) run_of(c).gathered.push_back(text);
}
void ignore_file(const cap::Item&, cap::Context&) {}

// --f, --Xf, --Xdf: the driver's option files, read in the first pass.
bool is_driver_file(const OptionSpec& spec) {
  return spec.name[0] == '-' &&
         (spec.kind == Kind::OptionFile || spec.kind == Kind::CancelFiles || spec.kind == Kind::CancelDefault);
}

// The first pass only gathers: its rows take the arguments as texts.
cap::Row first_pass_row(const OptionSpec& spec) {
  cap::Row row;
  row.name = spec.name;
  // This test has to come first. Driver files alone keep their real kind in this pass, so that
  // their contents are read and gathered now.
  if (is_driver_file(spec)) {
    row.kind = spec.kind;
    row.handler = ignore_file;
  } else if (spec.kind == Kind::OptionFile) {
    // A compiler's "-f" is not opened yet: it is gathered as option and file name, and the second
    // pass, where its row has the real kind, deals with it.
    row.kind = Kind::String;
    row.handler = gather_string;
  } else if (!takes_argument(spec.kind)) {
    // "-Xf" and "-Xdf" arrive here as well, so cancelling the compiler's files also waits for the
    // second pass.
    row.kind = Kind::Switch;
    row.handler = gather_switch;
  } else if (is_optional(spec.kind)) {
    row.kind = Kind::OptString;
    row.handler = gather_optional;
  } else {
    // Number options are gathered as text too. No number rules are set on the row, which leaves
    // their ranges to the second pass.
    row.kind = Kind::String;
    row.handler = gather_string;
  }
  return row;
}

cap::Row second_pass_row(const OptionSpec& spec) {
  cap::Row row;
  row.name = spec.name;
  if (is_driver_file(spec)) {
    // The first pass does not gather these options, but one can still turn up inside a compiler's
    // option file. It is then accepted without effect, and "--f" stays a string so that its file
    // name is consumed with it and is not taken for a source.
    row.kind = spec.kind == Kind::OptionFile ? Kind::String : Kind::Switch;
    row.handler = on_nothing;
  } else {
    row.kind = spec.kind;
    row.handler = spec.handler ? spec.handler : ignore_file;
  }
  row.numbers = spec.numbers;
  return row;
}

std::vector<cap::Row> rows_of(cap::Row (*make)(const OptionSpec&)) {
  std::vector<cap::Row> rows;
  for (const OptionSpec& spec : kOptions) rows.push_back(make(spec));
  // CapParse gets the rows as a bare pointer with no count, so an empty row has to close the
  // table.
  rows.push_back(cap::Row{});
  return rows;
}

void on_source(const cap::Item&, cap::Context& c) {
  const char* text = cap::CapGetString();
  if (!text) return;
  std::string name = text;
  std::size_t slash = name.find_last_of('/');
  std::size_t dot = name.find_last_of('.');
  std::string ext;
  // A dot counts only after the last slash: "dir.d/file" has no extension, while "dir/a.b.C" gives
  // "c". The name itself is stored as written; only the extension is lowered. With no extension
  // the empty text is refused below.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    ext = name.substr(dot + 1);
    for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  }
  ChkdrvSettings& s = settings_of(c);
  // A refused name is reported and put in no list, and the sources after it are still handled.
  if (!takes_extension(s.personality, ext)) {
    report(Msg::kBadSourceName, {name});
  } else if (ext == "c" || ext == "h") {
    s.c_sources.push_back(name);
  } else if (ext == "i") {
    s.preprocessed_sources.push_back(name);
  } else {
    // Reached only under another tool's personality, since takes_extension refuses .sc, .asm and
    // .obj for the checker.
    s.other_sources.push_back(name);
  }
}

void on_no_arguments(cap::Context& c) { run_of(c).no_arguments = true; }
void on_error(int error, const std::string& detail, cap::Context&) { report(Msg::kCapError, {detail}, {error}); }

int parse(std::vector<std::string>& words, const std::string& default_file, const std::vector<cap::Row>& rows,
          cap::SourceHandler sources, DriverRun& run) {
  // The pointers lead into the strings of `words`, so that vector must not change until CapParse
  // returns. The closing null follows the argv convention and is not part of the count.
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  int status = cap::CapParse(static_cast<int>(words.size()), argv.data(), default_file.c_str(), nullptr, rows.data(),
                             sources, on_no_arguments, on_error, ';', ".opt", &run);
  // Runs whatever the status was, so that the second pass starts afresh. The gathered words are
  // string copies and outlive it.
  cap::CapFree();
  return status;
}

}  // namespace

bool read_options(DriverRun& run, int argc, char** argv) {
  ChkdrvSettings& s = run.settings;
  // Each set of rows is built once, at the first call. The rows' name pointers stay good because
  // they point at the literals in kOptions.
  static const std::vector<cap::Row> first = rows_of(first_pass_row);
  static const std::vector<cap::Row> second = rows_of(second_pass_row);

  // Copied because parse() needs writable strings; the caller's argv stays as it is.
  std::vector<std::string> words(argv, argv + argc);
  // The program's name goes first because the second pass reads this list as an argv of its own.
  // With argc 0 there is no name to take, and "chkdrv" fills the place.
  run.gathered = {words.empty() ? std::string("chkdrv") : words[0]};
  if (parse(words, s.tool_root + "/lib/" + s.program_name + ".opt", first, gather_source, run) != 0) return false;
  // A success with the settings left as they were: the caller has to look at no_arguments before
  // using them.
  if (run.no_arguments) return true;

  // The selection in force before the second pass names its file.
  std::vector<std::string> gathered = run.gathered;
  // A --cc among the gathered words takes effect only during the second pass, when this name is
  // already fixed. It changes the compiler that is used, not the option file that is read.
  const std::string compiler_file = s.tool_root + "/lib/" + s.compiler.series + "/" + s.compiler.name + ".opt";
  return parse(gathered, compiler_file, second, on_source, run) == 0;
}

}  // namespace chkdrv
