target_sources(m513_debugger PRIVATE
  engine/commands/coverage_family.cpp)
