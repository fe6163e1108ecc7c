#include "ide/manager/project_settings/pages/common/option_text_display.h"

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/project_settings/working_copies/prjset_work.h"
#include "ide/manager/profile/macros.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

// The values of the dialog's selection, each looked up when a macro first
// asks for it.
class SelectionValues {
 public:
  SelectionValues(CManWorkspace& workspace, const ManPrjSetWork& work)
      : workspace_(workspace), project_(work.SingleProject()), config_(work.SingleConfig()), work_(work) {
    if (project_ != nullptr) folder_ = project_->GetFolder();
  }

  // The value of one macro (raw: the text between "%(" and ")"); false
  // for a name or part no macro has, whose text the scan looks into again.
  bool Lookup(std::string_view raw, std::string& value) {
    std::string_view name = raw, part;
    const size_t bracket = ManFind(raw, "[");
    const bool has_part = bracket != std::string_view::npos && raw.back() == ']';
    if (has_part) {
      name = raw.substr(0, bracket);
      part = raw.substr(bracket + 1, raw.size() - bracket - 2);
    }
    // What a macro shows when the selection lacks what it needs.
    value = "%(" + std::string(raw) + ")";
    if (name == "TEMPFILE") {
      std::string temp;
      // The box is shown again at every keystroke of an option string:
      // a name that cannot be reserved stays as written, and the build
      // tells the user why.
      if (ManCreateTempFileName(temp) != 0) value = "\"" + temp + "\"";
      return true;
    }
    if (name == "FILE") {
      value.clear();
      return true;
    }
    if (name == "WSPFILE") return file_part(workspace_.GetFullPath(), workspace_.GetFolder(), part, value);
    if (name == "PRJFILE")
      return project_ == nullptr || file_part(project_->GetFullPath(), workspace_.GetFolder(), part, value);
    if (name == "LOADMODULEFILE") {
      const ManPrjSetConfigEntry* e = entry();
      if (e == nullptr) return known_part(part);
      std::string folder = full(e->target_folder);
      ManEnsureTrailingBackslash(folder);
      return file_part(folder + e->target_name, folder_, part, value);
    }
    if (name == "OPTDATAFILE")
      return project_ == nullptr || file_part(project_->GetDataFileEntry().GetFullPath(), folder_, part, value);
    if (name == "PRJPATH") return project_ == nullptr || folder_value(folder_, value);
    if (name == "OBJPATH" || name == "LSTPATH" || name == "ABSPATH") {
      const ManPrjSetConfigEntry* e = entry();
      if (e == nullptr) return true;
      const std::string& f = name == "OBJPATH" ? e->object_folder : name == "LSTPATH" ? e->list_folder : e->target_folder;
      return folder_value(full(f), value);
    }
    if (name == "OPTPATH") return config_ == nullptr || folder_value(config_->GetOptionFolder(1), value);
    if (name == "CONFIGPATH") return config_ == nullptr || folder_value(config_->GetConfigFolder(1), value);
    if (name == "ENV") {
      // Without a variable's name the macro has nothing to show.
      if (!has_part || part.empty()) return has_part;
      value = ManGetEnvironmentValue(part);
      return true;
    }
    if (name == "PRJCONFIG") {
      // As the build writes it: a project of the older form has no
      // configuration names.
      if (config_ != nullptr) value = project_->GetFileFormat() == kManFormatOld ? std::string() : config_->GetName();
      return true;
    }
    if (name == "KQNUMBER") {
      if (const ManPrjSetConfigEntry* e = entry()) value = e->target_mcu;
      return true;
    }
    return false;
  }

 private:
  // The working entry of the single project for the single configuration.
  const ManPrjSetConfigEntry* entry() {
    if (!entry_known_) {
      entry_known_ = true;
      if (project_ != nullptr && config_ != nullptr)
        if (const ManPrjSetProjectCopy* pc = work_.FindProject(project_))
          entry_ = pc->Find(ManPrjSetConfigKey(config_->GetName()));
    }
    return entry_;
  }
  std::string full(const std::string& path) const {
    std::string out;
    if (ManMakeFullPath(path, out, folder_) == 0) out = path;
    return out;
  }
  static bool folder_value(std::string folder, std::string& value) {
    ManRemoveTrailingBackslash(folder);
    value = std::move(folder);
    return true;
  }
  static bool file_part(const std::string& path, const std::string& base, std::string_view part, std::string& value) {
    uint32_t bits = 0;
    std::string out;
    if (ManExpandPathPart(path, base, out, part, bits) == 0) return false;
    value = std::move(out);
    return true;
  }
  static bool known_part(std::string_view part) {
    uint32_t bits = 0;
    std::string out;
    return ManExpandPathPart("", "", out, part, bits) != 0;
  }

  CManWorkspace& workspace_;
  CManProject* project_;
  CManConfig* config_;
  const ManPrjSetWork& work_;
  std::string folder_;
  const ManPrjSetConfigEntry* entry_ = nullptr;
  bool entry_known_ = false;
};

}  // namespace

void ExpandOptionText(CManWorkspace* workspace, const ManPrjSetWork& work, std::string_view text,
                      std::string& out) {
  out.clear();
  if (workspace == nullptr) {
    out = text;
    return;
  }
  SelectionValues values(*workspace, work);
  std::string_view rest = text;
  for (;;) {
    const size_t open = ManFind(rest, "%(");
    if (open == std::string_view::npos) break;
    const size_t close = ManFind(rest, ")", open + 2);
    if (close == std::string_view::npos) break;
    out.append(rest.substr(0, open));
    const std::string_view raw = rest.substr(open + 2, close - open - 2);
    std::string value;
    if (!values.Lookup(raw, value)) {
      // A name that took in the start of the next macro: its own text is
      // shown and the inner "%(" begins the next macro.
      const size_t inner = ManFind(raw, "%(");
      if (inner != std::string_view::npos) {
        out.append(rest.substr(open, inner + 2));
        rest.remove_prefix(open + 2 + inner);
        continue;
      }
    }
    out += value;
    rest.remove_prefix(close + 1);
  }
  out.append(rest);
}
