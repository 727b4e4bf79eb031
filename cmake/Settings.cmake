# Build settings that must not live in the source: the save cipher key.
set(KUNAI_SAVE_KEY "kunai-local-build-save-key-00000" CACHE STRING "32-character ASCII key of the save cipher")
string(LENGTH "${KUNAI_SAVE_KEY}" _kunai_key_length)
if(NOT _kunai_key_length EQUAL 32 OR NOT KUNAI_SAVE_KEY MATCHES "^[ -~]+$")
  message(FATAL_ERROR "KUNAI_SAVE_KEY must be exactly 32 printable ASCII characters")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${CMAKE_BINARY_DIR}/generated/build_settings.h @ONLY)
