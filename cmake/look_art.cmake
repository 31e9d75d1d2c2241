# The theme takes its colours from the art's palette, and the art's sizes and slice insets from
# the art itself: both are written into headers when the project is configured, so the code and
# the pictures cannot disagree.
set(HARROWMERE_GENERATED ${PROJECT_BINARY_DIR}/generated)
set(art_folder ${PROJECT_SOURCE_DIR}/assets/art)

# snake_case to lowerCamelCase, the style of the code that uses the names.
function(harrowmere_camel out name)
  set(result "${name}")
  while(result MATCHES "_([a-z0-9])")
    string(TOUPPER "${CMAKE_MATCH_1}" upper)
    string(REPLACE "_${CMAKE_MATCH_1}" "${upper}" result "${result}")
  endwhile()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

file(STRINGS ${art_folder}/palette.txt palette_lines)
set(palette "")
foreach(line IN LISTS palette_lines)
  if(line MATCHES "^([a-z_]+) #([0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f])$")
    set(hex ${CMAKE_MATCH_2})
    set(raw ${CMAKE_MATCH_1})
    harrowmere_camel(camel ${raw})
    string(APPEND palette "HM_PALETTE(${camel}, \"${raw}\", 0x${hex})\n")
  elseif(NOT line STREQUAL "")
    message(FATAL_ERROR "assets/art/palette.txt: not a colour line: ${line}")
  endif()
endforeach()

file(STRINGS ${art_folder}/slices.txt slice_lines)
foreach(line IN LISTS slice_lines)
  if(line MATCHES "^([a-z0-9_]+)\\.svg ([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+)$")
    set(slice_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}, ${CMAKE_MATCH_5}")
  elseif(NOT line STREQUAL "")
    message(FATAL_ERROR "assets/art/slices.txt: not a slice line: ${line}")
  endif()
endforeach()

file(GLOB svg_files CONFIGURE_DEPENDS ${art_folder}/*.svg)
list(SORT svg_files)
set(art "")
foreach(file IN LISTS svg_files)
  get_filename_component(name ${file} NAME_WE)
  file(READ ${file} head LIMIT 400)
  if(NOT head MATCHES "width=\"([0-9.]+)\" height=\"([0-9.]+)\"")
    message(FATAL_ERROR "${file}: the art has no width and height")
  endif()
  set(size "${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}")
  if(DEFINED slice_${name})
    set(slice "${slice_${name}}")
  else()
    set(slice "0, 0, 0, 0")
  endif()
  string(APPEND art "HM_ART(\"${name}\", ${size}, ${slice})\n")
endforeach()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${art_folder}/palette.txt ${art_folder}/slices.txt)
# HM_PALETTE(name, file name, 0xRRGGBB): one a colour of assets/art/palette.txt.
file(CONFIGURE OUTPUT ${HARROWMERE_GENERATED}/look/palette.inc CONTENT "${palette}" @ONLY)
# HM_ART(name, width, height, left, top, right, bottom): one a picture of assets/art, its size in
# art units and its unstretched edges for slicing (zero where it is never sliced).
file(CONFIGURE OUTPUT ${HARROWMERE_GENERATED}/look/art.inc CONTENT "${art}" @ONLY)
