// Names the driver derives from a source's: its class by its ending, the
// base name its products and work files take, its module name.
#pragma once

#include <string>
#include <string_view>

#include "toolchain/drivers/qcc513s/run_state.h"

namespace qcc {

enum class SourceClass { kNone, kC, kCxx, kPreprocessed, kAssembly, kObject, kAbsolute };

struct SourceEnding {
  const char* ending;  // lower case; -@nolcc also takes it in upper case
  SourceClass source_class;
};
inline constexpr SourceEnding kSourceEndings[] = {
    {".c", SourceClass::kC},           {".cc", SourceClass::kCxx},     {".i", SourceClass::kPreprocessed},
    {".asm", SourceClass::kAssembly},  {".obj", SourceClass::kObject}, {".abs", SourceClass::kAbsolute},
};

// The text in double quotes, as file names reach the phase programs.
std::string quoted(std::string_view text);

// Letters lower-cased, double-byte characters (in the name code) kept.
std::string lower_case(std::string_view name);

// The class of a source by its ending: lower-cased first, or with -@nolcc
// as written or wholly in upper case.
SourceClass source_class(std::string_view name, bool case_kept);

// The name as the run shows and derives from it: lower-cased unless
// -@nolcc.
std::string derived_name(const QccRun& run, std::string_view name);
// The base name (folder and extension removed) of the derived name.
std::string derived_base(const QccRun& run, std::string_view name);

// The module name of a base name: a leading digit (also after a leading
// double quote) becomes '_', as does every character but a letter, a
// digit, '_' or '"' (a double-byte character two). changed tells whether
// any character was replaced.
std::string module_name(std::string_view base, bool* changed);

}  // namespace qcc
