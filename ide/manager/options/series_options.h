// The option objects of the 513 series: the tool classes with the options
// the series' tools offer switched on.
#pragma once

#include <memory>

#include "ide/manager/options/asm_option.h"
#include "ide/manager/options/cpl_option.h"
#include "ide/manager/options/lib_option.h"
#include "ide/manager/options/lnk_option.h"

// Everything but the optimisation level, the FPU channel, the accumulator
// protection and the general page's list file.
class CToolOptionAsmSeries : public CToolOptionAsm {
 public:
  CToolOptionAsmSeries();
  ~CToolOptionAsmSeries() override;
};

// The debug, message, macro and include options, the optimisation with
// its keywords, the model, the warning level, the listing and stack
// information, the language keywords, and on the command line the include
// information, the CPU-information file and the register parameters.
class CToolOptionCplSeries : public CToolOptionCpl {
 public:
  CToolOptionCplSeries();
  ~CToolOptionCplSeries() override;
};

// Every option, with the section kinds the series' sections take.
class CToolOptionLnkSeries : public CToolOptionLnk {
 public:
  CToolOptionLnkSeries();
  ~CToolOptionLnkSeries() override;
};

// The register-parameter switch.
class CToolOptionLibSeries : public CToolOptionLib {
 public:
  CToolOptionLibSeries();
  ~CToolOptionLibSeries() override;
};

// The series' option object of a tool kind (compiler, assembler, linker,
// librarian, converter, debugger); null for any other kind.
std::unique_ptr<CToolOption> ManMakeSeriesToolOption(int kind);
// Makes ManMakeSeriesToolOption the series' maker of option objects.
void ManInstallSeriesToolOptions();
// The CPU series' new option object of a tool kind, the maker installed
// first; null when the series makes none of the kind.
std::unique_ptr<CToolOption> ManSeriesToolOption(int kind);
