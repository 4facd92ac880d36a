# What `cmake --install` puts where, and the .deb that CPack makes of it:
#   bin/tendra                                   the one command (no window toolkit)
#   lib/tendra/tendra-window.so                  the window, loaded by tendra when a window opens
#   share/applications/<id>.desktop              the desktop entry
#   share/icons/hicolor/<size>/apps/<id>.png     the icon, rendered from the window's drawing
#   share/metainfo/<id>.metainfo.xml             AppStream metadata
# The window module's folder is fixed relative to bin/ (TENDRA_WINDOW_MODULE_DIR, app/): tendra
# finds it through ../lib/tendra, wherever the tree is installed.
include(GNUInstallDirs)

install(TARGETS tendra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TENDRA_BUILD_APP)
  install(TARGETS tendra-window LIBRARY DESTINATION ${TENDRA_WINDOW_MODULE_DIR})
  install(FILES packaging/${TENDRA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(DIRECTORY ${TENDRA_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  configure_file(packaging/${TENDRA_APP_ID}.metainfo.xml ${PROJECT_BINARY_DIR}/${TENDRA_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${TENDRA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tendra)
set(CPACK_PACKAGE_VENDOR "Velmora Vovuroraru")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lays out the prestressing strands of a precast concrete beam")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tendra)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Velmora Vovuroraru")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The dependencies (Qt, the C++ library) are read off the binaries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
