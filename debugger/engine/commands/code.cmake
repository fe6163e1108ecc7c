target_sources(m513_debugger PRIVATE
  engine/commands/code_family.cpp)
