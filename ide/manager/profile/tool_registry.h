// The two values the manager reads outside its profile, in the registry
// key of the IDE application ("Software\<registry key>"): the tool-line
// root and the version of the installed assembler. Nothing installs them
// on this system, so they are normally missing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The value Lumtra; empty when missing.
std::string ManReadToolLineRegistry();
// The value VERSION of "qasm<series>\INSTALL" as 0xVVLLRR; 0 when missing.
// 1 when a value was read.
int ManReadToolInstallVersion(uint32_t& version);
// The number a version text "V%XL%XR%X" stands for: each field's low 8
// bits, missing trailing fields 0.
uint32_t ManParseToolVersion(std::string_view text);
