/*
 * One test, to_save, picks the documents both for the question's list and for the saving after a
 * Yes, so those past the tenth are saved too though the question does not name them.
 */
#include "checker/cverify/model/save_sources.h"

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace cverify {

namespace {

bool to_save(const OpenSourceDocument& d) { return d.modified && !d.path.empty(); }

}  // namespace

std::string changed_sources_list(const std::vector<OpenSourceDocument>& docs) {
  std::string list(1, '\n');
  size_t named = 0;
  for (const OpenSourceDocument& d : docs) {
    if (!to_save(d)) continue;
    list.push_back('\n');
    // Reached only with an eleventh path at hand: exactly ten give ten paths and no closing line.
    if (named == kSourcesNamed) {
      list.append(ui::text(kMoreSources));
      break;
    }
    list.append(d.path);
    ++named;
  }
  return named == 0 ? std::string() : list;
}

bool SaveModifiedSources(const std::vector<OpenSourceDocument>& docs) {
  const std::string list = changed_sources_list(docs);
  if (list.empty()) return true;
  const int answer =
      ui::message_box(ui::format_text(kSaveSourcesQuestion, list), ui::Icon::kInformation, ui::Buttons::kYesNoCancel);
  if (answer == ui::kCancel) return false;
  if (answer != ui::kYes) return true;
  bool saved = true;
  // A failed save does not end the loop; the later documents still get theirs.
  for (const OpenSourceDocument& d : docs)
    if (to_save(d) && d.save && !d.save()) saved = false;
  return saved;
}

}  // namespace cverify
