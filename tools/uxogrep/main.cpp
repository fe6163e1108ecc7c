// uxogrep [--case] [--word] [--engine chunked|whole|scan] [--max-size BYTES]
//         [--result FILE] [--threads N] WORD FOLDER PATTERNS
// Searches as the IDE's find in files does, on a control made without a
// window, and prints each hit as the output window shows it, then the
// summary line. Exit 0 after a search (also without a hit), 1 when it
// could not start, 2 for a bad option.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>

#include "common/ui/model/prompts.h"
#include "ide/editor/control/uxoed_ctrl.h"
#include "ide/editor/text/strings.h"
#include "platform/tempfile.h"

namespace {

constexpr const char* kUsage =
    "usage: uxogrep [--case] [--word] [--engine chunked|whole|scan] [--max-size BYTES] [--result FILE] "
    "[--threads N] WORD FOLDER PATTERNS\n";

// The engine's boxes become lines on standard error.
class StderrRunner : public ui::Runner {
 public:
  int message_box(std::string_view text, ui::Icon, ui::Buttons) override {
    std::cerr << "uxogrep: " << text << "\n";
    return ui::kOk;
  }
  std::optional<std::string> file_dialog(const ui::FileRequest&) override { return std::nullopt; }
  std::optional<uint32_t> colour_dialog(uint32_t) override { return std::nullopt; }
  std::optional<ui::FontChoice> font_dialog(const ui::FontChoice&) override { return std::nullopt; }
  int modal(const ui::ModalRequest&) override { return ui::kCancel; }
};

class Printer : public uxo::DUxoEd2Events {
 public:
  void HitText(const std::string& path, int32_t line, const std::string& text) override {
    // As "%s(%lu) : %s\n" would print it, the text up to a zero byte.
    out_.append(path.c_str());
    out_ += '(';
    out_ += std::to_string(static_cast<unsigned long>(static_cast<uint32_t>(line)));
    out_.append(") : ");
    out_.append(text.c_str());
    out_ += '\n';
    if (out_.size() >= 65536) Flush();
  }
  void Flush() {
    std::fwrite(out_.data(), 1, out_.size(), stdout);
    out_.clear();
  }
  void FindResultCreated(const std::string& path, int32_t total) override {
    result = path;
    count = total;
    done = true;
  }
  std::string result;
  int32_t count = 0;
  bool done = false;

 private:
  std::string out_;
};

}  // namespace

int main(int argc, char** argv) {
  bool match_case = false, word = false;
  std::string engine = "chunked", result;
  std::optional<long long> max_size;
  unsigned threads = 0;
  int i = 1;
  for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--") {
      ++i;
      break;
    } else if (a == "--case") {
      match_case = true;
    } else if (a == "--word") {
      word = true;
    } else if (a == "--engine") {
      const char* v = value();
      if (!v || (std::strcmp(v, "chunked") && std::strcmp(v, "whole") && std::strcmp(v, "scan"))) {
        std::cerr << "uxogrep: --engine takes chunked, whole or scan\n" << kUsage;
        return 2;
      }
      engine = v;
    } else if (a == "--max-size") {
      const char* v = value();
      char* end = nullptr;
      const long long n = v ? std::strtoll(v, &end, 10) : -1;
      if (!v || *end || n < 0 || n > 0xFFFFFFFFLL) {
        std::cerr << "uxogrep: --max-size takes a number of bytes up to 4294967295\n" << kUsage;
        return 2;
      }
      max_size = n;
    } else if (a == "--threads") {
      const char* v = value();
      char* end = nullptr;
      const long n = v ? std::strtol(v, &end, 10) : -1;
      if (!v || *end || n < 0 || n > 64) {
        std::cerr << "uxogrep: --threads takes a number from 0 (one per processor) to 64\n" << kUsage;
        return 2;
      }
      threads = static_cast<unsigned>(n);
    } else if (a == "--result") {
      const char* v = value();
      if (!v) {
        std::cerr << kUsage;
        return 2;
      }
      result = v;
    } else {
      std::cerr << "uxogrep: unknown option " << a << "\n" << kUsage;
      return 2;
    }
  }
  if (argc - i != 3) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string text = argv[i], folder = argv[i + 1], patterns = argv[i + 2];
  StderrRunner runner;
  ui::set_runner(&runner);
  Printer printer;
  uxo::EditorControl control(&printer);
  control.set_find_threads(threads);
  if (max_size) control.SetFileFindMaxSize(static_cast<int32_t>(static_cast<uint32_t>(*max_size)));

  if (engine == "scan") {
    // The older scan sends nothing: its result file is what it found.
    control.SetFindFast(0);
    std::string path = result;
    if (path.empty()) {
      const auto made = plat::make_unique_file(plat::temp_dir() + "uxogrep", ".txt");
      if (!made) {
        std::cerr << "uxogrep: no temporary file could be made in " << plat::temp_dir() << "\n";
        return 1;
      }
      path = *made;
    }
    const int32_t n = control.FindAtFiles(text, folder, patterns, match_case, word, path);
    std::ifstream in(path, std::ios::binary);
    std::string line;
    bool any = false;
    // The file's lines end in CR LF; printed as the other engines print theirs.
    while (std::getline(in, line)) {
      any = true;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::printf("%s\n", line.c_str());
    }
    in.close();
    if (result.empty()) std::remove(path.c_str());
    if (n == 0 && !any) {
      std::cerr << "uxogrep: the search could not start in " << folder << "\n";
      return 1;
    }
    return 0;
  }
  control.SetFindFast(engine == "chunked" ? 1 : 0);
  if (control.FindAtFilesStart(text, folder, patterns, match_case, word, result) != uxo::kTrue) {
    std::cerr << "uxogrep: the search could not start in " << folder
              << " (the word, the folder and the patterns must be given, and the folder must exist)\n";
    return 1;
  }
  while (!printer.done) {
    control.WaitFindNotices(100);
    control.RunFindNotices();
  }
  printer.Flush();
  const std::string args[] = {text, std::to_string(printer.count)};
  std::printf("%s\n", uxo::FormatString(uxo::kStrFindFilesSummary, control.engine().language(), args).c_str());
  // Like the IDE, which has every hit in its output window: the file made
  // for the search goes; one the caller named stays.
  if (result.empty() && !printer.result.empty()) std::remove(printer.result.c_str());
  return 0;
}
