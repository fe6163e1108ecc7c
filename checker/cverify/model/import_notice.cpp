/*
 * Defines the notice shown for an imported project and keeps the user's choice to hide it in the
 * profile.
 */
#include "checker/cverify/model/import_notice.h"

#include "common/ui/model/prompts.h"
#include "common/ui/model/template_registry.h"

namespace cverify {

namespace {

using K = ui::ControlKind;
constexpr ui::ControlSpec kControls[] = {
    {K::kEdit, kImportNoticeEdit, nullptr, 8, 8, 236, 72},
    {K::kCheck, kImportNoticeHide, "&Do not show this notice again", 8, 88, 180, 11},
    {K::kDefaultButton, ui::kOk, "OK", 136, 106, 52, 14},
    {K::kButton, ui::kCancel, "Cancel", 192, 106, 52, 14},
};
constexpr ui::DialogSpec kSpec = {kImportNoticeDialog, 0, "Project imported", "Sans Serif", 9, 252, 128, kControls};
const ui::TemplateRegistration kSpecRegistered{kSpec};

}  // namespace

const ui::DialogSpec& CImportNoticeDlg::spec() { return kSpec; }

// A profile without the entry reads as 0, so the notice is shown until it is turned off.
bool CImportNoticeDlg::wanted(const plat::AppProfile& profile) { return profile.get_int("StartUp", "PrjMrdMsg", 0) == 0; }

void CImportNoticeDlg::OnOK(plat::AppProfile& profile) const {
  // An unticked box is written too, as 0, which clears an earlier 1.
  profile.write_int("StartUp", "PrjMrdMsg", m_bDontShow ? 1 : 0);
}

}  // namespace cverify
