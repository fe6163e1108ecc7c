// The project's folder as the current directory: the names a project
// keeps (procedure files, boot-ROM folders, images) are relative to it.
#pragma once

// The project directory becomes the current directory, when the manager
// names one; true when it did.
bool DebChdirToProject();
