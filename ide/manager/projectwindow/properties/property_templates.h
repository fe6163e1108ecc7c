// The property sheet's page templates (in property_texts.cpp).
#pragma once

#include "common/ui/model/dialog_template.h"

namespace man_prop_templates {
extern const ui::DialogSpec kInfo, kFolder, kSetup, kInclude, kOutput;
}  // namespace man_prop_templates
