target_sources(m513_debugger PRIVATE
  engine/commands/trace_common.cpp
  engine/commands/trace_family.cpp
  engine/commands/trace_list_file.cpp
  engine/commands/trace_listing336.cpp
  engine/commands/trace_listing_frames.cpp
  engine/commands/trace_search.cpp
  engine/commands/trace_show.cpp
  engine/commands/trace_status.cpp
  engine/commands/trace_switches.cpp)
