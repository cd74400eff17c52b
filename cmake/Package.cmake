# The Debian package: `cpack --config <build>/CPackConfig.cmake -B <folder>` (tools/make-deb)
# makes tetherfight_<version>_<arch>.deb from the install rules' "debian"
# component, with the manual page, the copyright file and the changelog
# Debian asks for. Its dependencies come from dpkg-shlibdeps.
set(TF_DEB_DIR ${CMAKE_BINARY_DIR}/debian)
set(TF_DEB_SOURCE ${CMAKE_SOURCE_DIR}/dist/debian)

# The copyright file: the game's own licence, then the font's, from the
# "Files: *" paragraph of assets/fonts/LICENSE.
file(READ ${TF_DEB_SOURCE}/copyright.head head)
file(READ ${CMAKE_SOURCE_DIR}/assets/fonts/LICENSE fonts)
string(REGEX MATCH "\nFiles: \\*\n.*" fonts "${fonts}")
string(REGEX REPLACE "\n\nFiles: debian/.*" "\n" fonts "${fonts}")
string(REPLACE "\nFiles: *\n" "\nFiles: assets/fonts/*\n" fonts "${fonts}")
file(WRITE ${TF_DEB_DIR}/copyright "${head}${fonts}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${TF_DEB_SOURCE}/copyright.head ${CMAKE_SOURCE_DIR}/assets/fonts/LICENSE)

find_program(HELP2MAN help2man)
find_program(GZIP gzip)
if(HELP2MAN AND GZIP)
  # gzip -n: no name or time stamp, so the same page packs to the same bytes.
  add_custom_command(OUTPUT ${TF_DEB_DIR}/tetherfight.6.gz ${TF_DEB_DIR}/changelog.gz
    COMMAND ${HELP2MAN} --no-info --section 6 --name "stick figures swing tethered weapons just by moving"
      --include ${TF_DEB_SOURCE}/tetherfight.h2m --output ${TF_DEB_DIR}/tetherfight.6
      $<TARGET_FILE:tetherfight>
    COMMAND ${GZIP} -9nf ${TF_DEB_DIR}/tetherfight.6
    COMMAND ${GZIP} -9nc ${TF_DEB_SOURCE}/changelog > ${TF_DEB_DIR}/changelog.gz
    DEPENDS tetherfight ${TF_DEB_SOURCE}/tetherfight.h2m ${TF_DEB_SOURCE}/changelog
    COMMENT "Writing the manual page tetherfight.6 with help2man")
  add_custom_target(debian_docs ALL DEPENDS ${TF_DEB_DIR}/tetherfight.6.gz ${TF_DEB_DIR}/changelog.gz)
  install(FILES ${TF_DEB_DIR}/tetherfight.6.gz DESTINATION share/man/man6
    COMPONENT debian EXCLUDE_FROM_ALL)
  install(FILES ${TF_DEB_DIR}/copyright ${TF_DEB_DIR}/changelog.gz
    DESTINATION share/doc/tetherfight COMPONENT debian EXCLUDE_FROM_ALL)
else()
  install(CODE "message(FATAL_ERROR \"the Debian package needs help2man and gzip (tools/install-deps test)\")"
    COMPONENT debian EXCLUDE_FROM_ALL)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tetherfight)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tetherfight developers")
set(CPACK_PACKAGE_CONTACT "The Tetherfight developers <developers@tetherfight.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL debian)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME tetherfight)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tetherfight.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The summary line, then the long description (CPack indents its lines).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "physics fighting game with tethered weapons
Stick-figure fighters are jointed physical bodies; each swings a weapon on
a tether just by moving. Bots fight the player in story levels, survival
runs and arenas; what fights pay goes to weapons, upgrades, crafting, skins
and rewards.")
include(CPack)
