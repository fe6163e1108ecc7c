// The pieces of a compiler's or the analyser driver's command line that
// come from a family's compile options: the predefined macro names, the
// include, macro and message-file switches, the environment of a tool
// run, and the splitting of a tool's output into message-bar lines.
// Switches are argument words (each -I folder and each -D item one word),
// never one text a shell would split; the text the dialogs show is made
// from the words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/cinspect/options/comp_opt_settings.h"

namespace cinspect {

// "742" for the 742 and ANSI32 families, "513", "318"; "" past ANSI32.
const char* series_word(int family);
// "__COMPILER_QCC513__"; past ANSI32 "__COMPILER_QCC__".
std::string CompilerNameMacro(int family);
// "__CPU_" + the name + "__", the name as it is.
std::string CpuTypeMacro(std::string_view cpu_type);
// The macro of the record's selected chip series; none for an empty list.
std::optional<std::string> ChipSeriesMacro(const CPreproSettings& record);
// The core macro of a chip series text of the family (the application's
// CPU macro): 513 "RQN16F", "RQN16LX", "RQN16FX" have their own, any
// other text "__CPU_16L__"; 318 "RQN8FX", else "__CPU_8L__"; 742 and
// ANSI32 "__CPU_QT__".
std::string SetCpuMacro(int family, std::string_view series);

// A folder with one final separator dropped ("/" stays the root).
std::string without_final_separator(std::string_view folder);
// The text ends with a backslash that is a character of its own: the
// trail byte 0x5C of a Shift-JIS character does not count.
bool EndsWithBackslash(std::string_view text);
// The byte at pos is the trail byte of a Shift-JIS character, not the
// start of one (the text walked from its start).
bool IsNotCharStart(std::string_view text, size_t pos);
// The path exists (stat); *is_folder tells whether it is a folder.
bool PathExists(const std::string& path, bool* is_folder = nullptr);

// The shipped include folder under the tool root: ROOT/lib/SERIES/include.
// True when it exists as a folder.
bool GetCompilerLibDir(std::string& out, std::string_view tool_root, int family);
// -IFOLDER for each user folder, then -I with the last folder (the
// standard include folder for compile runs, the library folder for the
// analyser's runs).
std::vector<std::string> BuildIncludeSwitches(const CPreproSettings& record, std::string_view last_folder);
// -DITEM for each predefined macro and each user macro, then
// -nopredefcpu when asked.
std::vector<std::string> BuildMacroSwitches(const CPreproSettings& record, bool no_predef_cpu);

enum class MessageSwitchForm { kAnalyzerDriver = 0, kCompilerDriver = 1 };
// The two words that point a tool at its message files under folder
// (the compiler folder for the compiler driver, the tool root for the
// analyser driver); a file that is not there is left out, so the tool
// uses its built-in texts.
std::vector<std::string> BuildMessageFileSwitch(std::string_view folder, int family, bool english, MessageSwitchForm form);

// One word of a command as the user reads it: quoted when it holds a
// blank; and the words of a command joined by blanks.
std::string shown_word(std::string_view word);
std::string shown_command(const std::vector<std::string>& words);

// The name of an environment entry: its text before the first '='.
std::string_view entry_name(std::string_view entry);
// A tool's environment: the prepared entries a user entry of the same
// name does not replace, then the user entries; LUMTRA never comes from
// the user (the family's own entry, the compiler folder, stands). Every
// entry is kept.
std::vector<std::string> BuildEnvironmentBlock(const std::vector<std::string>& entries,
                                               const std::vector<std::string>& user_entries);
// The child's whole environment: this process's, with the block's
// entries in place of those of the same names.
std::vector<std::string> child_environment_with(const std::vector<std::string>& block,
                                                const std::vector<std::string>& process_environment);

// The longest line the message bar is handed at once.
inline constexpr size_t kMessageLineMax = 1022;
// Splits output into lines: the complete ones, then the unfinished rest
// (possibly empty) as the last entry, which the caller puts in front of
// the next piece. A diagnostic ("*** FILE(LINE) CODE: text") gives two
// pieces: up to and with the ')' (highlighted), and the rest. in_message
// is left true when the text ended inside a diagnostic line.
std::vector<std::string> SplitMessageLines(std::string_view text, bool* in_message = nullptr);

}  // namespace cinspect
