// The pieces every tool's option object builds its texts from, and the one
// analysis of an option text against a tool's table.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ide/manager/util/option_parser.h"

// Option-file lines: "-name\r\n", "-name value\r\n", "-name \"path\"\r\n".
void ManAppendSwitchLine(std::string& out, std::string_view name);
void ManAppendValueLine(std::string& out, std::string_view name, std::string_view value);
void ManAppendQuotedLine(std::string& out, std::string_view name, std::string_view path);

// Command-line pieces: " -name", " -name \"path\"".
void ManAppendSwitchWord(std::string& out, std::string_view name);
void ManAppendQuotedWord(std::string& out, std::string_view name, std::string_view path);
// Whether the CPU-information file goes to a tool: not when it is empty,
// nor when the manager is told to leave the series' default out
// (NoCifOption) and the file is that default (letters compared without
// case).
bool ManPassCpuInfoFile(std::string_view cpu_info_file);
// " -name \"file\"" for the CPU-information file, when it is passed.
void ManAppendCpuInfoWord(std::string& out, std::string_view name, std::string_view cpu_info_file);
// The program that starts a command line: quoted when it holds a blank, so
// that a tool root with one still names one program.
std::string ManCommandProgram(std::string_view path);
// Whether a name can stand in a command line's double quotes.
inline bool ManQuotable(std::string_view name) { return name.find('"') == std::string_view::npos; }

// How every command line of a tool begins: its program found along the
// manager's PATH (the converter's by its output format), the build-info
// words (none for a preprocess run, which has no blank for them either),
// and the option file's switch and name. None when one of names holds a
// double quote: no quoting keeps it one argument.
std::optional<std::string> ManCommandStart(int tool_kind, const std::string_view* build_info,
                                           std::string_view option_switch, std::string_view option_file,
                                           std::initializer_list<std::string_view> names,
                                           int converter_format = -1);
// A command line into out when it is shorter than out_size: 1; else out
// empty and 0.
int ManFinishCommandLine(const std::optional<std::string>& line, std::string& out, size_t out_size);
// The echoed command: 1, or an empty command and 0 when none was made.
int ManFinishCommandText(const std::optional<std::string>& line, std::string& command);

// out = pattern when it is shorter than size (1), else out empty (0).
int ManCopyIfFits(std::string& out, std::string_view pattern, size_t size);

// The lines of an option text as one line: split at the line ends, empty
// pieces dropped, tabs made blanks, a quote left open closed at its line's
// end, joined with single blanks, blanks at the end trimmed.
std::string ManJoinOptionLines(std::string_view text);

// A path of a quoted value without the quotes it begins and ends with.
std::string ManUnquoteValue(std::string_view value);

// A value written as it stands, with a quote left open closed at its end:
// it reads back as the same one word.
std::string ManBalancedValue(std::string_view value);

// One analysis of a text against a tool's table, from the analyse to the
// rest: which options it gives, with their values (the values of a
// repeated option separated by tabs), and the options and words left.
class ManOptionAnalysis {
 public:
  ManOptionAnalysis(const ManOptEntry* table, size_t count);
  ManOptionAnalysis(const ManOptionAnalysis&) = delete;
  ManOptionAnalysis& operator=(const ManOptionAnalysis&) = delete;

  // 1 analysed; 0 after message 8013 when memory ran short.
  int Analyse(std::string_view text);
  // Whether the option of index is given; *value then its value (null for
  // one without).
  bool Given(int index, const std::string** value = nullptr) const;
  // The value of a given option and the option consumed; nullopt, and
  // nothing consumed, when it is not given. A given option without a
  // value gives an empty text.
  std::optional<std::string> Take(int index);
  // The option consumed, so that it is not part of the rest.
  void Consume(int index);
  // The options given and not consumed, then the words no option took,
  // blanks at both ends trimmed.
  std::string Rest() const;

 private:
  ManOptParser parser_;
};

// The tab-separated values of a repeated option, each balanced.
std::vector<std::string> ManSplitValues(std::string_view values);
