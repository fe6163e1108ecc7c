// The CPU-information sheet's pages, handed to the sheet by slot.
#include <memory>

#include "ide/manager/setup/chip/chip_sheet.h"
#include "ide/manager/setup/chip/info/info_pages.h"

// Gives the sheet one factory for each of the eight page slots, after registering the texts. No
// page is built here; a factory makes a new one, owned by the caller, each time it runs. Slot and
// class must be paired correctly by hand, since a mismatched pair would still compile.
void ManRegisterChipInfoPages() {
  using namespace chip_info;
  RegisterChipInfoTexts();
  ManRegisterChipInfoPage(kChipInfoIoPage, [] { return std::make_unique<CSetupChipIOPage>(); });
  ManRegisterChipInfoPage(kChipInfoInramPage, [] { return std::make_unique<CSetupChipInramPage>(); });
  ManRegisterChipInfoPage(kChipInfoIrqPage, [] { return std::make_unique<CSetupChipIrqPage>(); });
  ManRegisterChipInfoPage(kChipInfoDelayPage, [] { return std::make_unique<CSetupChipDelayPage>(); });
  ManRegisterChipInfoPage(kChipInfoStbycPage, [] { return std::make_unique<CSetupChipStbycPage>(); });
  ManRegisterChipInfoPage(kChipInfoIiosPage, [] { return std::make_unique<CSetupChipIiosPage>(); });
  ManRegisterChipInfoPage(kChipInfoNativePage, [] { return std::make_unique<CSetupChipNativePage>(); });
  ManRegisterChipInfoPage(kChipInfoExeRamPage, [] { return std::make_unique<CSetupChipExeRamPage>(); });
}
