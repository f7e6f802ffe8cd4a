# Installing the game and making its Debian package. Included from the top-level
# CMakeLists.txt. The layout below is the one the game looks for at run time:
# bin/count-along finds its assets in ../share/count-along.
set(COUNT_ALONG_ID org.countalong.CountAlong)
set(COUNT_ALONG_ICON_SIZES 48 64 128 256)
set(icons ${PROJECT_SOURCE_DIR}/assets/Icons)

install(TARGETS count-along RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/count-along)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${COUNT_ALONG_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${COUNT_ALONG_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${icons}/count-along.svg
  DESTINATION share/icons/hicolor/scalable/apps RENAME ${COUNT_ALONG_ID}.svg)
foreach(size ${COUNT_ALONG_ICON_SIZES})
  install(FILES ${icons}/count-along-${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${COUNT_ALONG_ID}.png)
endforeach()

# The package's version is the project's; the metainfo's <release> names it too,
# so a new version changes both.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME count-along)
set(CPACK_PACKAGE_VENDOR "Count Along developers")
set(CPACK_PACKAGE_CONTACT "Count Along developers <count-along@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "counting game for young children")
set(CPACK_PACKAGE_DESCRIPTION "Children of two to six count from 1 to 20 in twenty small \
scenes: apples to tap, rockets to build, cars to park, bubbles to pop. Every action raises \
a counter that shows the new number and speaks it aloud in the chosen language.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries' packages come from dpkg-shlibdeps; the fonts the game
# draws its text with are files, not libraries, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, fonts-noto-core, fonts-noto-cjk, fonts-dejavu-core")
include(CPack)
