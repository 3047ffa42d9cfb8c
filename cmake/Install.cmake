# `cmake --install build/release --prefix DIR` lays the game out as a desktop expects. The program finds its content
# as ../share/games/velmora from its own folder, so these places are fixed rather than taken from GNUInstallDirs.
install(TARGETS velmora RUNTIME DESTINATION bin)
install(DIRECTORY "${PROJECT_BINARY_DIR}/assets/" DESTINATION share/games/velmora
    PATTERN ".*" EXCLUDE
    PATTERN "icons" EXCLUDE)

foreach(size 32 48 64 128 256)
    install(FILES "${PROJECT_BINARY_DIR}/assets/icons/velmora-${size}.png"
        DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME velmora.png)
endforeach()
install(FILES "${PROJECT_BINARY_DIR}/assets/icons/velmora.svg" DESTINATION share/icons/hicolor/scalable/apps)

# The launcher names the program by its full path, which is known only once the prefix is.
install(CODE "set(VELMORA_DESKTOP_TEMPLATE \"${CMAKE_CURRENT_LIST_DIR}/velmora.desktop.in\")
    set(VELMORA_DESKTOP_FILE \"${PROJECT_BINARY_DIR}/velmora.desktop\")")
install(CODE [[
    set(exec "${CMAKE_INSTALL_PREFIX}/bin/velmora")
    configure_file("${VELMORA_DESKTOP_TEMPLATE}" "${VELMORA_DESKTOP_FILE}" @ONLY)
    file(INSTALL "${VELMORA_DESKTOP_FILE}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
]])

# The fonts go out with the game, and the music was played on the sound bank: their terms go with them.
foreach(package fonts-mplus fonts-dejavu-core timgm6mb-soundfont)
    if(EXISTS "/usr/share/doc/${package}/copyright")
        install(FILES "/usr/share/doc/${package}/copyright" DESTINATION share/doc/velmora RENAME ${package}.copyright)
    endif()
endforeach()
