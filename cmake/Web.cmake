# The WebAssembly build (the `web` preset, driven by scripts/web/build.sh): libraries from the
# prefix that scripts/web/build-prefix.sh builds, assets from a native build (the generators run
# on the build machine, not in the browser).
set(TAROT_WEB_PREFIX "" CACHE PATH "Library prefix built by scripts/web/build-prefix.sh")
set(TAROT_WEB_ASSETS "" CACHE PATH "Assets folder of a native build (its generated art and sound)")
# What the browser's first download packs: the assets less the pictures fetched on demand.
set(TAROT_WEB_PACKED "${TAROT_WEB_ASSETS}" CACHE PATH "Assets folder packed into tarot.data (scripts/web/split_assets.py)")
if(NOT IS_DIRECTORY "${TAROT_WEB_PREFIX}/lib/pkgconfig")
  message(FATAL_ERROR "TAROT_WEB_PREFIX='${TAROT_WEB_PREFIX}' is not a library prefix; build with scripts/web/build.sh")
endif()
if(NOT EXISTS "${TAROT_WEB_ASSETS}/scenes/scenes.json")
  message(FATAL_ERROR "TAROT_WEB_ASSETS='${TAROT_WEB_ASSETS}' holds no built assets; build with scripts/web/build.sh")
endif()
set(TAROT_SKIP_TOOLS ON CACHE BOOL "" FORCE)
set(TAROT_ASSETS_DIR "${TAROT_WEB_ASSETS}")
# Exceptions on: the engine catches what escapes a component's hook. They are WebAssembly's own
# instructions, and so is setjmp/longjmp (libpng's and FreeType's error paths): no JavaScript
# trampoline around every call that may throw, which made the code a good part bigger and slower.
# The library prefix is built the same way (scripts/web/build-prefix.sh); the two modes cannot mix.
# Its libc++ has coroutines only as std::experimental, which clang 14 warns will go:
# engine/core/CoroutineSupport.h picks <coroutine> wherever it exists.
add_compile_options(-fwasm-exceptions -sSUPPORT_LONGJMP=wasm -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -sSUPPORT_LONGJMP=wasm)
list(APPEND CMAKE_FIND_ROOT_PATH "${TAROT_WEB_PREFIX}")
