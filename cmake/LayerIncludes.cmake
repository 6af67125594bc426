# Each layer's library gets an include root of its own: a folder in the build tree with links to the
# layer's source folders only. A target sees its own root and, through what it links, the roots of
# the layers below it, never one above: "engine/platform/..." does not resolve from engine/ui, so
# the compiler enforces the direction. (LayerCheck.cmake closes the one way around it, "../".)
function(layer_include_root target)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(dir IN LISTS ARGN)
    get_filename_component(parent ${root}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${root}/${dir})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${root}/${dir} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
