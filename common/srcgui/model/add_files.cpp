#include "common/srcgui/model/add_files.h"

#include "platform/nocase.h"

namespace srcgui {

bool add_files_selection_accepted(int kind_position, int type_position, std::string_view names) {
  if (kind_position != kStackKindPosition) return true;
  if (type_position != 2 && type_position != 3) return false;
  if (type_position == 2) return true;
  for (size_t at = names.find('.'); at != std::string_view::npos; at = names.find('.', at)) {
    size_t end = names.find_first_of(" \"", at);
    if (end == std::string_view::npos) end = names.size();
    if (!plat::equal_nocase(names.substr(at, end - at), ".stk")) return false;
    at = end;
  }
  return true;
}

}  // namespace srcgui
