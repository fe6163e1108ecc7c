// The analyser's texts, commands, menus and tool bars, registered with
// the UI layer once at start-up in English and Japanese.
#pragma once

#include <string>
#include <string_view>

namespace cinspect {

void register_resources();
// The text of a string id with its "%s" replaced by the insert (the file
// or entry a message is about).
std::string format_text(int id, std::string_view insert);

}  // namespace cinspect
