# Installation: `cmake --install BUILD --prefix DIR` lays out
#   DIR/bin/tarot
#   DIR/share/tarot/assets/...                       every generated and copied asset
#   DIR/share/applications/<id>.desktop              desktop entry
#   DIR/share/metainfo/<id>.metainfo.xml             AppStream metadata
#   DIR/share/icons/hicolor/NxN/apps/<id>.png        N = 16, 24, 32, 48, 64, 128, 256; and scalable/apps/<id>.svg
#   DIR/share/man/man6/tarot.6                       manual page
#   DIR/share/doc/tarot/fonts/                       the licences of the fonts copied into the assets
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

# A distribution package depends on the font packages and links to their files instead of
# carrying copies (dh_link then makes the links relative).
option(TAROT_INSTALL_FONT_LINKS "Install the fonts as symbolic links to FONT_SERIF and FONT_SANS instead of copies" OFF)
if(TAROT_INSTALL_FONT_LINKS)
  install(DIRECTORY ${TAROT_ASSETS_DIR}/ DESTINATION ${TAROT_INSTALL_DATADIR}/tarot/assets
          PATTERN fonts EXCLUDE)
  set(_fonts_dest "${TAROT_INSTALL_DATADIR}/tarot/assets/fonts")
  foreach(_pair "${FONT_SERIF}|${TAROT_FONT_SERIF_NAME}" "${FONT_SANS}|${TAROT_FONT_SANS_NAME}")
    string(REPLACE "|" ";" _pair "${_pair}")
    list(GET _pair 0 _target)
    list(GET _pair 1 _name)
    file(REAL_PATH "${_target}" _target)
    string(CONFIGURE [[
      set(_dir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@_fonts_dest@")
      file(MAKE_DIRECTORY "${_dir}")
      message(STATUS "Installing: ${_dir}/@_name@ -> @_target@")
      file(CREATE_LINK "@_target@" "${_dir}/@_name@" SYMBOLIC)
    ]] _code @ONLY)
    install(CODE "${_code}")
  endforeach()
else()
  install(DIRECTORY ${TAROT_ASSETS_DIR}/ DESTINATION ${TAROT_INSTALL_DATADIR}/tarot/assets)
endif()

set(TAROT_HOMEPAGE "https://tarotapp.org" CACHE STRING "The project's web page, in the AppStream metadata")
set(TAROT_SCREENSHOT_URL "${TAROT_HOMEPAGE}/screenshots/${PROJECT_VERSION}" CACHE STRING
    "Where the screenshots drawn by packaging/screenshots.sh are published (the metadata names them there)")

set(_tarot_pkg ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_CURRENT_LIST_DIR}/../packaging/tarot.desktop.in ${_tarot_pkg}/${TAROT_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/../packaging/tarot.metainfo.xml.in ${_tarot_pkg}/${TAROT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${_tarot_pkg}/${TAROT_APP_ID}.desktop DESTINATION ${TAROT_INSTALL_DATADIR}/applications)
install(FILES ${_tarot_pkg}/${TAROT_APP_ID}.metainfo.xml DESTINATION ${TAROT_INSTALL_DATADIR}/metainfo)
configure_file(${CMAKE_CURRENT_LIST_DIR}/../packaging/tarot.6.in ${_tarot_pkg}/tarot.6 @ONLY)
install(FILES ${_tarot_pkg}/tarot.6 DESTINATION ${TAROT_INSTALL_DATADIR}/man/man6)

# The build draws the icons into the assets (tools/gen/gen_icons.cpp); the theme wants them by id.
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${TAROT_ASSETS_DIR}/icons/tarot-${size}.png
          DESTINATION ${TAROT_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${TAROT_APP_ID}.png)
endforeach()
install(FILES ${TAROT_ASSETS_DIR}/icons/tarot.svg
        DESTINATION ${TAROT_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TAROT_APP_ID}.svg)

# Copied fonts take their licences along (from Debian's font packages, when that is where they
# came from); linked ones have them in their own package.
foreach(_font ebgaramond dejavu-core)
  if(NOT TAROT_INSTALL_FONT_LINKS AND EXISTS /usr/share/doc/fonts-${_font}/copyright)
    install(FILES /usr/share/doc/fonts-${_font}/copyright
            DESTINATION ${TAROT_INSTALL_DATADIR}/doc/tarot/fonts
            RENAME fonts-${_font}.copyright)
  endif()
endforeach()

# The screenshots the metadata names, taken of the built program's window, for publishing. The
# capture helper is built with the end-to-end tests.
if(TARGET e2e_xshot)
  add_custom_target(screenshots
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../packaging/screenshots.sh $<TARGET_FILE:tarot> $<TARGET_FILE:e2e_xshot>
            ${CMAKE_BINARY_DIR}/screenshots
    DEPENDS tarot e2e_xshot
    COMMENT "Taking the AppStream screenshots into ${CMAKE_BINARY_DIR}/screenshots"
    VERBATIM)
endif()

if(BUILD_TESTING)
  add_test(NAME packaging_screenshots
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../packaging/tests/screenshots.sh $<TARGET_FILE:tarot> ${TAROT_ASSETS_DIR}
            ${_tarot_pkg}/${TAROT_APP_ID}.metainfo.xml ${TAROT_SCREENSHOT_URL}
            $<IF:$<TARGET_EXISTS:e2e_xshot>,$<TARGET_FILE:e2e_xshot>,xshot-not-built>)
  set_tests_properties(packaging_screenshots PROPERTIES LABELS packaging TIMEOUT 300)
  # Each test installs into a folder of its own, so the two can run side by side.
  add_test(NAME packaging_layout_and_metadata
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../packaging/tests/layout.sh
            ${CMAKE_BINARY_DIR} ${TAROT_APP_ID} ${PROJECT_VERSION} ${TAROT_ASSETS_DIR})
  add_test(NAME packaging_installed_app_runs
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../packaging/tests/installed.sh
            ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
  set_tests_properties(packaging_layout_and_metadata packaging_installed_app_runs PROPERTIES LABELS packaging TIMEOUT 300)

  # The Debian package (label deb): built from a copy of the tree by dpkg-buildpackage and linted,
  # then installed into a fresh minimal root and run there (as root only; skipped otherwise). The
  # build compiles the app once more, so it starts first and takes four of ctest's slots.
  add_test(NAME packaging_deb_build
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../packaging/tests/deb_build.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/deb)
  set_tests_properties(packaging_deb_build PROPERTIES
    LABELS deb TIMEOUT 1800 FIXTURES_SETUP tarot_deb COST 10000 PROCESSORS 4 ENVIRONMENT TAROT_DEB_JOBS=4)
  add_test(NAME packaging_deb_fresh_root
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../packaging/tests/deb_fresh_root.sh ${CMAKE_BINARY_DIR}/deb)
  set_tests_properties(packaging_deb_fresh_root PROPERTIES
    LABELS deb TIMEOUT 1800 FIXTURES_REQUIRED tarot_deb SKIP_RETURN_CODE 77)
endif()
