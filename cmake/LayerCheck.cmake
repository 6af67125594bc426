# The include roots (LayerIncludes.cmake) make an include against the layer order fail to compile.
# A relative include ("../platform/...") would get around them, since the compiler finds it next to
# the including file: in the layered folders every include is written from the root of its layer.
set(bad "")
foreach(dir engine services app)
  file(GLOB_RECURSE files "${ROOT}/${dir}/*.h" "${ROOT}/${dir}/*.cpp" "${ROOT}/${dir}/*.in")
  foreach(f IN LISTS files)
    file(STRINGS "${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\.[/\\\\]")
    foreach(inc IN LISTS includes)
      string(APPEND bad "  ${f}: ${inc}\n")
    endforeach()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "Relative includes around the layer roots (write them from the layer's root):\n${bad}")
endif()

# The app and the services reach the platform through engine/platform/Platform.h and the host's
# headers beside it, never through a backend's folder: a port swaps those folders alone.
set(backend "")
foreach(dir services app)
  file(GLOB_RECURSE files "${ROOT}/${dir}/*.h" "${ROOT}/${dir}/*.cpp" "${ROOT}/${dir}/*.in")
  foreach(f IN LISTS files)
    file(STRINGS "${f}" includes
         REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]engine/platform/(desktop|web|null|posix|sdl|headless|spelling)/")
    foreach(inc IN LISTS includes)
      string(APPEND backend "  ${f}: ${inc}\n")
    endforeach()
  endforeach()
endforeach()
if(backend)
  message(FATAL_ERROR "The app includes a platform backend (ask engine/platform/Platform.h instead):\n${backend}")
endif()
