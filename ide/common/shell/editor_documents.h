// What the common module's shell and output window ask of the editor
// documents the module hosts: opening a file at a line, closing them all,
// the error mark of a jump, the save questions of closing and whether a
// find in files runs. The editor documents register their implementation;
// until they do, there are no documents: nothing opens, nothing is asked.
#pragma once

#include <string>

namespace cmn {

class EditorDocuments {
 public:
  virtual ~EditorDocuments() = default;
  // Opens the file at the line in an editor; non-zero when it opened.
  virtual int open_file_line(const std::string& path, int line) = 0;
  // Every editor document gets the framework's File Close (with its save
  // question).
  virtual void close_all() = 0;
  // The error mark of a jump: the active document, or the document that
  // holds the file, gets ResetErr and then DispErr at the line.
  virtual void mark_error_active(int line) = 0;
  virtual void mark_error_in(const std::string& path, int line) = 0;
  // The save question of every document in template order; false when
  // the user cancelled one.
  virtual bool ask_save_all() = 0;
  virtual bool find_in_files_running() const = 0;
};

void register_editor_documents(EditorDocuments* documents);
// Null until the editor documents registered themselves.
EditorDocuments* editor_documents();

// UviCmnOpenFileLine: the editor documents open the file at the line; 0
// while there are none.
int open_file_line(const std::string& path, int line);

}  // namespace cmn
