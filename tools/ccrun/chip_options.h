// What the compiler driver gives the preprocessor and the compiler for a
// chip at optimisation level 0 with no other option, in the driver's
// order: the one source of these vectors for ccpp, ppcores, ccrun and the build of
// the run-time library.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ccrun {

enum class Model { kSmall, kMedium, kCompact, kLarge };

// "S", "M", "C", "L" in either case.
std::optional<Model> parse_model(std::string_view text);
// 's', 'm', 'c', 'l'.
char model_letter(Model model);

struct ChipOptions {
  std::string chip;     // upper-cased
  int family_code = 0;  // the driver's CPU family code (1-11)
  int series = 2;       // the code generator's chip series: 0, 1 or 2
  std::string library_series;  // "513", "482", "486" or "487"
};

// The family column of the chip's line in the CPU information text (the
// content of 513.csv: a header line, then one line a chip, its name in
// the first column and its family in the second), chip names compared
// without regard to case; nullopt when the chip has no line.
std::optional<std::string> family_column(std::string_view csv_text, std::string_view chip);

// The driver's family code of a chip from its family column; nullopt for
// a family word the driver does not know.
std::optional<int> family_code(std::string_view chip, std::string_view family);

// The chip's options from the CPU information of libdir (a lib/513
// directory with 513.csv); nullopt with *why set when the file cannot be
// read or does not know the chip.
std::optional<ChipOptions> chip_options(const std::string& libdir, std::string_view chip, std::string* why);

// The macros the driver defines for the preprocessor: the CPU family's,
// the chip's and the compiler's, as -D arguments.
std::vector<std::string> preprocessor_macros(const ChipOptions& chip);

// The ccores arguments before the file names. Without a model the vector
// is the driver's for no -model option (no model argument, the small
// model's library); with one, the model's argument follows -O and the
// library is the model's.
std::vector<std::string> compiler_arguments(const ChipOptions& chip, const std::string& libdir,
                                            std::optional<Model> model);

}  // namespace ccrun
