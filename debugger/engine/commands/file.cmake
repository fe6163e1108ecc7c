target_sources(m513_debugger PRIVATE
  engine/commands/file_family.cpp
  engine/commands/file_list.cpp
  engine/commands/file_load_save.cpp
  engine/commands/file_path_scope.cpp
  engine/files/file_bodies.cpp
  engine/files/open_refusal.cpp
  engine/files/protected_files.cpp)
