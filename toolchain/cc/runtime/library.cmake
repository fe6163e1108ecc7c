# The rules that make the run-time library's files in a tool root: the
# suite includes them (CMakeLists.txt beside this file), and so does the
# library alone (alone/CMakeLists.txt), which builds them with the tools of
# a finished tool root. The includer sets:
#   M513_RT_ROOT     the tool root the files go to (M513_LIB_DIR is its lib/513)
#   m513_rt_cc_deps, m513_rt_asm_deps, m513_rt_lib_deps, m513_rt_stack_deps
#                    what a C compile, an assembly, a library and a stack
#                    file wait for besides their sources (the tools' targets
#                    in the suite)
#   M513_RT_MODELS   the memory models to build (all four by default)
#
# Every group's sources.cmake lists its assembly and C sources, and the
# include files its assembly sources share (M513_RT_<GROUP>_ASM_INCLUDES,
# which they depend on). A C source is compiled once a model (ccrun -c,
# which compiles through the stages of the compiler driver with its
# translation for KQ51254 and the model, less the library request), and
# its assembly source kept; every assembly source, the compiled ones
# too, is then assembled with debug information once a family and model
# (qasm513s -g -cpu with a chip of the family and the model's symbols),
# so that a chip links a library of its own family without W0307L and a
# -g link takes its members without W0123L. The objects of a family and
# model become the libraries lib<series><model>.lib that the compiler's
# objects name for the chip's series, in the tool root's lib/513/, beside
# the start-up objects crt0_<series>.obj and the headers in include/.
#
# What the members are assembled from lies in the tool root and is
# installed with it, and every source is handed to the assembler by its
# path from the tool root: the debug information names
# lib/513/startup/NAME for the start-up group, lib/513/runtime/GROUP/NAME
# for the others and lib/513/runtime/GROUP/model_M/NAME for what a C
# source compiled to. The debugger finds them below the tool root it runs
# from, the build tree or an installed one, and the files' bytes are the
# same whatever folder the tree was built in.
set(m513_rt_src ${CMAKE_CURRENT_LIST_DIR})
set(m513_rt_groups crt0 integer float double libc)
foreach(group IN LISTS m513_rt_groups)
  include(${m513_rt_src}/${group}/sources.cmake)
endforeach()
if(NOT M513_RT_MODELS)
  set(M513_RT_MODELS S M C L)
endif()

# The chip whose -K0 vector compiles the C sources: series 2, whose code
# every core runs.
set(m513_rt_chip KQ51254)
# The families, by the chip class whose own family each is (the linker's
# table of fits): the chip that assembles it, the assembler's further
# options, and the series whose names its files take.
set(m513_rt_families L F COM)
set(m513_rt_L_chip KQ51254)
set(m513_rt_L_options)
set(m513_rt_L_series 513)
set(m513_rt_F_chip KQ51548)
set(m513_rt_F_options)
set(m513_rt_F_series 482)
# The common object runs on the LX and the FX cores: one build for both
# series of those chips.
set(m513_rt_COM_chip KQ51673)
set(m513_rt_COM_options -CO)
set(m513_rt_COM_series 486 487)

# The headers, copied into lib/513/include/ (where ppcores looks) and
# installed there.
file(GLOB m513_rt_headers CONFIGURE_DEPENDS RELATIVE ${m513_rt_src}/include
     ${m513_rt_src}/include/*.h ${m513_rt_src}/include/*/*.h)
set(m513_rt_header_outputs)
foreach(h IN LISTS m513_rt_headers)
  set(out ${M513_LIB_DIR}/include/${h})
  get_filename_component(out_dir ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${m513_rt_src}/include/${h} ${out}
    DEPENDS ${m513_rt_src}/include/${h} VERBATIM)
  list(APPEND m513_rt_header_outputs ${out})
  get_filename_component(rel_dir ${h} DIRECTORY)
  install(FILES ${out} DESTINATION lib/513/include/${rel_dir})
endforeach()
file(MAKE_DIRECTORY ${M513_LIB_DIR}/include)
add_custom_target(m513_rt_headers ALL DEPENDS ${m513_rt_header_outputs})

# m513_rt_placed(SOURCE DESTINATION): SOURCE copied to DESTINATION, a path
# from the tool root, and installed there.
function(m513_rt_placed source destination)
  set(out ${M513_RT_ROOT}/${destination})
  get_filename_component(out_dir ${out} DIRECTORY)
  get_filename_component(rel_dir ${destination} DIRECTORY)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${out}
    DEPENDS ${source} VERBATIM)
  install(FILES ${out} DESTINATION ${rel_dir})
endfunction()

# Where each group's sources lie in the tool root: the start-up group in
# lib/513/startup/ as it always has, the others in lib/513/runtime/GROUP/.
foreach(group IN LISTS m513_rt_groups)
  if(group STREQUAL "crt0")
    set(m513_rt_${group}_dir lib/513/startup)
  else()
    set(m513_rt_${group}_dir lib/513/runtime/${group})
  endif()
endforeach()

# The assembly sources and their include files, into the tool root.
m513_rt_placed(${m513_rt_src}/crt0/crt0.asm ${m513_rt_crt0_dir}/crt0.asm)
foreach(group IN LISTS m513_rt_groups)
  string(TOUPPER ${group} GROUP)
  foreach(src IN LISTS M513_RT_${GROUP}_ASM M513_RT_${GROUP}_ASM_INCLUDES)
    m513_rt_placed(${m513_rt_src}/${group}/${src} ${m513_rt_${group}_dir}/${src})
  endforeach()
endforeach()

# m513_rt_copies(OUTPUTS_VAR SOURCE COPIES...): SOURCE copied to each of
# COPIES, which are installed into lib/513/.
function(m513_rt_copies outputs_var source)
  set(outputs)
  foreach(copy IN LISTS ARGN)
    add_custom_command(OUTPUT ${copy}
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
      DEPENDS ${source} VERBATIM)
    list(APPEND outputs ${copy})
  endforeach()
  install(FILES ${outputs} DESTINATION lib/513)
  set(${outputs_var} ${outputs} PARENT_SCOPE)
endfunction()

# The assembly sources the C sources compile to, once a model: each kept
# in the compile's own folder and placed in the tool root's
# lib/513/runtime/GROUP/model_M/.
foreach(model IN LISTS M513_RT_MODELS)
  string(TOLOWER ${model} letter)
  set(c_dir ${CMAKE_CURRENT_BINARY_DIR}/compiled_${letter})
  file(MAKE_DIRECTORY ${c_dir})
  foreach(group IN LISTS m513_rt_groups)
    string(TOUPPER ${group} GROUP)
    set(placed_dir ${m513_rt_${group}_dir}/model_${letter})
    foreach(src IN LISTS M513_RT_${GROUP}_C)
      get_filename_component(stem ${src} NAME_WE)
      set(keep ${c_dir}/${group}_${stem})
      set(placed ${M513_RT_ROOT}/${placed_dir}/${stem}.asm)
      add_custom_command(OUTPUT ${keep}/${stem}.asm ${keep}/${stem}.stk ${placed}
        COMMAND ccrun -c -chip ${m513_rt_chip} -model ${model} -keep ${keep} -o ${keep}/${stem}.obj
                -X -zbe=stack=${keep}/${stem}.stk ${m513_rt_src}/${group}/${src}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${M513_RT_ROOT}/${placed_dir}
        COMMAND ${CMAKE_COMMAND} -E copy ${keep}/${stem}.asm ${placed}
        BYPRODUCTS ${keep}/${stem}.obj
        DEPENDS ${m513_rt_src}/${group}/${src} ${m513_rt_cc_deps} m513_rt_headers ${m513_rt_header_outputs}
        VERBATIM)
      install(FILES ${placed} DESTINATION ${placed_dir})
      list(APPEND m513_rt_stack_${letter} ${keep}/${stem}.stk)
    endforeach()
  endforeach()
endforeach()

set(m513_rt_outputs)

# The class library's stack files, which tavrotool reads for a chip and
# model: the C sources' stack-usage listings of a model and the assembly
# routines' own stack use merged by tavrotool -mli (every total takes in
# its callees), then split into the routines, lib<series><model>if.stk,
# and the C functions, lib<series><model>.stk.
get_filename_component(m513_rt_stack_dir ${m513_rt_src}/../../utils/tavrotool/library ABSOLUTE)
foreach(model IN LISTS M513_RT_MODELS)
  string(TOLOWER ${model} letter)
  set(merged ${CMAKE_CURRENT_BINARY_DIR}/compiled_${letter}/merged.stk)
  set(routines_out ${CMAKE_CURRENT_BINARY_DIR}/compiled_${letter}/lib${letter}if.stk)
  set(functions_out ${CMAKE_CURRENT_BINARY_DIR}/compiled_${letter}/lib${letter}.stk)
  add_custom_command(OUTPUT ${routines_out} ${functions_out}
    COMMAND tavrotool -inf0 -mli -o ${merged} ${m513_rt_stack_dir}/routines.stk ${m513_rt_stack_${letter}}
    COMMAND ${CMAKE_COMMAND} -DMERGED=${merged} -DROUTINES=${m513_rt_stack_dir}/routines.stk
            -DIF_OUT=${routines_out} -DLIB_OUT=${functions_out} -P ${m513_rt_stack_dir}/split.cmake
    BYPRODUCTS ${merged}
    DEPENDS ${m513_rt_stack_deps} ${m513_rt_stack_dir}/routines.stk ${m513_rt_stack_dir}/split.cmake
            ${m513_rt_stack_${letter}}
    VERBATIM)
  set(functions_copies)
  set(routines_copies)
  foreach(family IN LISTS m513_rt_families)
    foreach(s IN LISTS m513_rt_${family}_series)
      list(APPEND functions_copies ${M513_LIB_DIR}/lib${s}${letter}.stk)
      list(APPEND routines_copies ${M513_LIB_DIR}/lib${s}${letter}if.stk)
    endforeach()
  endforeach()
  m513_rt_copies(copied ${functions_out} ${functions_copies})
  list(APPEND m513_rt_outputs ${copied})
  m513_rt_copies(copied ${routines_out} ${routines_copies})
  list(APPEND m513_rt_outputs ${copied})
endforeach()

# m513_rt_assemble(OBJECT SOURCE OPTIONS...): SOURCE, a path from the tool
# root, assembled there into OBJECT.
function(m513_rt_assemble object source)
  add_custom_command(OUTPUT ${object}
    COMMAND qasm513s ${ARGN} ${source} -o ${object}
    WORKING_DIRECTORY ${M513_RT_ROOT}
    DEPENDS ${M513_RT_ROOT}/${source} ${m513_rt_asm_deps} ${m513_rt_asm_includes}
    VERBATIM)
endfunction()

foreach(family IN LISTS m513_rt_families)
  set(chip ${m513_rt_${family}_chip})
  set(asm -g -cpu ${chip} ${m513_rt_${family}_options})
  set(series ${m513_rt_${family}_series})
  list(GET series 0 first_series)
  set(family_dir ${CMAKE_CURRENT_BINARY_DIR}/family_${family})
  file(MAKE_DIRECTORY ${family_dir})

  # The start-up object: one for every model.
  set(crt0 ${family_dir}/crt0.obj)
  set(m513_rt_asm_includes)
  m513_rt_assemble(${crt0} ${m513_rt_crt0_dir}/crt0.asm ${asm})
  set(crt0_outputs)
  foreach(s IN LISTS series)
    list(APPEND crt0_outputs ${M513_LIB_DIR}/crt0_${s}.obj)
  endforeach()
  m513_rt_copies(copied ${crt0} ${crt0_outputs})
  list(APPEND m513_rt_outputs ${copied})

  foreach(model IN LISTS M513_RT_MODELS)
    string(TOLOWER ${model} letter)
    set(far_code 0)
    set(far_data 0)
    if(model STREQUAL "M" OR model STREQUAL "L")
      set(far_code 1)
    endif()
    if(model STREQUAL "C" OR model STREQUAL "L")
      set(far_data 1)
    endif()
    set(model_symbols -D __MODEL_${model}__=1 -D __FAR_CODE=${far_code} -D __FAR_DATA=${far_data})
    set(obj_dir ${family_dir}/model_${letter})
    file(MAKE_DIRECTORY ${obj_dir})
    set(objects)
    foreach(group IN LISTS m513_rt_groups)
      string(TOUPPER ${group} GROUP)
      set(dir ${m513_rt_${group}_dir})
      # The group's include files: any of its assembly sources may take them.
      set(m513_rt_asm_includes ${M513_RT_${GROUP}_ASM_INCLUDES})
      list(TRANSFORM m513_rt_asm_includes PREPEND ${M513_RT_ROOT}/${dir}/)
      foreach(shared IN LISTS M513_RT_${GROUP}_ASM_SHARED_INCLUDES)
        list(APPEND m513_rt_asm_includes ${M513_RT_ROOT}/lib/513/runtime/${shared})
      endforeach()
      foreach(src IN LISTS M513_RT_${GROUP}_ASM)
        get_filename_component(stem ${src} NAME_WE)
        set(obj ${group}_${stem}.obj)
        m513_rt_assemble(${obj_dir}/${obj} ${dir}/${src} ${asm} ${model_symbols})
        list(APPEND objects ${obj})
      endforeach()
      set(m513_rt_asm_includes)
      foreach(src IN LISTS M513_RT_${GROUP}_C)
        get_filename_component(stem ${src} NAME_WE)
        set(obj ${group}_${stem}.obj)
        m513_rt_assemble(${obj_dir}/${obj} ${dir}/model_${letter}/${stem}.asm ${asm})
        list(APPEND objects ${obj})
      endforeach()
    endforeach()
    set(lib ${family_dir}/lib${first_series}${letter}.lib)
    set(object_paths ${objects})
    list(TRANSFORM object_paths PREPEND ${obj_dir}/)
    string(JOIN "," object_list ${objects})
    add_custom_command(OUTPUT ${lib}
      COMMAND ${CMAKE_COMMAND} -E rm -f ${lib}
      COMMAND qlib513s -cwno -g -cpu ${chip} -a ${object_list} ${lib}
      WORKING_DIRECTORY ${obj_dir}
      DEPENDS ${object_paths} ${m513_rt_lib_deps}
      VERBATIM)
    set(lib_outputs)
    foreach(s IN LISTS series)
      list(APPEND lib_outputs ${M513_LIB_DIR}/lib${s}${letter}.lib)
    endforeach()
    m513_rt_copies(copied ${lib} ${lib_outputs})
    list(APPEND m513_rt_outputs ${copied})
  endforeach()
endforeach()

add_custom_target(m513_runtime ALL DEPENDS ${m513_rt_outputs} m513_rt_headers)
