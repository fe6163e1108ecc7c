// Compiled to Shift-JIS: the Japanese help texts are the bytes printed.
#include "options.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/frame/cap_api.h"
#include "messages.h"

namespace qscv {

namespace {

using cap::Kind;
using cap::Row;

// The handlers cast the analyser's context back to this type without a check, so the object handed
// to CapParse must be an OptionContext whose run is already set.
struct OptionContext : cap::Context {
  Run* run = nullptr;
  bool quit = false;
};

Settings& settings(cap::Context& ctx) { return static_cast<OptionContext&>(ctx).run->settings; }

// One handler is made per settings member and value, so an option and its X form, such as V and
// XV, write the same member and the one handled last decides.
template <bool Settings::*Field, bool Value>
void set(const cap::Item&, cap::Context& ctx) {
  settings(ctx).*Field = Value;
}

void on_output(const cap::Item&, cap::Context& ctx) {
  // A null string still sets output, to empty text, so the optional tells that -o was handled even
  // when no name came with it.
  const char* v = cap::CapGetString();
  settings(ctx).output = v ? v : "";
}

void on_all_warnings(const cap::Item&, cap::Context& ctx) {
  Settings& s = settings(ctx);
  // The general flag and the per-number flags are both set again, which undoes a bare -Xw as well
  // as numbered ones handled before.
  s.warnings = true;
  s.warning_on = Settings::make_all_on();
}

// A bare -Xw clears the general flag; with a list only the flags of the listed numbers are cleared
// and the general flag stays. Numbers standing before a refused one have already taken effect.
void on_no_warnings(const cap::Item&, cap::Context& ctx) {
  OptionContext& oc = static_cast<OptionContext&>(ctx);
  Settings& s = oc.run->settings;
  // Once a number was refused, later lists are ignored, so this handler calls fatal at most once
  // in an analysis.
  if (oc.quit) return;
  if (cap::CapGetListCount() == 0) {
    s.warnings = false;
    return;
  }
  while (const char* item = cap::CapGetString()) {
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(item, &end, 10);
    // Empty text needs its own test, because strtol would stop at the terminator there too. The
    // end pointer refuses text such as "1004x", and errno refuses a value that overflows long.
    const bool number = *item && end && *end == '\0' && errno == 0;
    // 1006 lies inside the range but is refused like a number outside it.
    if (!number || n < kFirstWarning || n > kLastWarning || n == 1006) {
      fatal(*oc.run, 9008);
      oc.quit = true;
      return;
    }
    // The range test above keeps the index inside the array: 1004 clears element 3, 1012 the last
    // one, element 11.
    s.warning_on[n - kFirstWarning] = false;
  }
}

void on_help(const cap::Item&, cap::Context& ctx) { settings(ctx).brief_help = true; }
void on_full_help(const cap::Item&, cap::Context& ctx) { settings(ctx).full_help = true; }

void on_source(const cap::Item&, cap::Context& ctx) {
  const char* v = cap::CapGetString();
  if (v) settings(ctx).sources.emplace_back(v);
}

void on_no_arguments(cap::Context& ctx) { settings(ctx).brief_help = true; }

// Prints to standard output and leaves quit alone, so an option error reported here does not by
// itself make read_options return kExitThree.
void on_error(int, const std::string&, cap::Context& ctx) {
  Run& run = *static_cast<OptionContext&>(ctx).run;
  std::printf("*** F%dV : %s (%s)\n", 9008, message_text(9008).c_str(), "");
  (void)run;
}

// Row fields not set here keep their defaults. A help text holds the English wording, the byte
// \x01 and the Japanese wording; group 0 is given to the rows that the brief listing leaves out.
constexpr Row option(const char* name, Kind kind, cap::Handler handler, const char* help, uint16_t group = 1,
                     const char* arg = nullptr) {
  Row r;
  r.name = name;
  r.kind = kind;
  r.handler = handler;
  r.help_text = help;
  r.arg_text = arg;
  r.group = group;
  return r;
}

constexpr Row usage_row() {
  Row r;
  r.name = "";
  r.kind = Kind::Usage;
  r.arg_text = "qscv513s [option ...] filename\x01qscv513s [オプション指定...] ファイル名";
  r.group = 1;
  return r;
}

// In the order of the help listing; the first row is the usage line.
const Row kOptions[] = {
    usage_row(),
    option("o", Kind::String, on_output, "output filename or directory\x01出力ファイル名もしくはディレクトリ名", 1,
           " filename\x01 ファイル名"),
    option("f", Kind::OptionFile, nullptr, "option file\x01オプションファイル", 1, " filename\x01 ファイル名"),
    option("V", Kind::Switch, set<&Settings::banner, true>, "output version message\x01バージョン情報を表示"),
    option("XV", Kind::Switch, set<&Settings::banner, false>, "no output version message\x01バージョン情報を非表示"),
    option("help", Kind::Switch, on_help, "print help message\x01ヘルプメッセージの出力"),
    option("cmsg", Kind::Switch, set<&Settings::completion, true>, "output end message\x01終了メッセージの表示"),
    option("Xcmsg", Kind::Switch, set<&Settings::completion, false>, "no output end message\x01終了メッセージの非表示"),
    option("cwno", Kind::Switch, set<&Settings::warning_status, true>, "warning status is 1\x01ワーニングステータス＝１"),
    option("Xcwno", Kind::Switch, set<&Settings::warning_status, false>,
           "warning status is 0\x01ワーニングステータス＝０"),
    option("BC", Kind::Switch, set<&Settings::upper_case, true>,
           "change big character symbol\x01シンボルの大文字への変換"),
    option("XBC", Kind::Switch, set<&Settings::upper_case, false>,
           "no change big character symbol\x01シンボルの大文字への非変換"),
    option("w", Kind::Switch, on_all_warnings, "output warning message\x01ワーニングメッセージの表示"),
    option("Xw", Kind::List, on_no_warnings, "no output warning message\x01ワーニングメッセージの非表示", 1,
           " [num][, ...]\x01 [番号][, ...]"),
    option("asm", Kind::Switch, set<&Settings::all_assembler, true>,
           "assume all input file to be asm file\x01全入力ファイルをasmファイルとする"),
    option("Xasm", Kind::Switch, set<&Settings::all_assembler, false>,
           "assume \".asm\" file only to be asm files\x01\".asm\"ファイルのみをasmファイルとする"),
    option("SJIS", Kind::Switch, set<&Settings::sjis, true>,
           "character code is assumed to be Shift-JIS code\x01文字コードを Shift-JIS と仮定する"),
    option("dqerr", Kind::Switch, set<&Settings::quote, true>,
           "enclose double quote filename\x01ファイル名をダブルクォートで囲む", 0),
    option("Xdqerr", Kind::Switch, set<&Settings::quote, false>,
           "no enclose double quote filename\x01ファイル名をダブルクォートで囲まない", 0),
    option("@asm", Kind::Switch, set<&Settings::embedded_assembler, true>,
           "analyze and over write __asm syntax\x01__asm 構文の解析と書き換え", 0),
    option("@help", Kind::Switch, on_full_help, "print all help message\x01全ヘルプメッセージの出力", 0),
    Row{},
};
// CapParse receives the table without a count, so a new row belongs before the empty Row{} at the
// end, and this number has to grow with it.
static_assert(std::size(kOptions) == 22, "the usage line, 20 options and the end row");

// The analyser keeps an option-file name in a buffer of this many bytes.
constexpr size_t kOptionFileNameMax = 255;

}  // namespace

OptionsEnd read_options(Run& run, int argc, char** argv) {
  OptionContext ctx;
  ctx.run = &run;
  // An option-file name the analyser's buffer cannot hold is refused
  // before the analysis, with the error report of any option error.
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    // The name may be joined to the option, as in "-fa.opt", or be the next argument. Element 0,
    // the program name, is not tested.
    const bool attached = i > 0 && std::strncmp(argv[i], "-f", 2) == 0 && argv[i][2] != '\0';
    const bool separate = i > 0 && std::strcmp(argv[i], "-f") == 0 && i + 1 < argc;
    if (attached && std::strlen(argv[i] + 2) > kOptionFileNameMax) {
      on_error(0, "", ctx);
      continue;
    }
    if (separate && std::strlen(argv[i + 1]) > kOptionFileNameMax) {
      on_error(0, "", ctx);
      // The name is skipped together with its "-f"; left in the list it would be read as an
      // argument of its own.
      ++i;
      continue;
    }
    args.push_back(argv[i]);
  }
  // The list ends with a null pointer as argv does, and the count passed below leaves it out.
  args.push_back(nullptr);
  // Edition and language are set before the analysis, so run.settings.language must have its value
  // before read_options is called.
  cap::CapSetEdition(cap::CapEdition::kSourceConverter);
  cap::CapSetLanguage(run.settings.language);
  cap::CapParse(static_cast<int>(args.size() - 1), args.data(), nullptr, nullptr, kOptions, on_source,
                on_no_arguments, on_error, ';', ".opt", &ctx);
  return ctx.quit ? OptionsEnd::kExitThree : OptionsEnd::kGo;
}

void print_help(bool full) { cap::CapPrintHelp(full ? 0 : 1); }

}  // namespace qscv
