/*
 * Replaces macros written %(NAME) or %(NAME[PART]) in a text with values from the model that
 * ManSetMacroModel installed, and notes in a usage record which macros and parts were met. Tool
 * commands get a second pass that replaces the short "%" conversions. The remaining functions name
 * and write temporary files and expand "${...}" variables in settings. The installed model and the
 * last temporary file name are shared by all expansions, and each expansion first forgets that
 * name, so ManGetLastTempFile has to be asked before the next one.
 */
#include "ide/manager/profile/macros.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iterator>

#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/tool_registry.h"
#include "ide/manager/util/format_tokens.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "platform/paths.h"

namespace {

// Not owned: nothing here deletes the model, so whoever installs one keeps it alive until another,
// or null, takes its place. With null the model's texts read as empty.
ManMacroModel* g_model = nullptr;
std::string g_last_temp_file;

// How a macro finds its value.
enum class Kind {
  kTempFile,
  kFile,      // the current file, with every part and FOLDER
  kPartFile,  // a file of the model, with every part
  kFolder,    // a folder of the model, its trailing separator removed
  kEnv,       // the variable the part names
  kConfigName,
  kModelText,  // a text of the model as it stands
};

struct MacroRow {
  const char* name;
  Kind kind;
  ManModelText text;  // the value (file macros and folders)
  ManModelText base;  // the folder RELPATH is made against (file macros)
  // The word of the usage record this macro marks. Macros with file parts collect part bits in it,
  // the others set it to 1.
  uint32_t ManMacroUsage::*word;
  bool limited;  // expanded by ManExpandMacrosLimited too
};

// In the order the names are compared.
constexpr MacroRow kMacros[] = {
    {"TEMPFILE", Kind::kTempFile, ManModelText::kOptionFolder, ManModelText::kOptionFolder, &ManMacroUsage::tempfile,
     false},
    {"FILE", Kind::kFile, ManModelText::kProjectFolder, ManModelText::kProjectFolder, &ManMacroUsage::file, true},
    {"WSPFILE", Kind::kPartFile, ManModelText::kWorkspaceFile, ManModelText::kWorkspaceFolder,
     &ManMacroUsage::wspfile, true},
    {"PRJFILE", Kind::kPartFile, ManModelText::kProjectFile, ManModelText::kWorkspaceFolder,
     &ManMacroUsage::prjfile, false},
    {"LOADMODULEFILE", Kind::kPartFile, ManModelText::kTargetFile, ManModelText::kProjectFolder,
     &ManMacroUsage::loadmodulefile, false},
    {"OPTDATAFILE", Kind::kPartFile, ManModelText::kDataFile, ManModelText::kProjectFolder,
     &ManMacroUsage::optdatafile, false},
    {"PRJPATH", Kind::kFolder, ManModelText::kProjectFolder, ManModelText::kProjectFolder, &ManMacroUsage::prjpath,
     false},
    {"OBJPATH", Kind::kFolder, ManModelText::kObjectFolder, ManModelText::kObjectFolder, &ManMacroUsage::objpath,
     false},
    {"LSTPATH", Kind::kFolder, ManModelText::kListFolder, ManModelText::kListFolder, &ManMacroUsage::lstpath, false},
    {"OPTPATH", Kind::kFolder, ManModelText::kOptionFolder, ManModelText::kOptionFolder, &ManMacroUsage::optpath,
     false},
    {"CONFIGPATH", Kind::kFolder, ManModelText::kConfigFolder, ManModelText::kConfigFolder,
     &ManMacroUsage::configpath, true},
    {"ABSPATH", Kind::kFolder, ManModelText::kTargetFolder, ManModelText::kTargetFolder, &ManMacroUsage::abspath,
     false},
    {"ENV", Kind::kEnv, ManModelText::kConfigName, ManModelText::kConfigName, &ManMacroUsage::env, false},
    {"PRJCONFIG", Kind::kConfigName, ManModelText::kConfigName, ManModelText::kConfigName, &ManMacroUsage::prjconfig,
     true},
    {"KQNUMBER", Kind::kModelText, ManModelText::kChipName, ManModelText::kChipName, &ManMacroUsage::kqnumber, true},
};
static_assert(std::size(kMacros) == 15, "one macro for each word of the usage record but none for two");

struct PartRow {
  const char* name;
  uint32_t bit;
};

// The empty name makes %(FILE) mean the same as %(FILE[FULLNAME]). FOLDER is missing because it
// comes from the model's tree and not from a path; value_of handles it before this table is
// searched.
constexpr PartRow kParts[] = {
    {"", kManPartBitFull},
    {"FULLNAME", kManPartBitFull},
    {"PATH", kManPartBitPath},
    {"SHORTPATH", kManPartBitShortPath},
    {"NAME", kManPartBitName},
    {"SHORTNAME", kManPartBitShortName},
    {"EXT", kManPartBitExt},
    {"SHORTFULLNAME", kManPartBitShortFull},
    {"RELPATH", kManPartBitRelPath},
};

// True for folders as well as files. The copy gives stat the closing NUL that a view need not
// have.
bool exists(std::string_view path) {
  if (path.empty()) return false;
  struct stat st;
  return ::stat(std::string(path).c_str(), &st) == 0;
}

std::string model_text(CManConfig* config, ManModelText which) {
  return g_model != nullptr ? g_model->text(config, which) : std::string();
}

std::string folder_value(CManConfig* config, ManModelText which) {
  std::string folder = model_text(config, which);
  ManRemoveTrailingBackslash(folder);
  return folder;
}

// The scan of one text, over the macros the caller allows.
class Expander {
 public:
  // file is kept as a view, so its text must outlive the object. Without a caller's record, usage_
  // points at the object's own one, which spares value_of a null test but means a copied object
  // would point into the original.
  Expander(std::string_view file, ManMacroUsage* usage, CManConfig* config, ManTreeItem item, bool limited)
      : file_(file), usage_(usage != nullptr ? usage : &own_usage_), item_(item), limited_(limited) {
    // Can still be null, when there is no model or the model has no active configuration.
    config_ = config != nullptr ? config : (g_model != nullptr ? g_model->active_config() : nullptr);
  }

  // out is emptied before text is read, so text must not be a view of out.
  void run(std::string_view text, std::string& out) {
    out.clear();
    *usage_ = ManMacroUsage{};
    g_last_temp_file.clear();
    // A text without a macro is itself: most member folders are.
    if (ManFind(text, "%(") == std::string_view::npos) {
      out.assign(text);
      return;
    }
    size_t pos = 0;
    for (;;) {
      const size_t open = ManFind(text, "%(", pos);
      // The first ")" after the opening ends the macro, so a name or part cannot contain one. An
      // opening without a ")" leaves the rest of the text as it stands.
      const size_t close = open == std::string_view::npos ? open : ManFind(text, ")", open + 2);
      if (close == std::string_view::npos) {
        out += text.substr(pos);
        return;
      }
      out += text.substr(pos, open - pos);
      const std::string_view raw = text.substr(open + 2, close - open - 2);
      // Preset to the macro as written, so that a refusal by expand puts the same characters back
      // into the output.
      std::string expansion = "%(" + std::string(raw) + ")";
      if (!expand(raw, expansion)) {
        // An unknown name that swallowed the start of a following macro
        // keeps its own characters, and the inner "%(" is scanned again:
        // the text from it on is the input's own, so the scan goes on there.
        const size_t inner = ManFind(raw, "%(");
        // For "%(A%(ENV[X])" raw is "A%(ENV[X]" and inner is 1: "%(A" goes to the output and pos
        // becomes 3, where "%(ENV[X])" begins.
        if (inner != std::string_view::npos) {
          out += text.substr(open, inner + 2);
          pos = open + 2 + inner;
          continue;
        }
      }
      out += expansion;
      // The scan goes on in the input behind the macro, so a "%(" inside a value just inserted is
      // not expanded again.
      pos = close + 1;
    }
  }

 private:
  // The value of one macro into expansion; false when the name (or its
  // part) is not one this scan expands, expansion then staying as written.
  bool expand(std::string_view raw, std::string& expansion) {
    std::string_view name = raw, part;
    const size_t bracket = ManFind(raw, "[");
    // A part counts only when "]" is the last character: "FILE[PATH]" splits at 4 into FILE and
    // the 4 characters PATH, while "FILE[PATH" stays one name, which matches no row.
    const bool has_part = bracket != std::string_view::npos && !raw.empty() && raw.back() == ']';
    if (has_part) {
      name = raw.substr(0, bracket);
      part = raw.substr(bracket + 1, raw.size() - bracket - 2);
    }
    for (const MacroRow& m : kMacros) {
      if (name != m.name) continue;
      if (limited_ && !m.limited) return false;
      return value_of(m, part, has_part, expansion);
    }
    return false;
  }

  bool value_of(const MacroRow& m, std::string_view part, bool has_part, std::string& expansion) {
    uint32_t& word = usage_->*m.word;
    switch (m.kind) {
      case Kind::kTempFile: {
        // Marked before the name is made, so the record shows the macro even when making it fails
        // and the macro becomes empty.
        word = 1;
        std::string name;
        if (ManCreateTempFileName(name)) {
          // The remembered name has no quotes, ready for opening the file, while the text gets it
          // quoted. Where a text holds several of these macros each gets a name of its own, and
          // the last one is remembered.
          g_last_temp_file = name;
          expansion = "\"" + name + "\"";
        } else {
          ManMessageBox(kManMsgCannotMakeFile);
          expansion.clear();
        }
        return true;
      }
      case Kind::kFile:
        if (part == "FOLDER") {
          word |= kManPartBitFolder;
          expansion = folder_path();
          return true;
        }
        // In a limited scan FOLDER is the one part of FILE that is expanded; the others stay in
        // the text as written.
        if (limited_) return false;
        return ManExpandPathPart(file_, project_folder(), expansion, part, word) != 0;
      case Kind::kPartFile:
        return ManExpandPathPart(model_text(config_, m.text), model_text(config_, m.base), expansion, part, word) != 0;
      case Kind::kFolder:
        word = 1;
        expansion = folder_value(config_, m.text);
        return true;
      case Kind::kEnv:
        // Without a part there is no variable to look up, so a bare %(ENV) stays as written.
        if (!has_part) return false;
        word = 1;
        expansion = ManGetEnvironmentValue(part);
        return true;
      case Kind::kConfigName:
        word = 1;
        expansion = g_model != nullptr && config_ != nullptr && g_model->project_format(config_) == 1
                        ? std::string()
                        : model_text(config_, ManModelText::kConfigName);
        return true;
      case Kind::kModelText:
        word = 1;
        expansion = model_text(config_, m.text);
        return true;
    }
    return false;
  }

  // The folder names joined in the model's order: "src" and "io" give "src/io". Without a model or
  // an item the macro becomes empty.
  std::string folder_path() const {
    if (g_model == nullptr || item_ == nullptr) return {};
    std::string path;
    for (const std::string& name : g_model->folder_names(item_)) {
      if (!path.empty()) path += '/';
      path += name;
    }
    return path;
  }

  // The project's folder, asked of the model once a file macro needs it:
  // most texts (the object and option names of every member) hold none.
  const std::string& project_folder() {
    // A flag and not a test for an empty string, because an empty folder is an answer too and
    // should not be asked for again.
    if (!project_folder_known_) {
      project_folder_ = model_text(config_, ManModelText::kProjectFolder);
      project_folder_known_ = true;
    }
    return project_folder_;
  }

  std::string_view file_;
  ManMacroUsage own_usage_;
  ManMacroUsage* usage_;
  CManConfig* config_ = nullptr;
  ManTreeItem item_;
  bool limited_;
  std::string project_folder_;
  bool project_folder_known_ = false;
};

}  // namespace

// Names each word by hand: one added to the record must be added here too, or a text using only
// that macro counts as having none.
bool ManMacroUsage::any() const {
  return tempfile || file || prjfile || loadmodulefile || optdatafile || env || prjpath || objpath || lstpath ||
         abspath || optpath || configpath || wspfile || prjconfig || kqnumber;
}

// Hands back the model that was installed, so that a caller can put it back afterwards.
ManMacroModel* ManSetMacroModel(ManMacroModel* model) {
  ManMacroModel* previous = g_model;
  g_model = model;
  return previous;
}

ManMacroModel* ManGetMacroModel() { return g_model; }

// The result is 1 even when a macro was unknown and stayed in the text; what was expanded shows in
// usage.
int ManExpandMacros(std::string_view text, std::string& out, std::string_view file, ManMacroUsage* usage,
                    CManConfig* config, ManTreeItem item) {
  Expander(file, usage, config, item, false).run(text, out);
  return 1;
}

int ManExpandMacrosLimited(std::string_view text, std::string& out, std::string_view file, ManMacroUsage* usage,
                           CManConfig* config, ManTreeItem item) {
  Expander(file, usage, config, item, true).run(text, out);
  return 1;
}

// Returns 0 for an unknown part before out or bits is touched; Expander relies on this to keep the
// macro as written. Bits are added to those already set, so one word can collect the parts of
// several macros. Neither path nor base may be a view of out, which is emptied before they are
// read.
int ManExpandPathPart(std::string_view path, std::string_view base, std::string& out, std::string_view part,
                      uint32_t& bits) {
  const PartRow* row = nullptr;
  for (const PartRow& p : kParts)
    if (part == p.name) row = &p;
  if (row == nullptr) return 0;
  out.clear();
  bits |= row->bit;
  // This system has no short names: the short forms are the long ones,
  // and empty for a file that does not exist, as a short name would be.
  switch (row->bit) {
    case kManPartBitFull: out = std::string(path); break;
    case kManPartBitShortFull:
      if (exists(path)) out = std::string(path);
      break;
    case kManPartBitPath:
    case kManPartBitShortPath:
      // Only the short form depends on the file: PATH is cut from the text even when nothing
      // exists there.
      if (row->bit == kManPartBitShortPath && !exists(path)) break;
      out = ManSplitPathParts(path, kManPartsDriveFolder);
      ManRemoveTrailingBackslash(out);
      break;
    case kManPartBitName: out = ManSplitPathParts(path, kManPartName); break;
    case kManPartBitShortName:
      if (exists(path)) out = ManSplitPathParts(path, kManPartName);
      break;
    case kManPartBitExt: out = ManSplitPathParts(path, kManPartExt); break;
    case kManPartBitRelPath: {
      // The file name is left out: the result is the way from base to the file's folder. An empty
      // result becomes ".", so that it still names a folder.
      ManMakeRelativePath(ManSplitPathParts(path, kManPartsDriveFolder), out, base);
      if (out.empty()) out.assign(1, '.');
      ManRemoveTrailingBackslash(out);
      break;
    }
  }
  return 1;
}

// Macros go first, so a "%" conversion that arrives inside a macro's value is replaced in the
// second pass as well. What the second pass inserts is not read again. A temporary file made in
// the first pass can be asked for with ManGetLastTempFile afterwards.
void ManExpandToolCommand(std::string_view text, std::string& out, std::string_view file, int line,
                          CManConfig* config, ManTreeItem item) {
  std::string expanded;
  ManExpandMacros(text, expanded, file, nullptr, config, item);
  // Expander makes the same choice for itself; it is repeated here so that both passes speak of
  // one configuration.
  CManConfig* c = config != nullptr ? config : (g_model != nullptr ? g_model->active_config() : nullptr);
  const std::string target = c != nullptr ? model_text(c, ManModelText::kTargetFile) : std::string();
  out.clear();
  std::string_view rest = expanded;
  std::string element;
  while (ManFind(rest, "%") != std::string_view::npos) {
    ManNextFormatElement(element, rest, false);
    if (element.empty()) {
      // A "%" the tokenizer refused stands for itself.
      const size_t n = ManCharLen(rest, 0);
      element.assign(rest.substr(0, n));
      rest.remove_prefix(n);
    }
    // Ordinary text, and anything else that is not "%" with a single byte after it, is copied
    // through.
    if (element.size() != 2 || element[0] != '%') {
      out += element;
      continue;
    }
    switch (element[1]) {
      case 'f': out += file; break;
      case 'd': out += ManSplitPathParts(file, kManPartsDriveFolder); break;
      case 'F': out += ManSplitPathParts(file, kManPartName); break;
      case 'e': out += ManSplitPathParts(file, kManPartExt); break;
      case 'a': out += target; break;
      case 'D': out += ManSplitPathParts(target, kManPartsDriveFolder); break;
      case 'A': out += ManSplitPathParts(target, kManPartName); break;
      case 'E': out += ManSplitPathParts(target, kManPartExt); break;
      case 'x':
        if (c != nullptr) {
          std::string folder = model_text(c, ManModelText::kProjectFolder);
          // Ends in a separator, so that a file name can follow the conversion directly.
          ManEnsureTrailingBackslash(folder);
          out += folder;
        }
        break;
      case 'X':
        if (c != nullptr) out += ManSplitPathParts(model_text(c, ManModelText::kProjectFile), kManPartName);
        break;
      case 'l': out += std::to_string(line); break;
      default: out += element; break;
    }
  }
  out += rest;
}

// The folder is the model's option folder, else the TMP setting, else the working directory; the
// first that is not empty is taken. out stays empty on failure. The name is not recorded here:
// Expander does that for the macro.
int ManCreateTempFileName(std::string& out) {
  out.clear();
  std::string folder;
  if (g_model != nullptr) folder = g_model->text(g_model->current_config(), ManModelText::kOptionFolder);
  if (folder.empty())
    if (CManSettings* s = ManGetSettings()) folder = s->GetEnvVarValue("TMP");
  if (folder.empty()) {
    char cwd[plat::kPathMax];
    if (::getcwd(cwd, sizeof cwd) == nullptr) return 0;
    folder = cwd;
  }
  ManEnsureTrailingBackslash(folder);
  std::string name = folder + "_hqXXXXXX";
  // The limit counts the closing NUL, so a name of exactly kPathMax characters is already too
  // long.
  if (name.size() >= plat::kPathMax) return 0;
  // Replaces the six X in place with characters that make the name unique, and creates the file.
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return 0;
  ::close(fd);
  // Reserved by its making; the file itself is the writer's to make.
  ::unlink(name.c_str());
  out = std::move(name);
  return 1;
}

// Any which other than 1 gives an empty name and 0, the same as when the last expansion made no
// temporary file.
int ManGetLastTempFile(int which, std::string& out) {
  out = which == 1 ? g_last_temp_file : std::string();
  return out.empty() ? 0 : 1;
}

int ManWriteTempFile(const std::string& path, std::string_view text) {
  // O_EXCL makes the call fail when something already has this name, so an existing file is not
  // overwritten and a second write to the same path is refused. The mode lets only the owner read
  // and write.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
  if (fd < 0) {
    ManMessageBox(kManMsgCannotMakeFile, {}, path);
    return 0;
  }
  bool written = true;
  // write may take fewer bytes than offered, so each round goes on from done. An interrupted call
  // is repeated; a result of 0 counts as failure, since the loop would otherwise not advance. An
  // empty text skips the loop and leaves an empty file.
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      written = false;
      break;
    }
    done += static_cast<size_t>(n);
  }
  // Some write errors are reported only when the file is closed, so a failure here counts as an
  // incomplete file.
  if (::close(fd) != 0) written = false;
  if (!written) {
    // A half-written option file must not pass for the tool's input.
    ::unlink(path.c_str());
    ManMessageBox(kManMsgCannotMakeFile, {}, path);
    return 0;
  }
  return 1;
}

void ManExpandSettingVariables(std::string& text) {
  constexpr std::string_view kLumtra = "${LUMTRA}";
  if (const size_t at = ManFind(text, kLumtra); at != std::string::npos) {
    // The first of the three sources that is not empty gives the root. It is put into text before
    // the loop below, so a variable inside the root is replaced too.
    std::string root = ManReadToolLineRegistry();
    if (root.empty()) root = ManGetEnvironmentValue("LUMTRA");
    if (root.empty()) root = ManGetHost().tool_root();
    ManRemoveTrailingBackslash(root);
    text.replace(at, kLumtra.size(), root);
  }
  std::string out;
  size_t from = 0;
  // For "a${X}b" with X set to 1, open is 1, close is 4 and from becomes 5, giving "a1b". Values
  // go to out and are not scanned again. A "${" without "}" ends the loop and stays in the text.
  for (;;) {
    const size_t open = ManFind(text, "${", from);
    if (open == std::string::npos) break;
    const size_t close = ManFind(text, "}", open + 2);
    if (close == std::string::npos) break;
    out.append(text, from, open - from);
    out += ManGetEnvironmentValue(std::string_view(text).substr(open + 2, close - open - 2));
    from = close + 1;
  }
  out.append(text, from, std::string::npos);
  text = std::move(out);
}

int ManConvertOldTempFileMark(std::string& text) {
  const size_t at = ManFind(text, "%S%");
  if (at == std::string::npos) return 0;
  size_t end = at + 3;
  // The character after the mark goes with it, whole even when it has several bytes: "-f%S%x y"
  // becomes "-f%(TEMPFILE) y". A mark at the very end has none to take.
  if (end < text.size()) end += ManCharLen(text, end);
  text.replace(at, end - at, "%(TEMPFILE)");
  return 1;
}
