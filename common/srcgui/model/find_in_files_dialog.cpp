/*
 * Fills the find fields from the histories, runs the host's search with them, and records them
 * once it has searched.
 */
#include "common/srcgui/model/find_in_files_dialog.h"

namespace srcgui {

FindInFilesDialog::FindInFilesDialog(FindInFilesHost host, std::string_view initial_text,
                                     const std::string& default_folder)
    : host_(std::move(host)) {
  // Must come first, since the fields below start from the newest entries of the loaded histories.
  if (host_.load_histories) host_.load_histories();
  auto newest = [](const ui::FindHistory* h) { return h->entries().empty() ? std::string() : h->entries().front(); };
  fields.text = initial_text.empty() ? newest(host_.texts) : std::string(initial_text);
  fields.folder = newest(host_.folders);
  if (fields.folder.empty()) fields.folder = default_folder;
  fields.types = newest(host_.types);
  if (fields.types.empty()) fields.types = "*.*";
}

bool FindInFilesDialog::Find() {
  if (!find_enabled() || !host_.search || !host_.search(fields)) return false;
  // Reached only when the search returned true, so a refused one leaves the histories and their
  // saved copy alone.
  host_.texts->add(fields.text);
  host_.folders->add(fields.folder);
  host_.types->add(fields.types);
  if (host_.save_histories) host_.save_histories();
  return true;
}

}  // namespace srcgui
