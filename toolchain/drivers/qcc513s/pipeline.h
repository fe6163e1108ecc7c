// The per-source pipeline: the banner and the usage files first, then
// each source of the list in its class's steps (preprocess, compile,
// assemble), each step's product the next one's input.
#pragma once

#include <string>

#include "toolchain/drivers/qcc513s/run_state.h"

namespace qcc {

// The banner's first line.
inline constexpr const char* kBannerTitle = "Z4QN-16 Family MERIDAX C Compiler V30L17.";

// Prints a usage file line by line; E4018D when it is not there.
void print_usage_file(QccRun& run, const std::string& path);

// The banner (-V, -@V), the usage files (-@help, -help), then every
// source.
void run_sources(QccRun& run);

}  // namespace qcc
