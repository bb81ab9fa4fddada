# Installation beyond the programs (manual pages, the desktop entry and its icon), the
# Debian package made by cpack, and the test that builds and tries that package.

# Manual pages, compressed as Debian keeps them.
set(KIV_MANUAL_PAGES kiv-headless.1)
if(KIV_WITH_SDL)
  list(APPEND KIV_MANUAL_PAGES kiv.1)
endif()
if(KIV_WITH_TERM)
  list(APPEND KIV_MANUAL_PAGES kiv-term.1)
endif()
foreach(page ${KIV_MANUAL_PAGES})
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/${page} > ${CMAKE_BINARY_DIR}/man/${page}.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${page}
    VERBATIM)
  list(APPEND KIV_MANUAL_FILES ${CMAKE_BINARY_DIR}/man/${page}.gz)
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${KIV_MANUAL_FILES})
install(FILES ${KIV_MANUAL_FILES} DESTINATION share/man/man1)
if(KIV_WITH_SDL)
  install(FILES packaging/kivarra.desktop DESTINATION share/applications)
  install(FILES packaging/kivarra.svg DESTINATION share/icons/hicolor/scalable/apps)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kivarra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Kivarra maintainers <kivarra@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive periodic table of the elements")
set(CPACK_PACKAGE_DESCRIPTION
  "Kivarra shows the periodic table of 112 elements as a one-bit picture, with windows about\n"
  "each element, a search, a molecular weight calculator and the elements by state and family.\n"
  "kiv-term runs it in a terminal, drawn as kitty images, sixels or braille characters.\n"
  "kiv-headless runs the same program with keys from a script, for tests and automation.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
if(KIV_WITH_SDL)
  string(PREPEND CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0, ")
endif()
if(KIV_WITH_TERM)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libchafa0, libtermkey1, libtinfo6, libglib2.0-0")
endif()
include(CPack)

if(KIV_WITH_TESTS)
  add_test(NAME debian_package
    COMMAND ${CMAKE_SOURCE_DIR}/packaging/package_test.sh ${CMAKE_BINARY_DIR} $<BOOL:${KIV_WITH_SDL}>
      $<BOOL:${KIV_WITH_TERM}>)
  set_tests_properties(debian_package PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE SKIP_RETURN_CODE 77)
endif()
