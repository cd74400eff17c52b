# Installs the build into a fresh temporary prefix and plays the installed
# game headless from there: it must find its assets beside itself.
# cmake -DBUILD=<build dir> -DPREFIX=<empty folder> -P install_test.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
  OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(file bin/tetherfight share/tetherfight/scenes/scenes.json share/tetherfight/settings.json
    share/tetherfight/fonts/DejaVuSans.ttf share/tetherfight/po/ru.po share/applications/org.tetherfight.tetherfight.desktop
    share/icons/hicolor/256x256/apps/tetherfight.png share/metainfo/org.tetherfight.tetherfight.metainfo.xml)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
execute_process(COMMAND "${PREFIX}/bin/tetherfight" --headless --scene TrainingRoom --seconds 1
    --screenshot "${PREFIX}/shot.png"
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT EXISTS "${PREFIX}/shot.png")
  message(FATAL_ERROR "the installed game did not play (${status}): ${errors}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
