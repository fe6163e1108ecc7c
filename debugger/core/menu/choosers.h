// The file choosers of the menu commands: the host's open and save
// dialogs with the file kind's filter, started in the folder the kind
// remembers (the project's when that is gone), which keeps the folder of
// each name chosen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "debugger/core/state/setup_record.h"

struct FileKind {
  int32_t kind;
  const char* extension;  // the default one, null for none
  uint32_t filter;        // the string of the dialog's filter
  DialogDir dir;
};

inline constexpr FileKind kChooseSetup{0, ".SUP", 8402, DialogDir::kSetup};
inline constexpr FileKind kChooseAlias{1, ".LST", 8404, DialogDir::kAlias};
inline constexpr FileKind kChooseProcedure{2, ".PRC", 8406, DialogDir::kProcedure};
inline constexpr FileKind kChooseLoadModule{3, ".ABS", 8408, DialogDir::kAbsolute};
inline constexpr FileKind kChooseBinary{8, ".BIN", 8416, DialogDir::kBinary};
inline constexpr FileKind kChooseLogging{11, ".LOG", 8422, DialogDir::kLogging};
inline constexpr FileKind kChooseTrace{14, nullptr, 8427, DialogDir::kTrace};
inline constexpr FileKind kChooseSource{15, nullptr, 8425, DialogDir::kSource};

// What a chooser adds to the dialog and gives back: check boxes and text
// fields, preset by the caller.
struct ChooserExtras {
  std::vector<int> checks;
  std::vector<std::string> fields;
};

// The chosen full path, empty on Cancel (or without a host to ask).
std::string DebChooseFile(const FileKind& kind, bool save, ChooserExtras* extras = nullptr);

// The name with the kind's extension added when it has none.
std::string DebWithDefaultExtension(const std::string& name, const char* extension);
// The name's extension equals the given one, in either case.
bool DebHasExtension(const std::string& name, const char* extension);
// Whether a file of that name can be opened for reading.
bool DebFileExists(const std::string& path);

// The coverage files' choosers: the path chosen (empty on Cancel) into
// path, and 0. They start in the folder last used for coverage files,
// the project's when there is none or it is gone.
int DebChooseCoverageFileToLoad(std::string& path);
int DebChooseCoverageFileToSave(std::string& path);
