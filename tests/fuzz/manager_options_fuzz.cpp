// Fuzz target of the project manager's option objects (libFuzzer): the
// input is an entry text, parsed by the assembler's or the compiler's
// object (the first byte picks which, the series' or one offering every
// option, and the project's ABI type), then rendered in every form, read
// back option by option and made into a command line. The entry text an
// object writes must parse back to itself.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "ide/manager/options/series_options.h"

namespace {

struct AsmOfferingAll : CToolOptionAsm {
  AsmOfferingAll() { offered_.fill(1); }
};

struct CplSupportingAll : CToolOptionCpl {
  CplSupportingAll() { supported_.fill(1); }
};

std::unique_ptr<CToolOption> make(int pick) {
  switch (pick & 3) {
    case 0: return std::make_unique<CToolOptionAsmSeries>();
    case 1: return std::make_unique<CToolOptionCplSeries>();
    case 2: return std::make_unique<AsmOfferingAll>();
    default: return std::make_unique<CplSupportingAll>();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int pick = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const int32_t abi = (pick >> 2) & 3;
  std::unique_ptr<CToolOption> o = make(pick);
  o->SetAbiTypeRef(&abi);
  // A text is always taken, whatever it holds.
  if (!o->ParseOptions(text)) std::abort();
  const std::string entry = o->RenderOptions(1, 0, 0);
  o->RenderOptions(0, 0, 0);
  o->RenderOptions(0, 0, 1);
  o->RenderOptions(1, 0, 1);
  o->RenderPreprocessOptions();
  std::string value;
  for (int index = -1; index <= 80; ++index) {
    o->GetOptionValue(index, value);
    o->GetSwitchName(index);
  }
  std::string line;
  o->MakeCommandLine("src/a.c", "opt/a.opc", "lib/513.csv", line, "-x", 4096);
  std::unique_ptr<CToolOption> again = make(pick);
  again->SetAbiTypeRef(&abi);
  if (!again->ParseOptions(entry) || again->RenderOptions(1, 0, 0) != entry) std::abort();
  // The text split into an entry and the other options beside it.
  std::unique_ptr<CToolOption> loaded = make(pick);
  const size_t cut = text.size() * static_cast<size_t>(pick >> 4) / 16;
  std::string option_text(text.substr(0, cut)), other_text(text.substr(cut));
  loaded->LoadOptions(option_text, other_text, pick & 1, 1, &abi);
  loaded->RenderOptions(0, 0, 0);
  return 0;
}
