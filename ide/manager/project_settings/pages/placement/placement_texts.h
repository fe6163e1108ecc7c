// The placement category's texts in the host's language, its three
// templates, and the one refusal the area and section dialogs share.
#pragma once

#include <cstdint>
#include <string>

#include "common/ui/model/dialog_template.h"

enum ManPlacementTextId : int {
  kManPlaceTextNone,      // automatic placement off; no section kind
  kManPlaceTextMode1,
  kManPlaceTextMode2,
  kManPlaceTextByAddress,  // the section dialog's entry of the address-placed sections
  kManPlaceTextAreaColumn,
  kManPlaceTextStartColumn,
  kManPlaceTextEndColumn,
  kManPlaceTextKindColumn,
  kManPlaceTextCount,
};
std::string ManPlacementText(int id);

// The Japanese forms of the templates' texts (more calls do nothing).
void ManRegisterPlacementTexts();

const ui::DialogSpec& ManLnkPlacementTemplate();
const ui::DialogSpec& ManLnkAreaTemplate();
const ui::DialogSpec& ManLnkSectionTemplate();
