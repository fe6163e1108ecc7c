#pragma once

namespace cverify {

// The tool bars' pictures, drawn by the program.
void register_icons();

}  // namespace cverify
