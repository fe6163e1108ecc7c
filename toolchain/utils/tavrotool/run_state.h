// Settings of one tavrotool run and the warnings it keeps for the end.
#pragma once

#include <array>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/frame/values.h"
#include "records.h"

namespace tavro {

enum class Format { kShort, kLong, kLine, kInfo };
enum class MessageLevel { kAll, kNoWarnings, kNothing };

struct Settings {
  std::string function = "_main";
  bool all = false;
  bool statics = false;
  bool externals = false;
  bool interrupts = false;
  bool list = false;
  Format format = Format::kShort;
  std::string output;
  bool output_given = false;
  std::string tool_root;  // without a trailing separator
  bool tool_root_given = false;
  bool japanese = false;
  std::string message_file;  // "tavr_s.msg", "tavr_e.msg" or empty
  std::string cpu;
  bool cpu_given = false;
  std::string model;
  bool model_given = false;
  bool ramconst = false;
  bool register_passing = false;
  std::string library_letter;  // text after -L
  std::string cc;
  bool cc_given = false;
  bool file_in_messages = false;
  MessageLevel level = MessageLevel::kAll;
  bool verbose = false;
  bool merged = false;
  bool max_route = false;
  std::string max_function;
  std::string max_function_file;
  bool max_function_given = false;
  bool version = false;
  std::vector<std::string> inputs;
};

struct WarningItem {
  std::string text;
  std::string file;  // empty when none
  long line = 0;
  // The system's reason after the text (a file that could not be made:
  // "Is a folder"); empty when none.
  std::string cause;
};

inline constexpr int kFirstWarning = 1001;
inline constexpr int kWarningSlots = 14;

class WarningStore {
 public:
  void flag(int number) { slot(number).flagged = true; }
  void add(int number, std::string text, std::string file = {}, long line = 0);
  // A warning of a file with the system's reason for it.
  void add_with_cause(int number, std::string text, std::string cause);

  struct Slot {
    bool flagged = false;
    std::vector<WarningItem> items;
    std::unordered_set<std::string> seen;
  };
  const Slot& at(int number) const { return slots_[number - kFirstWarning]; }

 private:
  Slot& slot(int number) { return slots_[number - kFirstWarning]; }
  std::array<Slot, kWarningSlots> slots_{};
};

// The run its option handlers are given (cap::Context).
struct Run : cap::Context {
  Settings settings;
  Graph graph;
  WarningStore warnings;
};

}  // namespace tavro
