// Checks the option-record tables are held to when they are compiled.
#pragma once

#include <string_view>

#include "ide/manager/util/option_parser.h"

// Whether record index of table is the switch name.
constexpr bool man_record_is(const ManOptEntry* table, int index, std::string_view name) {
  return table[index].name != nullptr && name == table[index].name;
}
