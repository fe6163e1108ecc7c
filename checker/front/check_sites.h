// The check layer's entry from the front end's check sites, and the one
// way a check diagnostic is raised.
#pragma once

#include <cstdint>
#include <string_view>

#include "toolchain/cc/parser/front_run.h"

namespace chk {

struct ChkcomRun;

// The front end's check hook of a chkcom run.
bool at_check_site(cc::FrontRun& run, cc::CheckSite site, std::string_view text);

// A check warning in its own text (the message file's when it has one).
void check_warning(ChkcomRun& run, uint16_t check, const cc::DiagArgs& args = {});
void check_error(ChkcomRun& run, uint16_t check, const cc::DiagArgs& args = {});

}  // namespace chk
