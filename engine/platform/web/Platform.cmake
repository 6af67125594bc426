# The browser's build (included by engine/CMakeLists.txt).
# The browser's window loop leaves the start-up call stack by a throw to the page's event loop
# (emscripten_set_main_loop), and what that stack holds must live on. With WebAssembly's own
# exceptions a frame compiled with exceptions would run its destructors on the way out, so the
# frames on it (the host, the browser loop, and the app's main) are compiled without.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/platform/Host.cpp
                            ${ENGINE_PLATFORM_DIR}/BrowserLoop.cpp PROPERTIES COMPILE_OPTIONS -fignore-exceptions)
# The page glue before the program, with the files kept in IndexedDB (storage_glue.js). (Sound is the page's own Web Audio,
# BrowserSound.cpp: SDL_mixer is not linked.)
# SDL's browser audio calls emscripten's autoResumeAudioContext (sound after the first gesture)
# and dynCall, which are only linked when asked for (named in a file: their names start with $).
target_link_options(engine_platform INTERFACE "--pre-js=${ENGINE_PLATFORM_DIR}/page_glue.js"
                    "--pre-js=${ENGINE_PLATFORM_DIR}/screen_glue.js"
                    "--pre-js=${ENGINE_PLATFORM_DIR}/storage_glue.js"
                    "--pre-js=${ENGINE_PLATFORM_DIR}/field_glue.js"
                    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${ENGINE_PLATFORM_DIR}/library_funcs.json")
set_property(TARGET engine_platform APPEND PROPERTY INTERFACE_LINK_DEPENDS ${ENGINE_PLATFORM_DIR}/page_glue.js
             ${ENGINE_PLATFORM_DIR}/screen_glue.js ${ENGINE_PLATFORM_DIR}/storage_glue.js ${ENGINE_PLATFORM_DIR}/field_glue.js)
