# Fails when a file includes a header of a layer above its own.
# Layer order (lowest first): engine/core, engine/ui + engine/audio, engine/platform, services, app.
set(rules
  "engine/core:engine/ui/|engine/audio/|engine/platform/|services/|app/"
  "engine/ui:engine/platform/|services/|app/"
  "engine/audio:engine/platform/|services/|app/"
  "engine/platform:services/|app/"
  "services:app/|engine/platform/")
set(bad "")
foreach(rule IN LISTS rules)
  string(REPLACE ":" ";" parts "${rule}")
  string(REPLACE "|" ";" parts "${parts}")
  list(GET parts 0 dir)
  list(SUBLIST parts 1 -1 forbidden)
  file(GLOB_RECURSE files "${ROOT}/${dir}/*.h" "${ROOT}/${dir}/*.cpp")
  foreach(f IN LISTS files)
    file(STRINGS "${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(inc IN LISTS includes)
      foreach(prefix IN LISTS forbidden)
        if(inc MATCHES "[\"<]${prefix}")
          string(APPEND bad "  ${f}: ${inc}\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "Includes against the layer order:\n${bad}")
endif()
