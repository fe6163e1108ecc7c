// The texts and commands of the compile run and the compiler environment.
#pragma once

namespace cverify::run {

void register_compile_resources();

}  // namespace cverify::run
