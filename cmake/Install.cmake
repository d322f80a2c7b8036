# What `cmake --install` puts under the prefix, and the Debian package CPack makes of it.
if(NOT TARGET siji)
  return()
endif()

install(TARGETS siji RUNTIME DESTINATION ${SIJI_INSTALL_BINDIR})
# The icons stay among the assets too: the window takes its own from there.
install(DIRECTORY assets/ DESTINATION ${SIJI_INSTALL_DATADIR}/assets PATTERN README.md EXCLUDE)
install(DIRECTORY assets/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The menu entry runs `siji` through $PATH (Debian's has /usr/games): the prefix is only known at
# install time, after configuring.
install(FILES dist/siji.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Manual pages are kept compressed, as Debian's are; -n leaves the time out, so a build is repeatable.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dist/siji.6)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/dist)
execute_process(COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/dist/siji.6 OUTPUT_FILE ${CMAKE_BINARY_DIR}/dist/siji.6.gz
                COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${CMAKE_BINARY_DIR}/dist/siji.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# Debian keeps a package's licence as doc/<package>/copyright.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_PACKAGE_NAME siji)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Siji developers")
set(CPACK_PACKAGE_CONTACT "The Siji developers <siji@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait card game of the four seasons")
set(CPACK_PACKAGE_DESCRIPTION "Buy cards from the shop into a hand of at most six, play poker-style hands \
with Chinese names and reach a rising score target level after level.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the font is read at run time, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
set(CPACK_GENERATOR DEB)
include(CPack)
