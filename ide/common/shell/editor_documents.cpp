/*
 * Keeps one unowned pointer to the registered editor documents and forwards open requests to it,
 * answering 0 while it is null.
 */
#include "ide/common/shell/editor_documents.h"

namespace cmn {
namespace {
EditorDocuments* g_documents = nullptr;
}  // namespace

void register_editor_documents(EditorDocuments* documents) { g_documents = documents; }
EditorDocuments* editor_documents() { return g_documents; }

int open_file_line(const std::string& path, int line) {
  return g_documents ? g_documents->open_file_line(path, line) : 0;
}

}  // namespace cmn
