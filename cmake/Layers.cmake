# tendra_layer(<name> [<layer below> ...]) makes the static library tendra_<name> of the folder
# <name>/ and adds the folder, whose CMakeLists.txt lists the sources. The library links the
# layers named (and through them everything below them).
#
# Each layer compiles against an include folder of its own in the build tree, holding links to
# its own source folder and to those of the layers below it; `#include "form/..."` from document/
# then finds no such file. Where the file system cannot make links, the layer falls back to the
# source root and the order is kept by the link order alone.
function(tendra_layer name)
  set(below ${ARGN})
  add_library(tendra_${name} STATIC)
  target_compile_features(tendra_${name} PUBLIC cxx_std_20)
  list(TRANSFORM below PREPEND tendra_ OUTPUT_VARIABLE below_targets)
  target_link_libraries(tendra_${name} PUBLIC ${below_targets})

  # The layers this one may include: itself and everything the layers below may include.
  set(visible ${name})
  foreach(layer IN LISTS below)
    list(APPEND visible ${TENDRA_VISIBLE_${layer}})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set(TENDRA_VISIBLE_${name} ${visible} CACHE INTERNAL "")

  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  set(linked TRUE)
  file(MAKE_DIRECTORY ${root})
  foreach(layer IN LISTS visible)
    if(NOT IS_SYMLINK ${root}/${layer})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${layer} ${root}/${layer} RESULT failed SYMBOLIC)
      if(failed)
        set(linked FALSE)
      endif()
    endif()
  endforeach()
  if(linked)
    target_include_directories(tendra_${name} PUBLIC ${root})
  else()
    target_include_directories(tendra_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  endif()

  add_subdirectory(${name})
endfunction()
