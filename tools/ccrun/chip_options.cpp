/*
 * Turns a chip name into the macros and compiler arguments that suit it. chip_options reads
 * 513.csv from the library folder, takes the chip's family from it and reduces that to a small
 * family code, which also picks the series fields. preprocessor_macros and compiler_arguments then
 * work from the filled ChipOptions alone and read no file, so chip_options comes first. The code
 * drives every later choice, and a new one has to be placed in three switches, whose defaults
 * would otherwise take it silently.
 */
#include "tools/ccrun/chip_options.h"

#include <cctype>

#include "platform/paths.h"
#include "platform/textfile.h"

namespace ccrun {
namespace {

// The cast to unsigned char matters because std::toupper is undefined for negative values, which a
// plain char above 127 can be.
std::string upper(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool same_without_case(std::string_view a, std::string_view b) { return upper(a) == upper(b); }

}  // namespace

// Takes exactly one letter in either case; empty or longer text, such as "small", gives nullopt.
std::optional<Model> parse_model(std::string_view text) {
  if (text.size() != 1) return std::nullopt;
  switch (std::toupper(static_cast<unsigned char>(text[0]))) {
    case 'S': return Model::kSmall;
    case 'M': return Model::kMedium;
    case 'C': return Model::kCompact;
    case 'L': return Model::kLarge;
    default: return std::nullopt;
  }
}

char model_letter(Model model) {
  switch (model) {
    case Model::kSmall: return 's';
    case Model::kMedium: return 'm';
    case Model::kCompact: return 'c';
    case Model::kLarge: return 'l';
  }
  return 's';
}

// Returns the second field of the first row whose first field is the chip, ignoring case, so a
// later duplicate row has no effect. The first line is skipped as the header whatever it holds.
// Fields are split at plain commas, with no handling of quotes.
std::optional<std::string> family_column(std::string_view csv_text, std::string_view chip) {
  size_t pos = 0;
  bool header = true;
  while (pos < csv_text.size()) {
    size_t end = csv_text.find('\n', pos);
    // A last line without a newline still counts; pos then passes the end of the text and the loop
    // stops.
    if (end == std::string_view::npos) end = csv_text.size();
    std::string_view line = csv_text.substr(pos, end - pos);
    pos = end + 1;
    if (header) {
      header = false;
      continue;
    }
    const size_t first = line.find(',');
    if (first == std::string_view::npos || !same_without_case(line.substr(0, first), chip)) continue;
    const size_t second = line.find(',', first + 1);
    std::string_view family = line.substr(first + 1, second == std::string_view::npos ? line.npos : second - first - 1);
    return std::string(family);
  }
  return std::nullopt;
}

// The family must match exactly, case included, while the chip name may come in any case. An
// unlisted family gives nullopt, which chip_options reports as an unknown chip.
std::optional<int> family_code(std::string_view chip_name, std::string_view family) {
  const std::string chip = upper(chip_name);
  if (family == "RQN16L") return !chip.empty() && chip.back() == 'A' ? 2 : 1;
  if (family == "RQN16") return 3;
  if (family == "RQN16H") return 4;
  if (family == "RQN16F") return 5;
  if (family == "RQN16FX") return 11;
  if (family == "RQN16LX") {
    // These names must be tested before the digit rule, which would give them 9: in KQ51337L the
    // first digit after "KQ51" is 3.
    static constexpr std::string_view kSixes[] = {"KQ51337L", "KQ51337LS", "KQ51338L", "KQ51338LS", "KQ51339",
                                                   "KQ51339S", "KQ5F338L",  "KQ5F338LS", "KQ5F339",   "KQ5F339S"};
    for (std::string_view s : kSixes)
      if (chip == s) return 6;
    // The first digit after the first four characters.
    for (size_t i = 4; i < chip.size(); ++i) {
      const char c = chip[i];
      if (c < '0' || c > '9') continue;
      // For example, KQ51254 in this family would stop at the 2 and give 6.
      return (c == '3' || c == '4' || c == '8' || c == '9' || c == '0') ? 9 : 6;
    }
    return 6;
  }
  return std::nullopt;
}

std::optional<ChipOptions> chip_options(const std::string& libdir, std::string_view chip, std::string* why) {
  const std::string csv = plat::join(libdir, "513.csv");
  std::string text;
  if (!plat::read_text_file(csv, text)) {
    if (why) *why = "cannot read the CPU information " + csv;
    return std::nullopt;
  }
  const std::optional<std::string> family = family_column(text, chip);
  const std::optional<int> code = family ? family_code(chip, *family) : std::nullopt;
  if (!code) {
    if (why) *why = "the CPU information " + csv + " does not know the chip " + std::string(chip);
    return std::nullopt;
  }
  ChipOptions o;
  o.chip = upper(chip);
  o.family_code = *code;
  // Codes 1 to 4 share the default.
  switch (*code) {
    case 5: o.series = 0; o.library_series = "482"; break;
    case 6: o.series = 2; o.library_series = "486"; break;
    case 9:
    case 11: o.series = 1; o.library_series = "487"; break;
    default: o.series = 2; o.library_series = "513"; break;
  }
  return o;
}

std::vector<std::string> preprocessor_macros(const ChipOptions& chip) {
  const char* family = "-D__CPU_16L__";
  switch (chip.family_code) {
    case 5: family = "-D__CPU_16F__"; break;
    case 6:
    case 9: family = "-D__CPU_16LX__"; break;
    case 11: family = "-D__CPU_16FX__"; break;
    default: break;
  }
  return {family, "-D__CPU_" + chip.chip + "__", "-D__COMPILER_QCC513__"};
}

std::vector<std::string> compiler_arguments(const ChipOptions& chip, const std::string& libdir,
                                            std::optional<Model> model) {
  std::vector<std::string> a;
  const int code = chip.family_code;
  // The family's series (and the chip-bug words of code 1), then the
  // built-in multiplies.
  if (code == 1) a.push_back("-zbe=513chipbug");
  // Code 6 goes with 3 and 4 here, though preprocessor_macros groups it with 9; the default takes
  // 9 and 11.
  switch (code) {
    case 1:
    case 2: a.push_back("-zbe=513series=kq51200"); break;
    case 3:
    case 4:
    case 6: a.push_back("-zbe=513series=kq51300"); break;
    case 5: a.push_back("-zbe=513series=kq51050"); break;
    default: a.push_back("-zbe=513series=kq51100"); break;
  }
  if (code == 5 || code == 9 || code == 11) a.push_back("-zfe=Fbuiltin-signed-multiple");
  a.push_back("-zfe=Fbuiltin-unsigned-multiple");
  if (code == 11) a.push_back("-zbe=513insert_nop_for_16fx");
  a.push_back("-Xa");
  a.push_back("-O");
  if (model) a.push_back(std::string("-m") + model_letter(*model));
  a.push_back("-zfe=Fkanji-sjis");
  // Without a model no -m option is passed, yet the library name still needs a letter and falls
  // back to small. Code 5 with the large model gives lib482l.lib.
  a.push_back("-zbe=lib=lib" + chip.library_series + model_letter(model.value_or(Model::kSmall)) + ".lib");
  a.push_back("-K0");
  a.push_back("-zmpa=Ano_code_hoisting");
  a.push_back("-zfe=Mb" + plat::join(libdir, "qcc513_a.msg"));
  a.push_back("-Kloopcond");
  for (const char* s : {"-zbe=513bitopt=no", "-zbe=be6=103", "-zfe=Fno-change-bit-test", "-zfe=Fno-case-order",
                        "-zfe=Fno-check-compare-op", "-zfe=Fno-mask-to-conv", "-zbe=513init", "-zfe=Lacceptcomment",
                        "-zfe=Finputi", "-zmpb=x200", "-zmpa=x80000", "-zmpa=x1", "-zmpa=as300", "-Knostrength",
                        "-zmpa=x10000", "-zfe=C4", "-zfe=Fno-join-addresspass", "-zbe=be6=59", "-zbe=513u2mult=no"})
    a.push_back(s);
  return a;
}

}  // namespace ccrun
