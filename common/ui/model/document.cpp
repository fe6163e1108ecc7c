/*
 * Links views and documents both ways without owning the views, and opens documents through a
 * template that owns them. add_view, remove_view and both destructors keep the two sides in step,
 * so either may be destroyed first.
 */
#include "common/ui/model/document.h"

#include <algorithm>

namespace ui {

View::~View() {
  if (document_ != nullptr) document_->remove_view(this);
}

Document::~Document() {
  for (View* v : views_) v->document_ = nullptr;
}

void Document::add_view(View* view) {
  // A view has one document at a time: adding it again changes nothing, and adding it to another
  // document first takes it off the old one's list.
  if (view->document_ == this) return;
  if (view->document_ != nullptr) view->document_->remove_view(view);
  views_.push_back(view);
  view->document_ = this;
}

void Document::remove_view(View* view) {
  views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
  if (view->document_ == this) view->document_ = nullptr;
}

void Document::update_all_views(View* sender, int hint) {
  // A copy: an update may close a view.
  const std::vector<View*> views = views_;
  for (View* v : views)
    if (v != sender) v->on_update(sender, hint);
}

void Document::initial_update_views() {
  const std::vector<View*> views = views_;
  for (View* v : views) v->on_initial_update();
}

bool Document::on_new_document() {
  path_.clear();
  modified_ = false;
  return true;
}

bool Document::on_open_document(const std::string& path) {
  path_ = path;
  modified_ = false;
  return true;
}

void Document::on_close_document() {}

Document* DocTemplate::open_document_file(const std::string& path) {
  Document* doc = nullptr;
  std::unique_ptr<Document> made;
  if (kind_ == Kind::kSingle && !documents_.empty()) {
    doc = documents_.front().get();
  } else {
    made = factory_();
    doc = made.get();
  }
  const bool ok = path.empty() ? doc->on_new_document() : doc->on_open_document(path);
  if (!ok) return nullptr;
  // A new document is kept once it has opened; one that failed is destroyed with made at the
  // return above. It joins the list before its views get their first update.
  if (made) documents_.push_back(std::move(made));
  doc->initial_update_views();
  return doc;
}

void DocTemplate::close_all() {
  for (auto& d : documents_) d->on_close_document();
  documents_.clear();
}

}  // namespace ui
