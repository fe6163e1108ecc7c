// What ccrun makes of each file it is given, by the file's extension, as
// a GNU compiler driver does: a C source is compiled, an assembly source
// assembled, an object linked as it is.
#pragma once

#include <string_view>

namespace ccrun {

enum class InputKind { kC, kAssembly, kObject, kOther };

// By the extension, in either case: .c, .asm, .obj.
InputKind input_kind(std::string_view path);

inline constexpr const char* kInputKindsText =
    "give C sources (.c), assembly sources (.asm) and objects (.obj)";

}  // namespace ccrun
