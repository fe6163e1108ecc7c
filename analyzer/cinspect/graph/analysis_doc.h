// The documents of the two result views over the loaded analysis, the
// call graph's and the call tree's. Neither opens without a function in
// the database: the user is told to analyse first, and no window opens.
#pragma once

#include <string>

#include "analyzer/cinspect/database/analysis_db.h"
#include "common/ui/model/document.h"

namespace cinspect {

inline constexpr int kTextCallGraphTitle = 3035;
inline constexpr int kTextCallTreeTitle = 3645;
inline constexpr int kTextNoAnalysisResult = 3751;

class CAnalysisDocument : public ui::Document {
 public:
  CAnalysisDocument(const AnalysisDatabase& db, int titleId) : db_(db), titleId_(titleId) {}
  // False (and text 3751) when the database holds no function.
  bool on_new_document() override;
  const std::string& title() const { return title_; }

 private:
  const AnalysisDatabase& db_;
  int titleId_;
  std::string title_;
};

class CAnaDoc : public CAnalysisDocument {
 public:
  explicit CAnaDoc(const AnalysisDatabase& db) : CAnalysisDocument(db, kTextCallGraphTitle) {}
};

class CGraphTDoc : public CAnalysisDocument {
 public:
  explicit CGraphTDoc(const AnalysisDatabase& db) : CAnalysisDocument(db, kTextCallTreeTitle) {}
};

}  // namespace cinspect
