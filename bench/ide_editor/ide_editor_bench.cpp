// Opening a 100 000-line C source as an IDE editor document (the control
// made from its registration, the shared settings pushed, the file
// loaded) beside the control's model loading the same file alone, then
// Save All of 20 open modified sources. The control is registered in a
// configuration folder of the run's own.
//
//   ide_editor_bench CTLREG UXOED3 [LINES]
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/ui/model/prompts.h"
#include "ide/common/editor/editor_docs.h"
#include "ide/common/editor/editor_settings.h"
#include "ide/editor/control/uxoed_ctrl.h"

namespace {

using Clock = std::chrono::steady_clock;
double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// Lines repeat in a cycle of five, and the text depends only on the count, so equal counts give
// identical files. The `if` line names the variable declared just above it: i = 7 gives case 2 and
// tests value_6, which i = 6 declared. Every line ends in CRLF.
std::string make_source(int lines) {
  std::string s;
  for (int i = 0; i < lines; ++i) {
    switch (i % 5) {
      case 0: s += "/* block " + std::to_string(i) + " of the table */\r\n"; break;
      case 1: s += "static int value_" + std::to_string(i) + " = " + std::to_string(i * 7) + ";\r\n"; break;
      case 2: s += "\tif (value_" + std::to_string(i - 1) + " > 3) return value_" + std::to_string(i - 1) + ";\r\n"; break;
      case 3: s += "unsigned char flags_" + std::to_string(i) + "; // a line comment\r\n"; break;
      default: s += "\r\n"; break;
    }
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: ide_editor_bench CTLREG UXOED3 [LINES]\n");
    return 2;
  }
  const int lines = argc > 3 ? std::atoi(argv[3]) : 100000;
  char tmpl[] = "/tmp/ide_editor_bench_XXXXXX";
  // mkdtemp overwrites the X's in place, so the template has to be a writable array.
  const std::string dir = ::mkdtemp(tmpl);
  ::setenv("XDG_CONFIG_HOME", (dir + "/cfg").c_str(), 1);
  // The quotes keep paths with spaces whole in the shell. The command inherits the XDG_CONFIG_HOME
  // set above, so that must come first.
  const std::string reg = std::string("\"") + argv[1] + "\" /s \"" + argv[2] + "\"";
  if (std::system(reg.c_str()) != 0) return 1;
  const std::string big = dir + "/big.c";
  // The temporary stream closes at the end of this statement, so the file is complete before
  // anything loads it.
  std::ofstream(big, std::ios::binary) << make_source(lines);

  cmn::CUxoEdDataBase store;
  store.SetControlVersion(3u << 16, 1u << 16);
  for (std::string* k : {&store.keywords.CKeyFileDir, &store.keywords.AsmKeyFileDir, &store.keywords.ExtKeyFileDir,
                         &store.keywords.CppKeyFileDir})
    *k = dir + "/";
  auto t = Clock::now();
  {
    uxo::EditorControl alone;
    alone.LoadFileEx(big, 4, 0);
  }
  // Read after the block closes, so the figure covers the control's construction, load and
  // destruction.
  const double model_ms = ms_since(t);
  double open_ms = 0, save_all_ms = 0;
  {
    cmn::CEditorDocs docs(store, cmn::PushModes{});
    t = Clock::now();
    if (!docs.Open(big)) return 1;
    // Taken while docs is still alive, which keeps its teardown out of the figure.
    open_ms = ms_since(t);
  }
  {
    // A fresh set of documents, so the big source is not among those walked by the save loop.
    cmn::CEditorDocs docs(store, cmn::PushModes{});
    const std::string small = make_source(5000);
    for (int i = 0; i < 20; ++i) {
      const std::string p = dir + "/s" + std::to_string(i) + ".c";
      std::ofstream(p, std::ios::binary) << small;
      cmn::CUxoEdDoc* d = docs.Open(p);
      if (!d) return 1;
      d->ctrl().d().SetSelText("/* changed */");
    }
    // The clock restarts here, leaving the writing, opening and editing of the 20 files untimed.
    t = Clock::now();
    for (const auto& d : docs.docs())
      if (d->is_modified()) docs.Save(d.get(), false);
    save_all_ms = ms_since(t);
  }
  std::printf("lines %d\nmodel load %.1f ms\nIDE document open %.1f ms\nsave all 20 x 5000 lines %.1f ms\n", lines,
              model_ms, open_ms, save_all_ms);
  std::error_code ec;
  // With an error_code this overload reports a failed removal without throwing, so the run still
  // returns 0.
  std::filesystem::remove_all(dir, ec);
  return 0;
}
