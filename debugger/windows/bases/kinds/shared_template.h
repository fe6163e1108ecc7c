// The document template of a debug window kind. The debug windows show
// the host's menu, not one of their own: the template refers to the
// host's shared menu and never owns it, so deleting a window kind's
// template leaves the host's menu as it was.
#pragma once

#include <cstdint>

#include "common/ui/model/document.h"
#include "ide/shared/host_link.h"

class CSharedMultiDocTemplate : public ui::DocTemplate {
 public:
  // The kind's icon and template resource, the maker of its documents and
  // the host's menu its windows show (null for none).
  CSharedMultiDocTemplate(uint32_t resource_id, Factory documents, ide::MenuEntry* shared_menu = nullptr);
  ~CSharedMultiDocTemplate();
  CSharedMultiDocTemplate(const CSharedMultiDocTemplate&) = delete;
  CSharedMultiDocTemplate& operator=(const CSharedMultiDocTemplate&) = delete;

  uint32_t resource_id() const { return resource_id_; }
  ide::MenuEntry* shared_menu() const { return shared_menu_; }
  void set_shared_menu(ide::MenuEntry* menu) { shared_menu_ = menu; }

 private:
  uint32_t resource_id_;
  ide::MenuEntry* shared_menu_;  // the host's; not ours to free
};
