/*
 * Holds the built-in message texts, can replace them by position from a message file, and prints
 * warnings, errors, usage and banner to standard output. builtin_texts fills a Texts from the two
 * tables; load_message_file then overwrites as many of its texts as the file has lines for.
 * print_warnings walks the run's warning slots in number order, and fail calls it first so that
 * stored warnings come out ahead of the error line. Item text goes in through put_text, not
 * through printf.
 */
#include "messages.h"

#include <cstdio>

namespace tavro {

namespace {

struct WarningRow {
  int number;
  const char* text;
};

// A row's place is its slot: row i must hold number kFirstWarning + i, because the texts are
// copied and printed by index.
inline constexpr WarningRow kWarningRows[] = {
    {1001, "cannot open file `%s'\n"},
    {1002, "unrecognized option `%s'\n"},
    {1003, "option `%s' requires an argument\n"},
    {1004, "illegal sub-parameter `%s'\n"},
    {1005, "module `%s' has asm statement\n"},
    {1006, "found recursive call `%s'\n"},
    {1007, "found call by pointer in `%s'\n"},
    {1008, "not found used stack size information of function `%s'\n"},
    {1009, "not found static functions\n"},
    {1010, "not found external functions\n"},
    {1011, "not found interrupt functions\n"},
    {1012, "abnormal file `%s'\n"},
    {1013, "found asm statement in `%s'\n"},
    {1014, "module `%s' has dynamic stack allocation\n"},
};
// A row added or dropped without changing kWarningSlots stops the build here.
static_assert(std::size(kWarningRows) == kWarningSlots);
// The build also fails on a gap or swap in the numbers, which would pair a warning with another
// one's text.
static_assert([] {
  for (int i = 0; i < kWarningSlots; ++i)
    if (kWarningRows[i].number != kFirstWarning + i) return false;
  return true;
}());

inline constexpr const char* kUsage[] = {
    "Usage:\n",
    "\ttavrotool [option...] file... [option...]\n",
    "Options:\n",
    "\t-func func   specify function\n",
    "\t-all         specify all functions\n",
    "\t-stc         specify static functions\n",
    "\t-ext         specify external functions\n",
    "\t-int         sepcify interrupt functions\n",
    "\t-short       short format output\n",
    "\t-long        long format output\n",
    "\t-info        used stack size information file format output\n",
    "\t-f file      specify option file\n",
    "\t-o file      specify output file\n",
    "\t-V           display version\n",
    "\t-cpu cpu     specify cpu\n",
    "\t-model model specify memory model\n",
    "\t-ramconst    specify ramconst\n",
    "\t-rp\t\t\t specify function call interface to register argument passing\n",
    "\t-maxroute    display max stack size route information\n",
    "\t-maxfunc     display max stack size route specify function\n",
    "\t-fileinf     display file name\n",
    "\t-inf{1|0}    undisplay warning | all message\n",
    "\t-line        long format with lines output\n",
    "\t-lang={a|s}  specify message code\n",
    "\t-L{p|e}      specify Class Library[provisional|Embedded]\n",
    "Default Options:\n",
    "\t-func _main -short\n",
    "Environment Variables:\n",
    "\tLUMLANG       default message code\n",
};

// Message texts are printf formats with at most one %s; the item is put
// in by hand so a '%' in a file's text or a name never reaches printf.
void put_text(const std::string& format, const std::string& item, const std::string& cause = {}) {
  std::string out;
  size_t i = 0;
  // With item "a%d", "file `%s'" becomes "file `a%d'": the item is appended whole and not scanned
  // again. "%%" gives one '%', and any other '%' is copied as it stands.
  while (i < format.size()) {
    if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's') {
      out += item;
      i += 2;
    } else if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') {
      out += '%';
      i += 2;
    } else {
      out += format[i++];
    }
  }
  // The cause goes before the line's end, in parentheses as the other
  // tools tell a file's.
  if (!cause.empty()) {
    // The line end is taken off and put back, so "file `x'\n" with cause "denied" becomes "file
    // `x' (denied)\n".
    const bool ends_line = !out.empty() && out.back() == '\n';
    if (ends_line) out.pop_back();
    out += " (" + cause + ")";
    if (ends_line) out += '\n';
  }
  std::fputs(out.c_str(), stdout);
}

}  // namespace

Texts builtin_texts() {
  Texts texts;
  for (int i = 0; i < kWarningSlots; ++i) texts.warnings[i] = kWarningRows[i].text;
  texts.e4001 = "not read used stack size information\n";
  texts.e4002 = "not found used stack size information of function `%s'\n";
  texts.f9001 = "insufficient memory\n";
  for (const char* line : kUsage) texts.usage.emplace_back(line);
  return texts;
}

// Lines count by position: the first kWarningSlots go to the warnings, the next three to E4001,
// E4002 and F9001, and the rest to the usage. A line keeps its '\n', which later ends the printed
// message.
bool load_message_file(const std::string& path, Texts& texts) {
  std::FILE* in = std::fopen(path.c_str(), "r");
  if (!in) return false;
  std::vector<std::string> lines;
  std::string line;
  int c;
  while ((c = std::fgetc(in)) != EOF) {
    line += static_cast<char>(c);
    if (c == '\n') {
      lines.push_back(std::move(line));
      line.clear();
    }
  }
  // A last line without a line end gets one, or the next message would continue on the same output
  // line.
  if (!line.empty()) lines.push_back(line + "\n");
  std::fclose(in);
  size_t n = 0;
  auto next = [&](std::string& into) {
    // Past the last line the target is left alone, so a short file keeps the earlier texts for
    // what it lacks.
    if (n < lines.size()) into = lines[n++];
  };
  for (std::string& text : texts.warnings) next(text);
  next(texts.e4001);
  next(texts.e4002);
  next(texts.f9001);
  // The usage is replaced as a whole, and kept when no lines are left over.
  if (n < lines.size()) texts.usage.assign(lines.begin() + static_cast<long>(n), lines.end());
  return true;
}

void print_warnings(const Run& run, const Texts& texts) {
  if (run.settings.level != MessageLevel::kAll) return;
  for (int i = 0; i < kWarningSlots; ++i) {
    int number = kFirstWarning + i;
    const WarningStore::Slot& slot = run.warnings.at(number);
    const std::string& text = texts.warnings[i];
    // A flagged slot prints one line with an empty item; its item list is not walked.
    if (slot.flagged) {
      std::printf("*** W%04dN: ", number);
      put_text(text, "");
      continue;
    }
    for (const WarningItem& item : slot.items) {
      // With -fileinf an item that knows its file prints as "*** a.stk(12) W1013N: "; one without
      // a file falls back to the plain form.
      if (run.settings.file_in_messages && !item.file.empty())
        std::printf("*** %s(%ld) W%04dN: ", item.file.c_str(), item.line, number);
      else
        std::printf("*** W%04dN: ", number);
      put_text(text, item.text, item.cause);
    }
  }
  std::fflush(stdout);
}

int fail(const Run& run, const Texts& texts, ErrorText error, const std::string& item) {
  // Warnings have their own level check: kNoWarnings hides them but still lets the error line
  // through, while kNothing silences both. The result is 3 either way.
  print_warnings(run, texts);
  if (run.settings.level != MessageLevel::kNothing) {
    switch (error) {
      case ErrorText::kE4001: std::printf("*** E%04dN: ", 4001); put_text(texts.e4001, item); break;
      case ErrorText::kE4002: std::printf("*** E%04dN: ", 4002); put_text(texts.e4002, item); break;
      case ErrorText::kF9001: std::printf("*** F%04dN: ", 9001); put_text(texts.f9001, item); break;
    }
  }
  std::fflush(stdout);
  return 3;
}

void print_usage(const Texts& texts) {
  for (const std::string& line : texts.usage) std::fputs(line.c_str(), stdout);
}

void print_banner() {
  std::fputs("tavrotool: stack usage tool for the 513 family\n"
             "V50L12.\n"
             "Copyright (C) the m513 project\n", stdout);
}

}  // namespace tavro
