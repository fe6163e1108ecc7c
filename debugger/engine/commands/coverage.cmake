target_sources(m513_debugger PRIVATE
  engine/commands/coverage_family.cpp
  engine/commands/coverage_listings.cpp
  engine/commands/coverage_rates.cpp
  engine/commands/coverage_set.cpp
  engine/commands/coverage_show.cpp
  engine/coverage/coverage_files.cpp
  engine/coverage/coverage_level.cpp
  engine/coverage/coverage_modules.cpp
  engine/coverage/coverage_report.cpp)
