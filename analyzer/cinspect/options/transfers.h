// The settings of an imported IDE project handed to the compiler data of
// its family once its option file was converted: the general switches,
// and the preset of the level the import chose (no other level's). The
// ANSI32 family has no converter and takes nothing.
#pragma once

#include "analyzer/cinspect/options/compiler_data.h"

namespace cinspect {

void TransferImport742(const CCompOptSettings& s, CCompilerData& d);
void TransferImport513(const CCompOptSettings& s, CCompilerData& d);
void TransferImport318(const CCompOptSettings& s, CCompilerData& d);
// The project's memory model and constants in RAM from the 513 import.
void TransferMemoryModel513(const CCompOptSettings& s, int& memory_model, int& ramconst);
// The transfer of the family (and for 513 the memory model after it).
void transfer_import(int family, const CCompOptSettings& s, CCompilerData& d, int& memory_model, int& ramconst);

}  // namespace cinspect
