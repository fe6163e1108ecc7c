// The checker's texts, commands, menu and tool bars in both languages.
#pragma once

namespace cverify {

void register_resources();

}  // namespace cverify
