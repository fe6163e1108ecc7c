/*
 * Fills a folder's gaps in compiler option files. prepare_option_files goes through the families,
 * writes the default switch text where a file is missing, and collects the matching settings keys
 * in one scratch profile that is saved once at the end. The switch tables give the defaults as
 * text and write_default_keys gives them as keys; nothing in the code ties the two together, so a
 * changed default has to be checked in both.
 */
#include "analyzer/cinspect/options/option_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "analyzer/cinspect/app/whole_file.h"
#include "platform/paths.h"
#include "platform/profile_file.h"
#include "platform/tempfile.h"

namespace cinspect {

namespace {

// The null entry is a slot that joined fills with the -J switch. The other two tables spell theirs
// out, so the j_switch passed with them is never used.
inline constexpr const char* kDefault742[] = {
    "-S", "-O 2", "-w 1", "-Xdof", "-K UCHAR", "-K UBIT", nullptr /* -J */, "-K NOINTLIB", "-K NOVOLATILE",
    "-K LONGADDRESS=CODE", "-K LONGADDRESS=DATA", "-K A1", "-K SARG", "-K DCONST", "-K SCHEDULE", "-K UNROLL",
    "-s CODE=CODE,CODE", "-s INIT=INIT,DATA", "-s CONST=CONST,CONST", "-s DATA=DATA,DATA", "-s IO=IO,IO"};
inline constexpr const char* kDefault513[] = {
    "-S", "-O 2", "-w 1", "-Xdof", "-K UCHAR", "-K UBIT", "-J a", "-K NOINTLIB", "-K NOVOLATILE", "-K DCONST",
    "-K UNROLL", "-s CODE=CODE,CODE", "-s INIT=INIT,DATA", "-s DCONST=DCONST,CONST", "-s CONST=CONST,CONST",
    "-s CINIT=CINIT,DATA", "-s DATA=DATA,DATA", "-s DIRINIT=DIRINIT,DIR", "-s DIRCONST=DIRCONST,DIRCONST",
    "-s DIRDATA=DIRDATA,DIR", "-s IO=IO,IO"};
inline constexpr const char* kDefault318[] = {
    "-S", "-O 2", "-w 1", "-Xdof", "-K UCHAR", "-K UBIT", "-J a", "-K NOINTLIB", "-K NOVOLATILE", "-K DCONST",
    "-K UNROLL", "-s CODE=CODE,CODE", "-s INIT=INIT,DATA", "-s CONST=CONST,CONST", "-s DATA=DATA,DATA",
    "-s DIRINIT=DIRINIT,DIR", "-s DIRDATA=DIRDATA,DIR", "-s IO=IO,IO"};

template <size_t N>
std::string joined(const char* const (&switches)[N], const char* j_switch) {
  std::string t;
  for (const char* s : switches) t += std::string(s != nullptr ? s : j_switch) + " ";
  return t;
}

// The kinds a 513 memory model leaves unnamed in its defaults.
inline constexpr std::array<unsigned, kOutputCount> kUnnamed513 = {
    0,
    1u << 0,                                                     // medium: CODE
    1u << 1 | 1u << 2 | 1u << 3 | 1u << 4 | 1u << 5,             // compact: INIT DCONST CONST CINIT DATA
    1u << 0 | 1u << 1 | 1u << 2 | 1u << 3 | 1u << 4 | 1u << 5};  // large: CODE and those

}  // namespace

// Any number other than the three cased families gets the ANSI32 text.
std::string default_option_text(int family, int last_target_family) {
  switch (family) {
    case FAMILY_742: return joined(kDefault742, last_target_family == FAMILY_ANSI32 ? "-J c" : "-J a");
    case FAMILY_513: return joined(kDefault513, "");
    case FAMILY_318: return joined(kDefault318, "");
    default: return "-Xc ";
  }
}

void write_default_keys(int family, plat::ProfileFile& scratch, bool japanese_interface) {
  if (family == FAMILY_ANSI32) return;
  CCompOptSettings s = default_settings(family, true);
  s.Language = japanese_interface ? 0 : 1;
  s.StackInfo = 0;
  s.Levels[kLevelZ].OptAlias = 0;
  // The loop starts at 1, so level 0 keeps the OptParam of default_settings.
  if (family != FAMILY_742)
    for (int level = 1; level < kLevelCount; ++level) s.Levels[level].OptParam = 0;
  s.Levels[1].OptUnRoll = family == FAMILY_513 ? 1 : 0;
  // Bit k of a model's mask clears the name of section kind k. Compact (m = 2) has the mask 62, so
  // kind 0 keeps its name and kinds 1 to 5 lose theirs; small has 0 and keeps all.
  if (family == FAMILY_513)
    for (int m = 0; m < kOutputCount; ++m)
      for (int k = 0; k < kSectionKindCount; ++k)
        if (kUnnamed513[m] >> k & 1u) s.Outputs[m].OutputSecName[k].clear();
  SaveCompOptSettings(family, s, scratch);
  const FamilyRow& f = kFamilies[family];
  scratch.set_int(f.main_section, "LangLevel", 1);
  scratch.set_string(f.common_section, "Chip", f.default_chip);
  scratch.set_string(f.common_section, "CpuType", f.default_cpu);
  if (family == FAMILY_513) {
    scratch.set_int(f.main_section, "MemoryModel", 0);
    scratch.set_int(f.main_section, "SetConstRamArea", 0);
  }
}

std::string make_temp_file(const std::string& folder, const std::string& prefix) {
  return plat::make_unique_file(plat::join(folder, prefix), ".tmp").value_or(std::string());
}

OptionFiles prepare_option_files(const std::string& folder, int last_target_family, bool japanese_interface,
                                 const std::function<bool(const std::string&)>& can_create) {
  OptionFiles out;
  out.scratch = make_temp_file(folder, "ANA");
  // Without a scratch file the path is empty; keys are still set on this object, but the save at
  // the end is skipped.
  plat::ProfileFile scratch(out.scratch);
  bool keys = false;
  for (int family = 0; family < kFamilyCount; ++family) {
    out.paths[family] = plat::join(folder, kFamilies[family].option_file);
    // Only a file reported as missing goes on; any other state, an unreadable file included,
    // leaves it untouched.
    if (plat::input_state(out.paths[family]) != plat::InputState::kMissing) continue;
    if (!can_create(out.paths[family])) continue;
    // The keys come after a successful write, so a refused or failed file adds none to the scratch
    // profile.
    if (!write_whole_file(out.paths[family], default_option_text(family, last_target_family))) continue;
    if (family != FAMILY_ANSI32) {
      write_default_keys(family, scratch, japanese_interface);
      keys = true;
    }
  }
  // A run that wrote nothing, or only the ANSI32 file, has no keys to save. The scratch path is
  // returned all the same.
  if (keys && !out.scratch.empty()) scratch.save();
  return out;
}

}  // namespace cinspect
