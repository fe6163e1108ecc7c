// The message list on paper (or PDF): a framed page with the title and
// "page n of m" above a rule, the rows as their five cells joined by
// blanks in an 8-point font, a row wider than the page wrapped onto the
// next lines, and a rule with the footer below.
#pragma once

#include <QString>
#include <vector>

#include "checker/cverify/model/messages/message_list.h"

class QPainter;
class QPrinter;

namespace cverify::messages::qt {

struct PrintLayout {
  int lines_per_page = 1;
  std::vector<QString> lines;  // the rows, wrapped
  int pages() const {
    return lines.empty() ? 1 : static_cast<int>((lines.size() + static_cast<size_t>(lines_per_page) - 1) /
                                                static_cast<size_t>(lines_per_page));
  }
};

// The lines of every row as they fit the printer's page.
PrintLayout layout_print(const MessageList& list, QPrinter& printer);
// Prints every page; false when the printer cannot be started.
bool print_messages(const MessageList& list, QPrinter& printer);

}  // namespace cverify::messages::qt
