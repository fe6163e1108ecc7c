/*
 * Checks how documents notify their views and how templates create or reuse documents when opening
 * files. Views write the updates they receive to a shared log, while a document that refuses the
 * path "bad" exercises the failure paths of both template kinds.
 */
#include "common/ui/model/document.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Log {
  std::vector<std::string> lines;
};

class NamedView : public ui::View {
 public:
  NamedView(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
  void on_update(ui::View* sender, int hint) override {
    log_.lines.push_back(name_ + " hint " + std::to_string(hint) + (sender ? " from a view" : ""));
  }

 private:
  std::string name_;
  // Held by reference, so the log must be declared before the views that write to it.
  Log& log_;
};

class FailingDoc : public ui::Document {
 public:
  bool on_open_document(const std::string& path) override {
    if (path == "bad") return false;
    return ui::Document::on_open_document(path);
  }
};

TEST(Document, UpdatesReachEveryViewButTheSender) {
  Log log;
  ui::Document doc;
  NamedView a("a", log), b("b", log);
  doc.add_view(&a);
  doc.add_view(&b);
  doc.update_all_views(&a, 7);
  EXPECT_EQ(log.lines, std::vector<std::string>{"b hint 7 from a view"});
  {
    // The inner scope ends this view's life while the document lives on, taking the count from 3
    // back to 2.
    NamedView c("c", log);
    doc.add_view(&c);
    EXPECT_EQ(doc.views().size(), 3u);
  }
  EXPECT_EQ(doc.views().size(), 2u) << "a destroyed view leaves its document";
}

TEST(DocTemplate, SingleReusesItsDocumentMultiMakesOneEach) {
  ui::DocTemplate single(ui::DocTemplate::Kind::kSingle, [] { return std::make_unique<FailingDoc>(); });
  // An empty path opens a document too, and the same pointer must come back for "x.srl".
  ui::Document* first = single.open_document_file("");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(single.open_document_file("x.srl"), first);
  EXPECT_EQ(first->path_name(), "x.srl");
  // The failed open returns null, yet the single template still holds its one document.
  EXPECT_EQ(single.open_document_file("bad"), nullptr);
  EXPECT_EQ(single.documents().size(), 1u);

  ui::DocTemplate multi(ui::DocTemplate::Kind::kMulti, [] { return std::make_unique<FailingDoc>(); });
  ui::Document* a = multi.open_document_file("a");
  ui::Document* b = multi.open_document_file("b");
  EXPECT_NE(a, b);
  EXPECT_EQ(multi.open_document_file("bad"), nullptr);
  EXPECT_EQ(multi.documents().size(), 2u) << "a failed open keeps no document";
}

}  // namespace
