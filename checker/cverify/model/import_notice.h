// The notice shown after an IDE project has been taken into a new checker
// project, until the user asks not to see it again (StartUp\PrjMrdMsg).
#pragma once

#include "common/ui/model/dialog_template.h"
#include "platform/registry_store.h"

namespace cverify {

inline constexpr int kImportNoticeDialog = 824;
inline constexpr int kImportNoticeText = 65336;
inline constexpr int kImportNoticeHide = 266, kImportNoticeEdit = 401;

class CImportNoticeDlg {
 public:
  static const ui::DialogSpec& spec();
  // Whether the import shows it.
  static bool wanted(const plat::AppProfile& profile);
  // The do-not-show-again box.
  bool m_bDontShow = false;
  // OK keeps the box; Cancel writes nothing.
  void OnOK(plat::AppProfile& profile) const;
};

}  // namespace cverify
