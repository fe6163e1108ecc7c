// The one line of a header or footer: the name, spaces, the date and time
// and the page, the spaces making it C characters long.
#pragma once

#include <ctime>
#include <string>

#include "ide/editor/print/print_settings.h"

namespace uxo {

// "2006/02/03   9:05:07   ": the hour without a leading zero.
std::string DateTimeText(const std::tm& t);
// The local time now (TZ honoured).
std::tm LocalNow();

std::string HeadLine(const std::string& name, const HeadParts& parts, int page, const std::string& date, int C);

}  // namespace uxo
