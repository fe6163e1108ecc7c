// The analyser's texts, commands, menus and tool bars, registered with
// the UI layer once at start-up in English and Japanese.
#pragma once

namespace cinspect {

void register_resources();

}  // namespace cinspect
