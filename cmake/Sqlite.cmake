# SQLite behind one target, tarot_sqlite, so that only this file knows where it comes from.
# - Default: the system library through pkg-config (Debian's libsqlite3-dev).
# - TAROT_SQLITE_SOURCE_DIR: a folder holding the amalgamation (sqlite3.c, sqlite3.h), compiled in;
#   for builds with no system library to link, such as the web build.
# A build that defines tarot_sqlite itself before this file is read keeps its own.
if(TARGET tarot_sqlite)
  return()
endif()
set(TAROT_SQLITE_SOURCE_DIR "" CACHE PATH "Folder with sqlite3.c and sqlite3.h to compile in (empty: system library)")
if(TAROT_SQLITE_SOURCE_DIR)
  enable_language(C)
  add_library(tarot_sqlite STATIC ${TAROT_SQLITE_SOURCE_DIR}/sqlite3.c)
  target_include_directories(tarot_sqlite SYSTEM PUBLIC ${TAROT_SQLITE_SOURCE_DIR})
  # No extension loading, no threads of its own: the journal is used from the main thread only.
  target_compile_definitions(tarot_sqlite PRIVATE SQLITE_OMIT_LOAD_EXTENSION SQLITE_THREADSAFE=0 SQLITE_DQS=0)
  set_target_properties(tarot_sqlite PROPERTIES COMPILE_OPTIONS "-w")
else()
  pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
  add_library(tarot_sqlite INTERFACE)
  target_link_libraries(tarot_sqlite INTERFACE PkgConfig::SQLITE3)
endif()
