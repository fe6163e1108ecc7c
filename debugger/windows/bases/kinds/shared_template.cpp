#include "debugger/windows/bases/kinds/shared_template.h"

#include <utility>

CSharedMultiDocTemplate::CSharedMultiDocTemplate(uint32_t resource_id, Factory documents,
                                                 ide::MenuEntry* shared_menu)
    : ui::DocTemplate(Kind::kMulti, std::move(documents)), resource_id_(resource_id), shared_menu_(shared_menu) {}

// The menu is let go untouched; the documents go with the base as usual.
CSharedMultiDocTemplate::~CSharedMultiDocTemplate() { shared_menu_ = nullptr; }
