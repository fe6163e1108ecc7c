target_sources(m513_debugger PRIVATE
  engine/commands/file_family.cpp)
