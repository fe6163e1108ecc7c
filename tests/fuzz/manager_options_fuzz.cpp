// Fuzz target of the project manager's option objects (libFuzzer): the
// input is an entry text, parsed by one of the tools' objects (the first
// byte picks which: the assembler's or the compiler's, the series' or one
// offering every option; the linker's, the librarian's, the converter's or
// the debugger's; and the project's ABI type, kind or output format), then
// rendered in every form, read back option by option and made into a
// command line. The entry text an object writes must parse back to itself.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "ide/manager/options/cnv_option.h"
#include "ide/manager/options/dbg_option.h"
#include "ide/manager/options/series_options.h"

namespace {

struct AsmOfferingAll : CToolOptionAsm {
  AsmOfferingAll() { offered_.fill(1); }
};

struct CplSupportingAll : CToolOptionCpl {
  CplSupportingAll() { supported_.fill(1); }
};

constexpr int kConverter = 6, kDebugger = 7;

// The project's kind (linker) or output format (converter, -1 none).
int context_of(int tool, int pick) {
  const int high = pick >> 4;
  if (tool == 4) return high % 5;
  if (tool == kConverter) return high % 9 - 1;
  return 1;
}

std::unique_ptr<CToolOption> make(int tool, int pick) {
  switch (tool) {
    case 0: return std::make_unique<CToolOptionAsmSeries>();
    case 1: return std::make_unique<CToolOptionCplSeries>();
    case 2: return std::make_unique<AsmOfferingAll>();
    case 3: return std::make_unique<CplSupportingAll>();
    case 4: {
      auto lnk = std::make_unique<CToolOptionLnkSeries>();
      lnk->SetProjectKind(context_of(tool, pick));
      return lnk;
    }
    case 5: return std::make_unique<CToolOptionLibSeries>();
    case 6: {
      auto cnv = std::make_unique<CToolOptionCnv>();
      cnv->SetOutputFormat(context_of(tool, pick));
      return cnv;
    }
    default: return std::make_unique<CToolOptionDbg>();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int pick = data[0];
  const int tool = pick & 7;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const int32_t abi = (pick >> 3) & 1;
  std::unique_ptr<CToolOption> o = make(tool, pick);
  o->SetAbiTypeRef(&abi);
  // A text is always taken, whatever it holds (the debugger keeps its
  // parameters as the other text and parses none).
  if (!o->ParseOptions(text) && tool != kDebugger) std::abort();
  const std::string entry = o->RenderOptions(1, 0, 0);
  o->RenderOptions(0, 0, 0);
  o->RenderOptions(0, 1, 0);
  o->RenderOptions(0, 0, 1);
  o->RenderOptions(1, 0, 1);
  o->RenderPreprocessOptions();
  std::string value;
  for (int index = -1; index <= 80; ++index) {
    o->GetOptionValue(index, value);
    o->GetSwitchName(index);
  }
  for (int index = -1; index <= 5; ++index) o->GetListFileName(value, 260, index);
  std::string line;
  o->MakeCommandLine("src/a.c", "opt/a.opc", "lib/513.csv", line, "-x", 4096);
  // The converter leaves a fill value that is no number out, and a text
  // without one reads as the default fill: its entry settles on the second
  // pass. Every other entry parses back to itself at once.
  if (tool != kDebugger) {
    const auto reparsed = [&](const std::string& from) {
      std::unique_ptr<CToolOption> again = make(tool, pick);
      again->SetAbiTypeRef(&abi);
      if (!again->ParseOptions(from)) std::abort();
      return again->RenderOptions(1, 0, 0);
    };
    const std::string second = reparsed(entry);
    if (tool != kConverter && second != entry) std::abort();
    if (reparsed(second) != second) std::abort();
  }
  // The text split into an entry and the other options beside it.
  std::unique_ptr<CToolOption> loaded = make(tool, pick);
  const size_t cut = text.size() * static_cast<size_t>(pick >> 4) / 16;
  std::string option_text(text.substr(0, cut)), other_text(text.substr(cut));
  loaded->LoadOptions(option_text, other_text, pick & 1, context_of(tool, pick), &abi);
  loaded->RenderOptions(0, 0, 0);
  return 0;
}
