/*
 * Builds the add-files chooser with a row for the file kind, and refuses its OK when stack files
 * are asked for but the file type or the typed names do not fit. The check is a plain function
 * that needs no dialog; the model feeds it its current state and turns a refusal into a message.
 */
#include "common/srcgui/model/add_files.h"

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "platform/nocase.h"

namespace srcgui {

bool add_files_selection_accepted(int kind_position, int type_position, std::string_view names) {
  if (kind_position != kStackKindPosition) return true;
  if (type_position != 2 && type_position != 3) return false;
  if (type_position == 2) return true;
  // For "a.stk" "b.c" the first pass cuts out .stk and goes on from the quote, and the second
  // finds .c and refuses. Text without a dot passes.
  for (size_t at = names.find('.'); at != std::string_view::npos; at = names.find('.', at)) {
    size_t end = names.find_first_of(" \"", at);
    if (end == std::string_view::npos) end = names.size();
    if (!plat::equal_nocase(names.substr(at, end - at), ".stk")) return false;
    at = end;
  }
  return true;
}

namespace {

using ui::ControlKind;
constexpr ui::ControlSpec kKindRow[] = {
    {ControlKind::kLabel, 1354, "File &kind:", 7, 4, 73, 12},
    {ControlKind::kCombo, 1352, nullptr, 82, 2, 174, 80},
};
// The template and control ids are repeated as defaults in AddFilesIds, whose kind_combo gets the
// focus after a refusal, so both places must change together.
constexpr ui::DialogSpec kKindTemplate = {660, 0, "", nullptr, 9, 300, 20, kKindRow};

}  // namespace

const ui::DialogSpec& add_files_template() { return kKindTemplate; }

CAddFilesModel::CAddFilesModel(std::string filter_text, std::string folder, int type, int kind, AddFilesIds i)
    : kind_position(kind), ids(i) {
  mode = Mode::kOpenMany;
  title = ui::text(ids.title);
  filter = std::move(filter_text);
  directory = std::move(folder);
  filter_index = type;
  extra = &kKindTemplate;
}

bool CAddFilesModel::OnFileNamesOK(const std::vector<std::string>& chosen, const std::string& typed) {
  (void)chosen;
  if (add_files_selection_accepted(kind_position, filter_index, typed)) return true;
  ui::message_box(ui::text(ids.refused), ui::Icon::kInformation, ui::Buttons::kOk);
  focus = ids.kind_combo;
  return false;
}

}  // namespace srcgui
