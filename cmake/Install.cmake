# Installation: `cmake --install BUILD --prefix DIR` lays out
#   DIR/bin/tarot
#   DIR/share/tarot/assets/...                       every generated and copied asset
#   DIR/share/applications/<id>.desktop              desktop entry
#   DIR/share/metainfo/<id>.metainfo.xml             AppStream metadata
#   DIR/share/icons/hicolor/NxN/apps/<id>.png        N = 48, 64, 128, 256; and scalable/apps/<id>.svg
#   DIR/share/doc/tarot/fonts/                       the licences of the fonts shipped in the assets
# Included at the end of the top-level CMakeLists.txt, once the tarot target exists.

set(TAROT_APP_ID "org.tarotapp.Tarot" CACHE STRING "Reverse-DNS id of the desktop entry, the AppStream metadata and the icons")
# A configure-time default; SOURCE_DATE_EPOCH, when set, makes it reproducible.
string(TIMESTAMP _tarot_today "%Y-%m-%d" UTC)
set(TAROT_RELEASE_DATE "${_tarot_today}" CACHE STRING "Date of this version's release in the AppStream metadata (YYYY-MM-DD)")
if(NOT TAROT_RELEASE_DATE MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
  message(FATAL_ERROR "TAROT_RELEASE_DATE must be YYYY-MM-DD, not '${TAROT_RELEASE_DATE}'")
endif()

# The program looks for its assets at <exe>/../share/tarot/assets, so these two stay fixed rather
# than following GNUInstallDirs overrides.
set(TAROT_INSTALL_BINDIR bin)
set(TAROT_INSTALL_DATADIR share)

install(TARGETS tarot RUNTIME DESTINATION ${TAROT_INSTALL_BINDIR})
install(DIRECTORY ${TAROT_ASSETS_DIR}/ DESTINATION ${TAROT_INSTALL_DATADIR}/tarot/assets)

set(_tarot_pkg ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_CURRENT_LIST_DIR}/../packaging/tarot.desktop.in ${_tarot_pkg}/${TAROT_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/../packaging/tarot.metainfo.xml.in ${_tarot_pkg}/${TAROT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${_tarot_pkg}/${TAROT_APP_ID}.desktop DESTINATION ${TAROT_INSTALL_DATADIR}/applications)
install(FILES ${_tarot_pkg}/${TAROT_APP_ID}.metainfo.xml DESTINATION ${TAROT_INSTALL_DATADIR}/metainfo)

# The build draws the icons into the assets (tools/gen/gen_icons.cpp); the theme wants them by id.
foreach(size 48 64 128 256)
  install(FILES ${TAROT_ASSETS_DIR}/icons/tarot-${size}.png
          DESTINATION ${TAROT_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${TAROT_APP_ID}.png)
endforeach()
install(FILES ${TAROT_ASSETS_DIR}/icons/tarot.svg
        DESTINATION ${TAROT_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TAROT_APP_ID}.svg)

# The fonts in the assets are copied from Debian's packages; their licences travel with them.
foreach(_font ebgaramond dejavu-core)
  if(EXISTS /usr/share/doc/fonts-${_font}/copyright)
    install(FILES /usr/share/doc/fonts-${_font}/copyright
            DESTINATION ${TAROT_INSTALL_DATADIR}/doc/tarot/fonts
            RENAME fonts-${_font}.copyright)
  endif()
endforeach()

if(BUILD_TESTING)
  # Each test installs into a folder of its own, so the two can run side by side.
  add_test(NAME packaging_layout_and_metadata
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../packaging/tests/layout.sh
            ${CMAKE_BINARY_DIR} ${TAROT_APP_ID} ${PROJECT_VERSION} ${TAROT_ASSETS_DIR})
  add_test(NAME packaging_installed_app_runs
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../packaging/tests/installed.sh
            ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
  set_tests_properties(packaging_layout_and_metadata packaging_installed_app_runs PROPERTIES LABELS packaging TIMEOUT 300)
endif()
