// The front-end switches: the -zfe= string, the named switches, the
// warning levels, the presets applied when the parser phase starts, and
// the target description.
#pragma once

#include <string_view>

#include "toolchain/cc/common/opt.h"

namespace cc {

struct FrontRun;
struct FrontProfile;

void set_settings_defaults(FrontRun& run);
// False when the string is refused as a whole (the caller prints "invalid
// option").
bool parse_front_end_string(FrontRun& run, std::string_view text);
// False for a name that is refused; an unknown name is ignored (true).
bool set_named_switch(FeSwitches& sw, std::string_view name);
// The same, with the profile's table length and refusals.
bool set_named_switch(FeSwitches& sw, std::string_view name, const FrontProfile& profile);
void set_warning_level(FrontRun& run, int level);
void apply_front_end_settings(FrontRun& run);
void print_target_description(const FrontRun& run);

}  // namespace cc
