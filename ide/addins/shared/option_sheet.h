// What the add-ins' option sheets share: a sheet that OK applies, and the
// Browse of a program through the host's file chooser.
#pragma once

#include <optional>
#include <string>

#include "common/ui/model/property_sheet.h"

namespace addins {

// OK applies: no Apply, and no Help to give.
void hide_apply_and_help(ui::PropertySheet& sheet);
// The program the user picked with that filter; none on Cancel or without
// a host.
std::optional<std::string> choose_program(const std::string& filter);

}  // namespace addins
