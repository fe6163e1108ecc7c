target_sources(m513_debugger PRIVATE
  engine/commands/value_family.cpp)
