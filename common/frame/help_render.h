// The help text of an option table, composed in the analyser's language.
#pragma once

#include <string>

#include "common/frame/analyser.h"

namespace cap {

// The rows shown and the text rows as the profile has them.
std::string render_help(const Row* table, unsigned mask, const Analyser& analyser,
                        const Profile& profile = kLandedProfile);

}  // namespace cap
