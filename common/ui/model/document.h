// Documents and the views that observe them, with the class library's
// single- and multi-document templates. A document tells its views of a
// change with a hint; each view redraws what the hint names. Documents
// and views are command targets in the routing chain.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/model/command.h"

namespace ui {

class Document;

class View : public CommandTarget {
 public:
  ~View() override;
  Document* document() const { return document_; }
  // sender is the view that caused the change (it may skip the update),
  // or null; hint 0 means everything.
  virtual void on_update(View* sender, int hint) = 0;
  // The document was loaded or emptied: the first update of a view.
  virtual void on_initial_update() { on_update(nullptr, 0); }

 private:
  friend class Document;
  Document* document_ = nullptr;
};

class Document : public CommandTarget {
 public:
  ~Document() override;

  void add_view(View* view);
  void remove_view(View* view);
  const std::vector<View*>& views() const { return views_; }
  void update_all_views(View* sender, int hint = 0);
  void initial_update_views();

  // The path the document was opened from or saved to ("" when new).
  const std::string& path_name() const { return path_; }
  void set_path_name(std::string path) { path_ = std::move(path); }
  bool is_modified() const { return modified_; }
  void set_modified(bool modified = true) { modified_ = modified; }

  virtual bool on_new_document();
  virtual bool on_open_document(const std::string& path);
  virtual void on_close_document();

 private:
  std::vector<View*> views_;
  std::string path_;
  bool modified_ = false;
};

// Makes documents for a program: a single-document template reuses its one
// document for every open, a multi-document template makes one per open.
class DocTemplate {
 public:
  enum class Kind { kSingle, kMulti };
  using Factory = std::function<std::unique_ptr<Document>()>;
  DocTemplate(Kind kind, Factory factory) : kind_(kind), factory_(std::move(factory)) {}

  Kind kind() const { return kind_; }
  // Opens path into a document (the reused one, or a new one), or gives a
  // new empty document when path is empty; null when that failed. A
  // single document that fails to open keeps what the document kept.
  Document* open_document_file(const std::string& path);
  void close_all();
  const std::vector<std::unique_ptr<Document>>& documents() const { return documents_; }

 private:
  Kind kind_;
  Factory factory_;
  std::vector<std::unique_ptr<Document>> documents_;
};

}  // namespace ui
