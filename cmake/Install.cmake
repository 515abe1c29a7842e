# `cmake --install` lays the game out as a distribution's games are: the programs in games/, their data in
# share/games/vintral/, and a desktop entry with the game's icon.

set(VINTRAL_INSTALL_PROGRAMS games CACHE STRING "Where the programs go, below the prefix")
set(VINTRAL_INSTALL_DATA share/games/vintral CACHE STRING "Where the game's data goes, below the prefix")

# The game looks for its data from where its program is, so a moved prefix still works, and then under the prefix.
cmake_path(RELATIVE_PATH VINTRAL_INSTALL_DATA BASE_DIRECTORY ${VINTRAL_INSTALL_PROGRAMS} OUTPUT_VARIABLE data_from_programs)
cmake_path(ABSOLUTE_PATH VINTRAL_INSTALL_DATA BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE data_in_prefix)
set_source_files_properties(src/engine/host/Folders.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON COMPILE_DEFINITIONS
    "ENGINE_INSTALLED_ASSETS_FROM_PROGRAM=\"${data_from_programs}\";ENGINE_INSTALLED_ASSETS=\"${data_in_prefix}\"")

install(TARGETS vintral vintral-backend RUNTIME DESTINATION ${VINTRAL_INSTALL_PROGRAMS})
install(DIRECTORY assets/ DESTINATION ${VINTRAL_INSTALL_DATA})
install(FILES cmake/vintral.desktop DESTINATION share/applications)
install(FILES assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME vintral.svg)
