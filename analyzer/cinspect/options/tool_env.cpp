/*
 * Builds the folders and environment entries a compiler run of each family needs. SetupToolEnv
 * derives everything from one compiler folder, so the include folder and the entries naming it
 * agree; set_message_language later exchanges just the language entry. The family number indexes
 * the tables directly, so it must be in range.
 */
#include "analyzer/cinspect/options/tool_env.h"

#include "analyzer/cinspect/options/switches.h"
#include "common/msg/language.h"
#include "common/srcgui/model/family_variables.h"

namespace cinspect {

namespace {
constexpr std::array<const char*, kFamilyCount> kSections = {"Options\\742", "Options\\513", "Options\\318",
                                                             "Options\\ANSI"};
// ANSI32 has no program of its own and runs the one of 742.
constexpr std::array<const char*, kFamilyCount> kCompilers = {"qcc742s", "qcc513s", "qcc318s", "qcc742s"};

std::string language_entry(bool english) { return std::string(msg::kLanguageVariable) + (english ? "=ASCII" : "=SJIS"); }
}  // namespace

const char* tool_env_section(int family) { return kSections[static_cast<size_t>(family)]; }
const char* include_variable(int family) {
  // Keeps the shared table as long as the family count, since the index below is not checked.
  static_assert(srcgui::kFamilyIncludeVariables.size() == kFamilyCount);
  return srcgui::kFamilyIncludeVariables[static_cast<size_t>(family)].data();
}

// For family 513 both "/c" and "/c/" give "/c/lib/513/include". A folder of "/" gets no second
// separator.
std::string standard_include_folder(std::string_view compiler_folder, int family) {
  std::string f = without_final_separator(compiler_folder);
  if (f != "/") f += '/';
  return f + "lib/" + series_word(family) + "/include";
}

void SetupToolEnv(CompilerToolEnv& env, int family, std::string_view compiler_dir, std::string_view tool_root,
                  bool english_messages) {
  // Clears the user's entries too, so a caller that wants to keep them must set them after this
  // call.
  env = CompilerToolEnv{};
  env.compiler_folder = without_final_separator(compiler_dir.empty() ? tool_root : compiler_dir);
  env.include_folder = standard_include_folder(env.compiler_folder, family);
  env.entries = {std::string(srcgui::kToolRootVariable) + "=" + env.compiler_folder, std::string(include_variable(family)) + "=" + env.include_folder,
                 language_entry(english_messages)};
}

void set_message_language(ToolEnvs& envs, bool english_messages) {
  const std::string entry = language_entry(english_messages);
  for (CompilerToolEnv& env : envs) {
    bool replaced = false;
    for (std::string& e : env.entries) {
      // The name must match exactly, in case as well. The loop does not stop at a hit, so a
      // repeated entry is replaced too.
      if (entry_name(e) == msg::kLanguageVariable) {
        e = entry;
        replaced = true;
      }
    }
    // Added after the loop, because growing the vector inside it would invalidate the iteration.
    if (!replaced) env.entries.push_back(entry);
  }
}

std::string compiler_program(const CompilerToolEnv& env, int family) {
  std::string f = env.compiler_folder;
  if (f != "/") f += '/';
  return f + "bin/" + kCompilers[static_cast<size_t>(family)];
}

}  // namespace cinspect
