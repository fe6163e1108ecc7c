/*
 * Reads compiler switches out of option text by plain substring search and sets the matching
 * fields of a family's option record. ConvertOptionFile reads the file, collect_switches walks its
 * lines once, and convert then asks the joined text which switches are present, so the order of
 * the lines in the file does not decide a setting. The collecting step has to come first, because
 * it empties the function lists that convert appends to.
 */
#include "analyzer/cinspect/options/switch_converter.h"

#include <cerrno>
#include <cstdlib>

#include "analyzer/cinspect/app/whole_file.h"
#include "common/srcgui/model/file_errors.h"
#include "platform/paths.h"

namespace cinspect {

namespace {

// A line holding any of these sets a field (or is left to the option
// text's include and macro rules); others are passed on unchanged.
inline constexpr const char* kKnownSwitches[] = {
    "-w ", "-O ", "-g", "-Xdof", "-cpu ", "-K SIZE", "-K SPEED", "-model SMALL", "-model MEDIUM", "-model COMPACT",
    "-model LARGE", "-ramconst", "-D", "-U", "-I ", "-B", "-K VANTOS", "-K SCHAR", "-K SBIT", "-J ", "-K NOINTLIB",
    "-K NOVOLATILE", "-K LONGADDRESS", "-K SHORTADDRESS", "-K FCONST", "-K A1", "-K A4", "-K SARG", "-K DARG",
    "-K EOPT", "-K NOEOPT", "-K ALIAS", "-K NOALIAS", "-K SCHEDULE", "-K NOSCHEDULE", "-K UNROLL", "-K NOUNROLL",
    "-K LIB", "-K NOLIB", "-x ", "-xauto", "-varorder sort", "-varorder normal", "-INF LIST"};

// The level switches in the order they are tested: the last present one
// decides the level.
struct LevelSwitch {
  const char* text;
  int level;
};
// Presets are filled for each row found, not just for the deciding one: "-O 2" with "-K SPEED"
// fills Levels[2] and Levels[kLevelP], and OptimizeLevel ends as kLevelP.
inline constexpr LevelSwitch kLevelSwitches[] = {{"-O 0", 0}, {"-O 1", 1}, {"-O 2", 2}, {"-O 3", 3},
                                                 {"-O 4", 4}, {"-K SIZE", kLevelZ}, {"-K SPEED", kLevelP}};
inline constexpr const char* kModels[] = {"-model SMALL", "-model MEDIUM", "-model COMPACT", "-model LARGE"};

bool contains(std::string_view text, std::string_view what) { return text.find(what) != std::string_view::npos; }

// For "-x a,b" this gives "a,b"; a line without a blank gives an empty view. The result points
// into the line passed in.
std::string_view after_first_blank(std::string_view line) {
  const size_t blank = line.find(' ');
  return blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
}

// The plain flags are assigned whether or not their switch is present, so an absent switch
// overwrites the record's earlier value. The warning level, the memory model and the optimisation
// level keep theirs when no switch names them.
void convert(int family, const SwitchCollection& c, CCompOptSettings& s) {
  auto has = [&](std::string_view t) { return contains(c.all_lines, t); };
  s.DebugInfo = has("-g");
  // The loop counts upwards, so of several warning switches the highest level stays.
  if (has("-w "))
    for (int level = 0; level <= 8; ++level)
      if (has("-w " + std::to_string(level))) s.WarningLevel = level;
  if (family == FAMILY_513) {
    for (int m = 0; m < 4; ++m)
      if (has(kModels[m])) s.ImportedMemoryModel = m;
    s.ImportedRamConst = has("-ramconst");
  }
  s.PreproFlag = has("-B");
  s.LangSignChar = has("-K SCHAR");
  s.LangSignBit = has("-K SBIT");
  s.StrictANSI = has("-J c");
  // A negative switch turns these two off; without it they come out on.
  s.LangIntLib = !has("-K NOINTLIB");
  s.LangVolatile = !has("-K NOVOLATILE");
  s.LangITRON = has("-K VANTOS");
  s.ImportedAssembleList = has("-INF LIST");
  // The size and speed switches count only beside some "-O ": without one, the level and its
  // presets stay as they were.
  if (!has("-O ")) return;
  // The -x names go once to a preset of the levels 1-4 and once to Z or P.
  bool names_taken_14 = false, names_taken_zp = false;
  for (const LevelSwitch& row : kLevelSwitches) {
    if (!has(row.text)) continue;
    s.OptimizeLevel = row.level;
    const int p = row.level;
    OptLevelPreset& l = s.Levels[p];
    const bool z_or_p = p == kLevelZ || p == kLevelP;
    if (p > 0) {
      bool& taken = z_or_p ? names_taken_zp : names_taken_14;
      // With "-O 1" and "-O 3" both present, Levels[1] takes the names and Levels[3] gets none.
      // The list was emptied by collect_switches, so the count set here matches its length.
      if (!c.function_names.empty() && !taken) {
        taken = true;
        l.OptSpecifyFunc.insert(l.OptSpecifyFunc.end(), c.function_names.begin(), c.function_names.end());
        l.OptSpecifyFuncCnt = static_cast<int>(c.function_names.size());
        l.OptInlineFunc = 1;
        if (p == kLevelP) l.OptNoInlineP = 0;
      }
      if (has("-xauto")) {
        l.OptInlineLine = 1;
        // "-xauto 30" gives 30; a missing or non-numeric argument gives 0.
        l.OptSpecifyLine = std::atoi(c.xauto_argument.c_str());
      } else {
        l.OptInlineLine = 0;
      }
    }
    if (family == FAMILY_742) {
      // The plain switch is also found inside its =CODE and =DATA forms, so those are tested
      // first; the bare form sets both addresses.
      if (has("-K SHORTADDRESS")) {
        if (has("-K SHORTADDRESS=CODE")) l.OptCodeAddress = 0;
        else if (has("-K SHORTADDRESS=DATA")) l.OptDataAddress = 0;
        else l.OptCodeAddress = l.OptDataAddress = 0;
      }
      // This runs after the short form, so where both switches name the same address the long one
      // stands.
      if (has("-K LONGADDRESS")) {
        if (has("-K LONGADDRESS=CODE")) l.OptCodeAddress = 1;
        else if (has("-K LONGADDRESS=DATA")) l.OptDataAddress = 1;
        else l.OptCodeAddress = l.OptDataAddress = 1;
      }
      l.OptStaticData = has("-K A4");
      l.OptParam = has("-K DARG");
      l.OptSchedule = !has("-K NOSCHEDULE");
    } else {
      l.OptParam = has("-K ADDSP");
    }
    l.OptFloating = has("-K FCONST");
    if (p == 0) continue;
    // Whether a setting is on without a switch depends on the level. "-O 2" alone gives no Eopt,
    // unrolling on and no standard function inlining; "-O 4" alone turns all three on.
    l.OptEopt = p <= 3 ? has("-K EOPT") : !has("-K NOEOPT");
    l.OptAlias = !has("-K NOALIAS");
    l.OptUnRoll = p == 1 || p == kLevelZ ? has("-K UNROLL") : !has("-K NOUNROLL");
    l.OptInlineStdFunc = p == 4 || p == kLevelP ? !has("-K NOLIB") : has("-K LIB");
  }
}

}  // namespace

SwitchCollection collect_switches(int family, std::string_view text, CCompOptSettings& s) {
  SwitchCollection c;
  s.OtherOption.clear();
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    // After a last line without a line end this passes the end of the text, which stops the loop.
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Done before the "-x " branch leaves the loop body, so lines with function names are searched
    // by convert too.
    c.all_lines.append(line).append(" ");
    if (family != FAMILY_ANSI32 && contains(line, "-x ")) {
      std::string_view names = after_first_blank(line);
      // Empty parts are skipped: "a,,b" gives the names a and b.
      while (!names.empty()) {
        const size_t comma = names.find(',');
        const std::string_view part = names.substr(0, comma);
        if (!part.empty()) c.function_names.emplace_back(part);
        if (comma == std::string_view::npos) break;
        names.remove_prefix(comma + 1);
      }
      continue;
    }
    bool known = false;
    for (const char* k : kKnownSwitches) known = known || contains(line, k);
    // An empty line matches no known switch and is kept as an empty entry.
    if (!known) s.OtherOption.emplace_back(line);
    else if (contains(line, "-xauto")) c.xauto_argument = std::string(after_first_blank(line));
  }
  s.OtherOptCnt = static_cast<int>(s.OtherOption.size());
  // Starts at 1 because convert gives function names only to levels above 0.
  for (int level = 1; level < kLevelCount; ++level) {
    s.Levels[level].OptSpecifyFunc.clear();
    s.Levels[level].OptSpecifyFuncCnt = 0;
  }
  return c;
}

void ConvertSwitches742(const SwitchCollection& c, CCompOptSettings& s) { convert(FAMILY_742, c, s); }
void ConvertSwitches513(const SwitchCollection& c, CCompOptSettings& s) { convert(FAMILY_513, c, s); }
void ConvertSwitches318(const SwitchCollection& c, CCompOptSettings& s) { convert(FAMILY_318, c, s); }

int ConvertOptionFile(int family, const std::string& path, CCompOptSettings& s) {
  if (plat::input_state(path) == plat::InputState::kMissing) return 1;
  std::string text;
  if (!read_whole_file(path, text)) {
    // The record is still untouched here, and errno is read straight after the failed read, before
    // another call can change it.
    srcgui::ReportArchiveException(srcgui::FileException{srcgui::cause_of_failure(path, errno), path});
    return 0;
  }
  const SwitchCollection c = collect_switches(family, text, s);
  if (family == FAMILY_742) ConvertSwitches742(c, s);
  else if (family == FAMILY_513) ConvertSwitches513(c, s);
  else if (family == FAMILY_318) ConvertSwitches318(c, s);
  return 1;
}

}  // namespace cinspect
