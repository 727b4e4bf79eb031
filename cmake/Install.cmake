# The installed layout: the binary in bin/, the window front end it starts in libexec/kunai/ and the
# content in share/kunai/, which both find from their own folders, so that an installed tree still
# works after it is moved; beside them the desktop entry, the icons and the documents where desktops
# and package tools look for them. In a build tree the window front end sits beside the binary.
set(KUNAI_INSTALL_ASSET_DIR share/kunai)
set(KUNAI_INSTALL_WINDOW_DIR libexec/kunai)
file(RELATIVE_PATH _kunai_assets_from_binary /bin /${KUNAI_INSTALL_ASSET_DIR})
file(RELATIVE_PATH _kunai_assets_from_window /${KUNAI_INSTALL_WINDOW_DIR} /${KUNAI_INSTALL_ASSET_DIR})
file(RELATIVE_PATH _kunai_window_from_binary /bin /${KUNAI_INSTALL_WINDOW_DIR}/kunai-window)
target_compile_definitions(kunai_app PUBLIC KUNAI_INSTALLED_ASSET_DIR="${_kunai_assets_from_binary}"
                                            KUNAI_INSTALLED_WINDOW_ASSET_DIR="${_kunai_assets_from_window}"
                                            KUNAI_INSTALLED_WINDOW_PROGRAM="${_kunai_window_from_binary}"
                                            KUNAI_WINDOW_PROGRAM="kunai-window")

# The icon at the sizes icon themes list, drawn at build time from the shipped models.
set(KUNAI_ICON_SIZES 16 32 48 64 128 256)
set(KUNAI_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
set(_kunai_icons)
foreach(_kunai_size IN LISTS KUNAI_ICON_SIZES)
  list(APPEND _kunai_icons ${KUNAI_ICON_DIR}/${_kunai_size}x${_kunai_size}/apps/kunai.png)
endforeach()
add_custom_command(
  OUTPUT ${_kunai_icons}
  COMMAND kunai_icongen ${CMAKE_SOURCE_DIR}/assets ${KUNAI_ICON_DIR} ${KUNAI_ICON_SIZES}
  DEPENDS kunai_icongen ${CMAKE_SOURCE_DIR}/assets/Prefab/Ninja/Ninja_01.json
          ${CMAKE_SOURCE_DIR}/assets/Prefab/Stage/Stage_1.json
  COMMENT "Drawing the desktop icon")
add_custom_target(kunai_icons ALL DEPENDS ${_kunai_icons})

install(TARGETS kunai RUNTIME DESTINATION bin)
install(TARGETS kunai_window RUNTIME DESTINATION ${KUNAI_INSTALL_WINDOW_DIR})
install(DIRECTORY assets/ DESTINATION ${KUNAI_INSTALL_ASSET_DIR})
install(FILES packaging/kunai.desktop DESTINATION share/applications)
install(DIRECTORY ${KUNAI_ICON_DIR} DESTINATION share/icons)
install(FILES README.md DESTINATION share/doc/kunai)
