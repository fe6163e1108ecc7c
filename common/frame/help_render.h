// The help text of an option table, composed in the analyser's language.
#pragma once

#include <string>

#include "common/frame/analyser.h"

namespace cap {

std::string render_help(const Row* table, unsigned mask, const Analyser& analyser);

}  // namespace cap
