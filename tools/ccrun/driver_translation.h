// What ccrun, ccpp and the run-time library's build take from the
// compiler driver: its options for a request, the vectors its translation
// gives the phase programs, and its CPU families, from the driver's own
// library (toolchain/drivers/qcc513s) so there is one translation.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolchain/drivers/qcc513s/run_state.h"

namespace ccrun {

enum class Model { kSmall, kMedium, kCompact, kLarge };

// "S", "M", "C", "L" in either case.
std::optional<Model> parse_model(std::string_view text);
// 's', 'm', 'c', 'l'.
char model_letter(Model model);
// The driver's -model keyword.
const char* model_keyword(Model model);

// The driver's family code of a chip in the CPU information of the tool
// root; nullopt with *why set when the information cannot be read or
// does not know the chip.
std::optional<int> chip_family(const std::string& chip, std::string* why);

// The optimisation level of a -O value: one digit, 0 to 4.
std::optional<int> parse_level(std::string_view text);

// A compile as ccrun asks for it.
struct DriverRequest {
  std::string chip;
  std::optional<Model> model;  // none: the driver's default (no -model)
  int level = 0;               // the driver's -O, 0 to 4
  std::vector<std::string> include_dirs;
  std::vector<std::string> defines;  // NAME or NAME=VALUE
  std::vector<std::string> compiler_options;  // more ccores options, after the vector
  std::vector<std::string> removed_options;   // ccores options taken out of the vector
};

// The qcc513s options of a request (no source, no output).
std::vector<std::string> driver_options(const DriverRequest& request);

using Vectors = std::array<std::vector<std::string>, qcc::kToolCount>;

// The vectors the driver's translation gives for the options and one
// source, slot 0 each program's path; nullopt when the driver refused the
// options (its message on standard output).
std::optional<Vectors> driver_vectors(const std::vector<std::string>& options);

// The arguments a phase program reads from the response file of a vector
// (the driver's quotes gone).
std::vector<std::string> as_read(const std::vector<std::string>& vector);

}  // namespace ccrun
