#include "tools/ccrun/driver_translation.h"

#include <cctype>

#include "common/cpuinfo/cpuinfo.h"
#include "common/frame/response_file.h"
#include "common/msg/run_end.h"
#include "platform/ascii.h"
#include "platform/paths.h"
#include "toolchain/drivers/qcc513s/cpu_family.h"
#include "toolchain/drivers/qcc513s/entry.h"
#include "toolchain/drivers/qcc513s/tool_run.h"
#include "toolchain/drivers/qcc513s/translation.h"

namespace ccrun {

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

std::optional<int> parse_level(std::string_view text) {
  if (text.size() != 1 || text[0] < '0' || text[0] > '4') return std::nullopt;
  return text[0] - '0';
}

char model_letter(Model model) {
  static constexpr char kLetters[] = {'s', 'm', 'c', 'l'};
  return kLetters[static_cast<int>(model)];
}

const char* model_keyword(Model model) {
  static constexpr const char* kKeywords[] = {"SMALL", "MEDIUM", "COMPACT", "LARGE"};
  return kKeywords[static_cast<int>(model)];
}

std::optional<int> chip_family(const std::string& chip, std::string* why) {
  const std::string upper = plat::ascii_upper_copy(chip);
  cpui::Reader reader;
  const int result = reader.look_up(cpui::Series::k513, upper, plat::tool_root(), std::nullopt);
  std::optional<int> code;
  if (result == cpui::kFound) code = qcc::family_code(upper, *reader.family());
  if (!code) {
    const std::string csv = plat::lib_dir() + "513.csv";
    *why = result == cpui::kCannotOpen ? "cannot read the CPU information " + csv
                                       : "the CPU information " + csv + " does not know the chip " + chip;
  }
  return code;
}

std::vector<std::string> driver_options(const DriverRequest& r) {
  // -B: line comments, which the programs and the library use.
  std::vector<std::string> a = {"-B", "-cpu", r.chip};
  if (r.model) {
    a.push_back("-model");
    a.push_back(model_keyword(*r.model));
  }
  // The driver's own level, so that the vector is the one of that level
  // (its -K digit, -Kloopcond below 2, case-if-branch, no words of level 0).
  if (r.level != 0) a.push_back("-O" + std::to_string(r.level));
  for (const std::string& d : r.include_dirs) a.push_back("-I" + d);
  for (const std::string& d : r.defines) a.push_back("-D" + d);
  for (const std::string& o : r.compiler_options) {
    // Debugging information is the driver's own option, which gives it
    // the assembler too.
    if (o == "-g") {
      a.push_back("-g");
      continue;
    }
    // One -T option each, its commas kept.
    std::string t = "C,";
    for (char c : o) {
      if (c == ',') t += '\\';
      t += c;
    }
    a.push_back("-T");
    a.push_back(t);
  }
  return a;
}

std::optional<Vectors> driver_vectors(const std::vector<std::string>& options) {
  qcc::QccRun run;
  std::vector<std::string> args = {"qcc513s"};
  args.insert(args.end(), options.begin(), options.end());
  try {
    qcc::set_up(run, args);
    qcc::analyse_options(run);
    // The chip's part of the vectors comes only with a source.
    run.sources.emplace_back("source.c");
    qcc::translate(run);
  } catch (const msg::RunEnd&) {
    return std::nullopt;
  }
  return run.vectors;
}

std::vector<std::string> as_read(const std::vector<std::string>& vector) {
  return frame::split_response_text(qcc::response_text(vector));
}

}  // namespace ccrun
