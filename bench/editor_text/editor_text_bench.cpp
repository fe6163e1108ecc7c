// The editor's text engine on a large C source: loading it (detection,
// conversion, the line table and comment ranges), finding every "int" as
// a whole word and by a regular expression, replacing them all, and
// 10 000 typed edits with their undos and redos. The floor is reading
// the same file into a std::string and splitting it into lines. The last
// line printed is the step's own time, "own MS" (the load's for load, the
// find's or replace's alone for the others).
//
//   editor_text_bench MODE FILE
//   MODE floor|load|word|regex|replace|edits
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ide/editor/text/engine.h"

namespace {

constexpr int kEdits = 10000;

double ms_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

int floor(const char* path) {
  const auto t0 = std::chrono::steady_clock::now();
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  const std::string text = s.str();
  std::vector<std::string_view> lines;
  for (size_t from = 0; from <= text.size();) {
    size_t lf = text.find('\n', from);
    if (lf == std::string::npos) lf = text.size();
    lines.emplace_back(text.data() + from, lf - from);
    from = lf + 1;
  }
  const double own = ms_since(t0);
  std::printf("%zu lines\nown %.3f\n", lines.size(), own);
  return 0;
}

int edits(uxo::TextEngine& e) {
  e.SetUndoRedoStackSize(size_t{1} << 20);
  const int32_t len = e.store().TextLength();
  // Each edit at its own place, so each is its own undo record.
  for (int i = 0; i < kEdits; ++i) {
    const int32_t at = static_cast<int32_t>((static_cast<int64_t>(i) * 7919) % len);
    e.SetSel(at, at);
    e.TypeChar("x");
  }
  int undone = 0, redone = 0;
  while (e.Undo()) ++undone;
  while (e.Redo()) ++redone;
  std::printf("%d edits, %d undone, %d redone\n", kEdits, undone, redone);
  return undone == kEdits && redone == kEdits ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: editor_text_bench floor|load|word|regex|replace|edits FILE\n");
    return 2;
  }
  const std::string_view mode = argv[1];
  if (mode == "floor") return floor(argv[2]);
  uxo::TextEngine e;
  auto t0 = std::chrono::steady_clock::now();
  if (!e.LoadFileEx(argv[2], uxo::kTypeDetect, false)) {
    std::fprintf(stderr, "editor_text_bench: %s not loaded\n", argv[2]);
    return 1;
  }
  if (mode != "load") t0 = std::chrono::steady_clock::now();
  if (mode == "load") std::printf("%d lines\n", e.lines().count());
  else if (mode == "word") std::printf("%u found\n", e.FindAll("int", uxo::kForward, 1, true, true, false, false));
  else if (mode == "regex") std::printf("%u found\n", e.FindAll("int\\:b", uxo::kForward, 1, false, true, true, false));
  else if (mode == "replace") std::printf("%u replaced\n", e.RepAll("int", "INT", uxo::kForward, 1, false, true, false, false));
  else if (mode == "edits") return edits(e);
  else return 2;
  std::printf("own %.3f\n", ms_since(t0));
  return 0;
}
