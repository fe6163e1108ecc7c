// A console tool's message box: the text goes to standard error unchanged,
// followed by a line end when it has none.
#pragma once

#include <string_view>

namespace plat {

enum class BoxIcon { None, Information, Warning, Error };

void message_box(std::string_view text, std::string_view title, BoxIcon icon = BoxIcon::None);

}  // namespace plat
