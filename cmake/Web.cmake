# The browser version: one page (index.html with its .js, .wasm and .data) from src/app/web, on the same
# game and front-end libraries as the window.
file(GLOB KUNAI_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/*.cpp)
add_executable(kunai_web ${KUNAI_WEB_SOURCES})
target_link_libraries(kunai_web PRIVATE kunai_sdl)
target_compile_definitions(kunai_web PRIVATE KUNAI_VERSION="${PROJECT_VERSION}")
set_target_properties(kunai_web PROPERTIES OUTPUT_NAME index SUFFIX .html RUNTIME_OUTPUT_DIRECTORY
                                                                          ${CMAKE_BINARY_DIR})

# nlohmann reports broken JSON as an exception, which the two readers of JSON files catch; everything
# else is built without exception support, which keeps the page small and fast.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/services/notification_store.cpp
                            ${CMAKE_SOURCE_DIR}/src/platform/engine/model_library.cpp
                            TARGET_DIRECTORY kunai_platform PROPERTIES COMPILE_OPTIONS -fexceptions)

set(_kunai_fonts /usr/share/fonts/truetype/nanum/NanumGothic.ttf /usr/share/fonts/truetype/nanum/NanumGothicBold.ttf)
set(_kunai_web_files ${CMAKE_SOURCE_DIR}/src/app/web/shell.html ${CMAKE_SOURCE_DIR}/src/app/web/page.js)
# The page plays silently (no SDL_mixer in its libraries), so the sounds stay out of its data file.
set(_kunai_preload "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
                   "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/assets/Sound")
foreach(_font ${_kunai_fonts})
  list(APPEND _kunai_preload "SHELL:--preload-file ${_font}@${_font}")
endforeach()
target_link_options(
  kunai_web PRIVATE -fexceptions --shell-file ${CMAKE_SOURCE_DIR}/src/app/web/shell.html --pre-js
  ${CMAKE_SOURCE_DIR}/src/app/web/page.js ${_kunai_preload} -lidbfs.js -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864 -sMINIFY_HTML=0 -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0
  "-sEXPORTED_RUNTIME_METHODS=['FS']")
set_property(TARGET kunai_web APPEND PROPERTY LINK_DEPENDS ${_kunai_web_files})
