/*
 * Runs the base class's step first, then sets the title from its text id only if the database
 * holds at least one function.
 */
#include "analyzer/cinspect/graph/analysis_doc.h"

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace cinspect {

bool CAnalysisDocument::on_new_document() {
  ui::Document::on_new_document();
  if (db_.functions().empty()) {
    ui::message_box(ui::text(kTextNoAnalysisResult), ui::Icon::kInformation);
    return false;
  }
  title_ = std::string(ui::text(titleId_));
  return true;
}

}  // namespace cinspect
