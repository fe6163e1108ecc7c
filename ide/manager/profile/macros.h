// The macro language of tool options, commands, member paths and settings:
// "%(NAME)" and "%(NAME[PART])" for the files and folders of the open
// workspace, the one-letter placeholders of tool commands ("%f", "%l"...)
// and the "${NAME}" variables of the settings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ide/manager/util/macro_model.h"

// Which macros a text used, cleared at the start of every expansion. The
// file macros and WSPFILE hold the bits of the parts used with them; the
// others 1.
struct ManMacroUsage {
  uint32_t tempfile = 0;
  uint32_t file = 0;
  uint32_t prjfile = 0;
  uint32_t loadmodulefile = 0;
  uint32_t optdatafile = 0;
  uint32_t env = 0;
  uint32_t prjpath = 0;
  uint32_t objpath = 0;
  uint32_t lstpath = 0;
  uint32_t abspath = 0;
  uint32_t optpath = 0;
  uint32_t configpath = 0;
  uint32_t wspfile = 0;
  uint32_t prjconfig = 0;
  uint32_t kqnumber = 0;

  bool any() const;
};
static_assert(sizeof(ManMacroUsage) == 15 * sizeof(uint32_t), "fifteen words, in their order");

// The bits of the part selectors.
inline constexpr uint32_t kManPartBitFull = 0x01, kManPartBitShortPath = 0x02, kManPartBitPath = 0x04,
                          kManPartBitShortName = 0x08, kManPartBitName = 0x10, kManPartBitExt = 0x20,
                          kManPartBitShortFull = 0x40, kManPartBitRelPath = 0x80, kManPartBitFolder = 0x100;

// Expands every macro of text into out: file is the current file, config
// the configuration (null: the active project's current one), item the
// project-window item. Unknown names and parts stay as written, an
// unclosed "%(" ends the scan with the rest copied. Always 1.
int ManExpandMacros(std::string_view text, std::string& out, std::string_view file, ManMacroUsage* usage,
                    CManConfig* config, ManTreeItem item);
// The same for FILE[FOLDER], WSPFILE, CONFIGPATH, PRJCONFIG and KQNUMBER
// alone; every other macro stays as written.
int ManExpandMacrosLimited(std::string_view text, std::string& out, std::string_view file, ManMacroUsage* usage,
                           CManConfig* config, ManTreeItem item);
// One file value by its part selector, the selector's bit ORed into bits;
// 0 (out and bits as they were) for an unknown part. base is the folder RELPATH is
// made against.
int ManExpandPathPart(std::string_view path, std::string_view base, std::string& out, std::string_view part,
                      uint32_t& bits);
// The macros, then the placeholders %f %d %F %e %a %D %A %E %x %X %l of a
// tool command for the file and line.
void ManExpandToolCommand(std::string_view text, std::string& out, std::string_view file, int line,
                          CManConfig* config, ManTreeItem item);

// The name of a new temporary file in the current configuration's option
// folder, else the TMP of the manager's variables, else the current folder:
// reserved by making it, then removed again. 1, or 0 and an empty out.
int ManCreateTempFileName(std::string& out);
// The temporary file the last expansion's %(TEMPFILE) named, for which 1;
// empty for any other which.
int ManGetLastTempFile(int which, std::string& out);
// Writes a temporary file that must not exist: a file or link placed at
// its name since it was reserved is never followed nor overwritten (8053).
// 1 when written whole.
int ManWriteTempFile(const std::string& path, std::string_view text);

// In place: the first "${LUMTRA}" becomes the tool-line root without its
// trailing separator, then every "${NAME}" the value of NAME; a "${"
// without its "}" ends the replacing.
void ManExpandSettingVariables(std::string& text);
// In place: the first "%S%" and the character after it become
// "%(TEMPFILE)"; 1 when there was one.
int ManConvertOldTempFileMark(std::string& text);
