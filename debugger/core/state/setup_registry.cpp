// The settings the record keeps in the host's profile, under
// "debugger\Mode\Cmn" (switches, read only), "debugger\File" (the file
// dialogs' start folders) and "debugger\Window" (the windows' fonts).
#include <cctype>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

#include "debugger/core/state/setup_fonts.h"
#include "debugger/core/state/setup_record.h"
#include "debugger/engine/host_services.h"
#include "platform/nocase.h"
#include "platform/profile_file.h"
#include "platform/registry_store.h"

namespace {

inline constexpr const char* kModeGroup = "debugger\\Mode\\Cmn";
inline constexpr const char* kFileGroup = "debugger\\File";
inline constexpr const char* kWindowGroup = "debugger\\Window";

// A switch is on unless its text is "FALSE", or off unless it is "TRUE".
enum class SwitchRule : uint8_t { kOnUnlessFalse, kOffUnlessTrue };

struct SwitchRow {
  const char* value;
  int32_t SetupOptions::*field;
  SwitchRule rule;
};
inline constexpr SwitchRow kModeSwitches[] = {
    {"ToolHint", &SetupOptions::tool_hint, SwitchRule::kOnUnlessFalse},
    {"DispatchMessage", &SetupOptions::dispatch_message, SwitchRule::kOffUnlessTrue},
    {"CommandList", &SetupOptions::command_list, SwitchRule::kOffUnlessTrue},
    {"SupAbsRelPath", &SetupOptions::absolute_paths_relative, SwitchRule::kOffUnlessTrue},
    {"SupSrcRelPath", &SetupOptions::source_paths_relative, SwitchRule::kOnUnlessFalse},
    {"DispAbsAllSrcFile", &SetupOptions::show_all_sources, SwitchRule::kOffUnlessTrue},
};
static_assert(std::size(kModeSwitches) == 6);
inline constexpr const char* kRamCheckSpare = "RamChkRestFileSpace";
inline constexpr uint64_t kRamCheckSpareDefault = 500000000;

struct DirRow {
  DialogDir dir;
  const char* value;
};
inline constexpr DirRow kDialogDirs[] = {
    {DialogDir::kAbsolute, "AbsoluteInitDir"}, {DialogDir::kAlias, "AliasInitDir"},
    {DialogDir::kBinary, "BinaryInitDir"},     {DialogDir::kLogging, "LoggingInitDir"},
    {DialogDir::kTrace, "TraceInitDir"},       {DialogDir::kProcedure, "ProcedureInitDir"},
    {DialogDir::kSetup, "SetupInitDir"},       {DialogDir::kSource, "SourceInitDir"},
    {DialogDir::kRefer, "ReferDir"},
};
static_assert(std::size(kDialogDirs) == kDialogDirCount);

constexpr bool dialog_dirs_in_order() {
  for (size_t i = 0; i < std::size(kDialogDirs); ++i)
    if (static_cast<size_t>(kDialogDirs[i].dir) != i) return false;
  return true;
}
static_assert(dialog_dirs_in_order());

inline constexpr const char* kSourceFontName = "SourceFont";
inline constexpr const char* kSourceFontSize = "SourceFontSize";

// The text "%lu" reads: blanks, then digits; anything else is the default.
uint64_t spare_bytes(const std::string& text) {
  const char* p = text.c_str();
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  if (*p == '+') ++p;
  if (!std::isdigit(static_cast<unsigned char>(*p))) return kRamCheckSpareDefault;
  return std::strtoull(p, nullptr, 10);
}

// A stored face and whole-point size as the font a window makes: no face
// is the default face, and a size that is no whole positive number of
// points (absent, not a number, below 1, too large to count in tenths) is
// the default size.
SetupFont window_font(const std::string& face, const std::string& size) {
  const SetupFont fallback = setup_default_window_font();
  SetupFont f;
  f.face = face.empty() ? fallback.face : face;
  const int32_t points = plat::profile_int_value(size);
  f.tenths = points > 0 && points <= INT32_MAX / 10 ? points * 10 : fallback.tenths;
  return f;
}

void write_window_font(plat::AppProfile& p, const std::string& face_key, const std::string& size_key,
                       const SetupFont& f) {
  p.write_string(kWindowGroup, face_key, f.face);
  p.write_string(kWindowGroup, size_key, std::to_string(f.tenths / 10));
}

}  // namespace

plat::AppProfile& CDebSetup::profile() {
  if (!profile_) {
    // The host's usual key, when the host has named no profile of its own,
    // read by each core anew: a module the host ends and starts again
    // reads the profile as it is then, not as its first start found it.
    own_profile_ = std::make_shared<plat::AppProfile>("Kelvora\\Meridax", "Meridax513");
    profile_ = own_profile_.get();
  }
  return *profile_;
}

int CDebSetup::read_mode_options(plat::AppProfile& p) {
  for (const SwitchRow& r : kModeSwitches) {
    const std::string text = p.get_string(kModeGroup, r.value);
    options_.*r.field = r.rule == SwitchRule::kOnUnlessFalse ? !plat::equal_nocase(text, "FALSE")
                                                             : plat::equal_nocase(text, "TRUE");
  }
  options_.ram_check_spare = spare_bytes(p.get_string(kModeGroup, kRamCheckSpare));
  // The engine's break listings show a break's control and commands by
  // this switch.
  DebSetCommandListOption(options_.command_list);
  return 0;
}

int CDebSetup::read_initial_dirs(plat::AppProfile& p) {
  for (const DirRow& r : kDialogDirs) initial_dirs_[static_cast<size_t>(r.dir)] = p.get_string(kFileGroup, r.value);
  return 0;
}

int CDebSetup::read_window_fonts(plat::AppProfile& p) {
  source_font_ = window_font(p.get_string(kWindowGroup, kSourceFontName), p.get_string(kWindowGroup, kSourceFontSize));
  for (size_t i = 0; i < kWindowKindCount; ++i) {
    const std::string name = kWindowKinds[i].name;
    kind_fonts_[i] =
        window_font(p.get_string(kWindowGroup, name + "FontName"), p.get_string(kWindowGroup, name + "FontSize"));
  }
  return 0;
}

int CDebSetup::ReadRegistry() {
  plat::AppProfile& p = profile();
  return read_mode_options(p) | read_initial_dirs(p) | read_window_fonts(p);
}

int CDebSetup::WriteRegistry() {
  plat::AppProfile& p = profile();
  for (const DirRow& r : kDialogDirs) p.write_string(kFileGroup, r.value, initial_dirs_[static_cast<size_t>(r.dir)]);
  write_window_font(p, kSourceFontName, kSourceFontSize, source_font_);
  for (size_t i = 0; i < kWindowKindCount; ++i) {
    const std::string name = kWindowKinds[i].name;
    write_window_font(p, name + "FontName", name + "FontSize", kind_fonts_[i]);
  }
  // What cannot be written now stays pending in the profile, which writes
  // it when it is closed.
  p.flush();
  return 0;
}
