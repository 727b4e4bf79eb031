# Build settings that must not live in the source: the save cipher key and the ad account's key and units.
set(KUNAI_SAVE_KEY "kunai-local-build-save-key-00000" CACHE STRING "32-character ASCII key of the save cipher")
string(LENGTH "${KUNAI_SAVE_KEY}" _kunai_key_length)
if(NOT _kunai_key_length EQUAL 32 OR NOT KUNAI_SAVE_KEY MATCHES "^[ -~]+$")
  message(FATAL_ERROR "KUNAI_SAVE_KEY must be exactly 32 printable ASCII characters")
endif()

set(KUNAI_AD_SDK_KEY
    "kunai_local_build_ad_sdk_key_000000000000000000000000000000000000000000000000000000000"
    CACHE STRING "86-character key of the ad mediation account")
string(LENGTH "${KUNAI_AD_SDK_KEY}" _kunai_key_length)
if(NOT _kunai_key_length EQUAL 86 OR NOT KUNAI_AD_SDK_KEY MATCHES "^[A-Za-z0-9_-]+$")
  message(FATAL_ERROR "KUNAI_AD_SDK_KEY must be exactly 86 characters of letters, digits, '_' or '-'")
endif()
set(KUNAI_AD_BANNER_UNIT_ID "00000000000000b1" CACHE STRING "16 hexadecimal digits: the banner ad unit")
set(KUNAI_AD_REWARDED_UNIT_ID "00000000000000a1" CACHE STRING "16 hexadecimal digits: the rewarded-video ad unit")
foreach(_kunai_unit KUNAI_AD_BANNER_UNIT_ID KUNAI_AD_REWARDED_UNIT_ID)
  string(LENGTH "${${_kunai_unit}}" _kunai_unit_length)
  if(NOT _kunai_unit_length EQUAL 16 OR NOT ${_kunai_unit} MATCHES "^[0-9A-Fa-f]+$")
    message(FATAL_ERROR "${_kunai_unit} must be exactly 16 hexadecimal digits")
  endif()
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${CMAKE_BINARY_DIR}/generated/build_settings.h @ONLY)
