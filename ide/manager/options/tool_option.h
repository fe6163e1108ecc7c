// The options of one language tool for a project or one of its sources,
// as an object: read from the two texts a project's tool-option entry
// keeps, changed one setting at a time, and rendered back into the entry
// text, the option file the tool reads through "-f" and the command line
// that runs the tool. One class a tool kind derives from CToolOption; the
// CPU series makes the objects (ManCreateToolOption).
//
// Texts are the system's 8-bit texts. The option texts hold one switch a
// line, each "-" + the switch name from the tool's table + an optional
// blank and value + "\r\n", and keep the macros ("%(OBJPATH)", "%(MCU)")
// that the project model expands before it writes or runs them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ide/manager/util/option_parser.h"

// A macro of the definition lists: its name and its value (empty: none).
struct ManNameValue {
  std::string name;
  std::string value;
};

// What SetOption takes: a number, a text, a list of texts or a macro, as
// the option needs; another kind of value is refused.
using ManOptionValue = std::variant<int32_t, std::string, std::vector<std::string>, ManNameValue>;

// SetOption's item for the list options: -1 sizes the list to the number
// in the value, -2 replaces it by the list in the value, 0 and up set that
// element.
inline constexpr int kManItemResize = -1, kManItemReplace = -2;
// SetOption's index of the other-options text.
inline constexpr int kManOtherOptions = -1;

// GetFileName's which.
inline constexpr int kManFileConverted = 1, kManFileObject = 2, kManFileOption = 4;

// The buffers the build engine passes: names and whole command lines.
inline constexpr size_t kManNameBuffer = 260, kManCommandBuffer = 32768;

// The name patterns of a tool's files, in the macro language; null where
// the tool has no such file.
struct ManFilePatterns {
  const char* converted = nullptr;        // GetFileName 1
  const char* object = nullptr;           // GetFileName 2
  const char* project_options = nullptr;  // GetFileName 4, the project's options
  const char* member_options = nullptr;   // GetFileName 4, a member's own
  std::array<const char*, 3> listings{};  // GetListFileName 0 to 2
  const char* include_info = nullptr;     // GetTpiFileName
  const char* preprocessed = nullptr;     // GetPreprocessFileName
};

class CToolOption {
 public:
  CToolOption() = default;
  CToolOption(const CToolOption&) = default;
  CToolOption& operator=(const CToolOption&) = default;

  virtual ~CToolOption() = default;
  // The tool kind (0 compiler ... 5 debugger); -1 for the base.
  virtual int GetToolKind() const { return -1; }
  // The project's ABI type word (1: the register-parameter switch).
  virtual void SetAbiTypeRef(const int32_t* abi_type) { (void)abi_type; }
  // Changes one option of the tool's table by its index (kManOtherOptions:
  // the other-options text); 1 when the tool knows the option and offers
  // it, else 0 and nothing changes.
  virtual int SetOption(int index, const ManOptionValue& value, int item, int reserved = 0);
  // The whole command line (program, build-info words, "-f" option file,
  // the switches the command line carries, the quoted source): 1 when it
  // is shorter than out_size, else out empty and 0. So is a name that
  // holds a double quote, which no quoting can keep in one argument.
  virtual int MakeCommandLine(std::string_view source, std::string_view option_file,
                              std::string_view cpu_info_file, std::string& out, std::string_view build_info,
                              size_t out_size);
  // The command as the output window echoes it, with the build-info words
  // the loaded modules give for this tool (into build_info, for the
  // command line that follows).
  virtual int MakeCommandText(std::string_view source, std::string_view option_file, std::string_view cpu_info_file,
                              std::string& command, std::string& build_info);
  // The command of a preprocess-only run; output_file is the file that
  // run must be able to write.
  virtual int MakePreprocessCommandLine(std::string_view source, std::string_view option_file,
                                        std::string_view output_file, std::string_view cpu_info_file,
                                        std::string& out, size_t out_size);
  virtual std::string GetPreprocessOptionText() { return {}; }
  // Fills the object from an entry's two texts. An empty option text, or
  // one that does not parse, is replaced in option_text by the series'
  // default (other_text emptied), which is loaded instead: 0 then, else 1.
  // A non-empty other_text is added to the other options.
  virtual int LoadOptions(std::string& option_text, std::string& other_text, int project_level, int context,
                          const int32_t* abi_type);
  // for_entry 1, complete 0: the entry text; for_entry 0, complete 0: the
  // option file; complete 1: both parts. without_inputs leaves out the
  // input files of the tools whose option file names them.
  virtual std::string RenderOptions(int for_entry, int without_inputs, int complete) {
    (void)for_entry;
    (void)without_inputs;
    (void)complete;
    return {};
  }
  virtual std::string RenderPreprocessOptions() { return {}; }
  // 1 when parsed (an empty text changes nothing); 0 and the object as it
  // was when the text cannot be taken.
  virtual int ParseOptions(std::string_view text) {
    (void)text;
    return 0;
  }
  // Name patterns of the files of a run, from the tool's patterns; 1 when
  // shorter than size, else (and for a file the tool has none of) out
  // empty and 0.
  virtual int GetFileName(std::string& out, size_t size, int which, int project_level);
  virtual int GetListFileName(std::string& out, size_t size, int index);
  virtual int GetTpiFileName(std::string& out, size_t size);
  virtual int GetPreprocessFileName(std::string& out, size_t size);
  // The value the tool sees for the switch of index in the option file
  // (empty for a switch alone): 1, or 0 when the file does not give it. A
  // tool whose option file names its inputs leaves them out.
  virtual int GetOptionValue(int index, std::string& out);
  virtual void AddSectionGroup(std::string_view group) { (void)group; }
  virtual void SetOtherOptions(std::string_view text) { (void)text; }
  virtual std::string GetOtherOptions() const { return {}; }
  // The name of record index of the tool's table; empty outside it.
  virtual std::string GetSwitchName(int index) const;
  // The include folders of the tools that have them: -1 for a tool without.
  virtual int GetIncludeCount() const { return -1; }
  virtual void SetIncludeList(const std::vector<std::string>& folders) { (void)folders; }
  // index -1 appends the folder unless the list holds it; else replaces
  // element index.
  virtual void SetInclude(int index, std::string_view folder) {
    (void)index;
    (void)folder;
  }
  virtual std::string GetInclude(int index) const {
    (void)index;
    return {};
  }
  // An index outside the list appends.
  virtual void InsertInclude(int index, std::string_view folder) {
    (void)index;
    (void)folder;
  }
  // An index outside the list does nothing.
  virtual void RemoveInclude(int index) { (void)index; }

  // Writes text into path whole: under a work name beside it, renamed over
  // it when complete. 1, or the button of the file-error message (4 Retry,
  // 2 Cancel): the caller writes again while it answers 4.
  static int WriteTextFile(const std::string& path, std::string_view text);

 protected:
  // What LoadOptions does for every tool with a series default: the text
  // parsed, or the default of the tool's kind in its place (0); then the
  // other text added to the other options. An empty text takes the
  // default unless empty_keeps (the converter's, whose new object is its
  // own default).
  int LoadWithDefault(std::string& option_text, std::string& other_text, bool empty_keeps = false);
  // The value the switch of index has in a rendered option file.
  int ValueInRendered(std::string_view rendered, int index, std::string& out) const;

  // The tool's option-record table, the end record counted.
  const ManOptEntry* table_ = nullptr;
  size_t record_count_ = 0;
  // The names of the tool's files; none for the base.
  const ManFilePatterns* patterns_ = nullptr;
};

// Member kinds of the project's sources.
inline constexpr int kManMemberC = 1, kManMemberAsm = 2, kManMemberCpp = 14;
int ManIsCSourceKind(int member_kind);
int ManIsAsmSourceKind(int member_kind);

// A new object of the tool kind from the manager's CPU series: 0 and *out,
// or -1, *out null, after message 8013.
int ManCreateToolOption(int kind, std::unique_ptr<CToolOption>& out);
// The name of record index of the tool kind's table; empty when the series
// makes no object of the kind.
std::string ManGetToolSwitchName(int kind, int index);
