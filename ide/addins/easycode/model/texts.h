/*
 * Declares the table without its length, so users need kTextCount.
 */
#pragma once

#include <cstddef>
#include <iterator>

#include "ide/addins/shared/texts.h"

namespace easycode {

extern const addins::ModuleText kTexts[];
extern const size_t kTextCount;

}  // namespace easycode
