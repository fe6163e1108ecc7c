#pragma once

#include <iterator>

#include "ide/addins/shared/texts.h"

namespace iodef {

extern const addins::ModuleText kTexts[];
extern const size_t kTextCount;

}  // namespace iodef
