// The new set-up dialog of the project tree's "Add set-up > New": it asks
// for a name and adds "<name>.sup" in the project's folder as a set-up
// member of the project's current configuration. The name is taken as
// typed (a leading blank is part of the file name; a name ending in
// ".sup" gets another): the dialog asks for a name, not for a file.
#pragma once

#include <string>

#include "common/ui/model/dialog_template.h"
#include "ide/manager/projectwindow/dialogs/project_dialogs.h"

class CManProject;
class CManPrjMember;
class ManDbgPageServices;

namespace man_new_setup_ids {
inline constexpr int kDialog = 5302, kNameLabel = 6221, kName = 6222;
}  // namespace man_new_setup_ids

const ui::DialogSpec& ManNewSetupTemplate();

// The name field, OK for a name that is not blanks only and the refusal
// of the ten forbidden characters are the new-folder dialog's.
class CManGuiNewSetup : public CManGuiNewFolder {
 public:
  explicit CManGuiNewSetup(CManProject& project)
      : CManGuiNewFolder([this](const std::string& typed) { return add(typed); }), project_(project) {}
  // The member OK added (none until OK succeeded).
  CManPrjMember* new_member = nullptr;

  void OnInitDialog() { ok_enabled = false; }
  CManProject& project() const { return project_; }

 private:
  // "<name>.sup" as a set-up member: false after E4230W when the
  // configuration has a set-up of that name.
  bool add(const std::string& typed);
  CManProject& project_;
};

// The tree's command: the dialog, then the set-up wizard on the new file.
// A wizard that does not finish takes the member away again; a debugger
// module that reports no debugger type gets the file marked for the MCU.
// 1 when a set-up member was added.
int ManRunNewSetup(CManProject& project, ManDbgPageServices& services);
