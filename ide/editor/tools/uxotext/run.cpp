/*
 * Carries one set of options through an engine: keywords, load, script, find or replace, undo and
 * redo, reports, then save. Each step works on the text the earlier steps left, so a saved file
 * holds the script's edits and the replacements, less what was undone. A failed load or script
 * returns at once with a non-zero code, before anything is saved. Results go to standard output
 * and this code's own failure lines to standard error.
 */
#include "ide/editor/tools/uxotext/run.h"

#include <cstdio>

#include "ide/editor/text/engine.h"
#include "ide/editor/text/keywords.h"
#include "ide/editor/tools/uxotext/console_host.h"
#include "ide/editor/tools/uxotext/report.h"
#include "ide/editor/tools/uxotext/script.h"
#include "platform/input_file.h"

namespace uxotext {

namespace {

// Needs o.keywords set, which Run checks. The result is only printed; Run decides from
// host.errors() whether to go on.
void load_keywords(uxo::TextEngine& engine, const Options& o) {
  const bool result = o.extended ? engine.KWResetEx(*o.keywords, *o.extended, o.kind, true)
                                 : engine.KWReset(*o.keywords, o.kind);
  const int index = uxo::KindIndex(o.kind);
  uxo::keyword_table().read([&](const auto& kinds) {
    const uxo::KeywordKind& k = kinds[static_cast<size_t>(index)];
    std::printf("keywords kind %d: %zu words%s%s, result %d\n", o.kind, k.words.size(), k.path.empty() ? "" : " from ",
                k.path.c_str(), result ? 1 : 0);
    return 0;
  });
}

void report_load_fault(const uxo::TextEngine& engine, const std::string& file) {
  const plat::InputFault fault = engine.load_fault();
  if (fault == plat::InputFault::kNone) return;  // the engine has said why
  const std::string args[] = {file};
  PrintMessage(uxo::kStrFileAccess, uxo::FormatString(uxo::kStrFileAccess, engine.language(), args) + " (" +
                                        plat::input_fault_text(fault) + ")");
}

}  // namespace

int Run(const Options& o) {
  // Declared before the engine that is given its address, so the host is destroyed after it.
  ConsoleHost host(o.answer_invalid, o.answer_converted);
  uxo::TextEngine engine;
  engine.set_host(&host);
  if (o.stack) engine.SetUndoRedoStackSize(*o.stack);
  if (o.keywords) {
    load_keywords(engine, o);
    // A keyword file that cannot be read or made ends the run before
    // anything is written.
    if (host.errors() > 0) return 1;
  }

  if (!engine.LoadFileEx(o.file, static_cast<uint16_t>(o.code), o.read_only)) {
    report_load_fault(engine, o.file);
    std::fprintf(stderr, "uxotext: %s not loaded%s\n", o.file.c_str(),
                 o.code == 0 ? " (code 0 names no character code)" : "");
    return 1;
  }
  std::printf("type %u\n", static_cast<unsigned>(engine.GetFileType()));

  const bool show_edits = o.script || o.undo > 0 || o.redo > 0 || o.text;
  if (o.script) {
    plat::InputFile in;
    plat::InputFileOptions options;
    options.note = false;
    if (in.read(*o.script, options) != plat::InputFault::kNone) {
      std::fprintf(stderr, "uxotext: cannot read the script %s\n", o.script->c_str());
      return 2;
    }
    // Built from pointer and size, so a zero byte does not cut the script short.
    const std::string script(reinterpret_cast<const char*>(in.bytes().data()), in.size());
    std::string error;
    if (!ReplayScript(engine, script, stdout, error)) {
      std::fprintf(stderr, "uxotext: %s\n", error.c_str());
      return 2;
    }
  }

  if (o.find) {
    const int direction = o.up ? 0 : uxo::kForward;
    if (o.replace && o.all) {
      const uint32_t n =
          engine.RepAll(*o.find, *o.replace, direction, o.from, o.word, o.match_case, o.regex, o.fuzzy);
      std::printf("replaced %u\n", n);
    } else if (o.replace) {
      const int32_t at =
          engine.StartRep(*o.find, *o.replace, direction, o.from, o.word, o.match_case, o.regex, o.fuzzy);
      // A negative value means no match, and find_state() is read only after one. The match is
      // printed before NextRep, while its offsets still fit the text.
      if (at >= 0) {
        const auto& state = *engine.find_state();
        PrintMatch(engine, state.match_start, state.match_end, stdout);
        engine.NextRep();
      }
      std::printf("replaced %d\n", at >= 0 ? 1 : 0);
    } else {
      const uint32_t n = engine.FindAll(*o.find, direction, o.from, o.word, o.match_case, o.regex, o.fuzzy,
                                        [&](int32_t s, int32_t e) { PrintMatch(engine, s, e, stdout); });
      std::printf("found %u\n", n);
    }
  }

  int undone = 0, redone = 0;
  // Each loop stops at the first call that answers false, so the count may be below the one asked:
  // undo 5 with two successful calls prints undone 2. Undo runs first, which gives Redo something
  // to bring back.
  for (int i = 0; i < o.undo && engine.Undo(); ++i) ++undone;
  for (int i = 0; i < o.redo && engine.Redo(); ++i) ++redone;
  if (o.undo > 0) std::printf("undone %d\n", undone);
  if (o.redo > 0) std::printf("redone %d\n", redone);
  if (show_edits) {
    PrintText(engine, stdout);
    PrintStacks(engine, stdout);
  }
  if (o.lines) PrintLines(engine, stdout);
  if (o.marks) std::printf("marks \"%s\"\n", engine.DispTagAll().c_str());

  if (o.save) {
    if (o.backup) {
      engine.SetCreateBkupFile(true);
      // backup must hold three strings here. A refused name returns 2 before the save.
      if (!engine.SetBkupFileName((*o.backup)[0], (*o.backup)[1], (*o.backup)[2])) return 2;
    }
    if (!engine.SaveFile(*o.save, static_cast<uint16_t>(o.type))) {
      std::fprintf(stderr, "uxotext: %s not saved\n", o.save->c_str());
      return 1;
    }
    std::printf("saved %s\n", o.save->c_str());
  }
  // Buffered output can fail as late as here, so a failed flush turns the exit code to 1.
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace uxotext
