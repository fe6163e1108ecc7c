target_sources(m513_debugger PRIVATE
  engine/commands/kernel_family.cpp)
