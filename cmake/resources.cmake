# The built-in resources are gathered beside the programs: assets/ as it is, the font, and what
# the tools generate (each makes `resources` depend on its own target).
set(HARROWMERE_RESOURCES ${PROJECT_BINARY_DIR}/share/harrowmere)

function(harrowmere_stage source name)
  add_custom_command(OUTPUT ${HARROWMERE_RESOURCES}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${HARROWMERE_RESOURCES}/${name}
    DEPENDS ${source} COMMENT "Copying ${name}")
  set(staged ${staged} ${HARROWMERE_RESOURCES}/${name} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
foreach(name IN LISTS assets)
  harrowmere_stage(${PROJECT_SOURCE_DIR}/assets/${name} ${name})
endforeach()

# The sample step-ladder event's resources bundle: a plain ZIP of its folder, as an event ships,
# made with the same zip command a level maker uses.
find_program(ZIP_PROGRAM zip REQUIRED)
file(GLOB event_resources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/event/Resources/*)
add_custom_command(OUTPUT ${HARROWMERE_RESOURCES}/event/Resources.zip
  COMMAND ${CMAKE_COMMAND} -E make_directory ${HARROWMERE_RESOURCES}/event
  COMMAND ${CMAKE_COMMAND} -E rm -f ${HARROWMERE_RESOURCES}/event/Resources.zip
  COMMAND ${ZIP_PROGRAM} -q -X -j ${HARROWMERE_RESOURCES}/event/Resources.zip ${event_resources}
  DEPENDS ${event_resources} COMMENT "Packing the sample event's resources")
list(APPEND staged ${HARROWMERE_RESOURCES}/event/Resources.zip)

foreach(weight Medium Bold)
  find_file(QUICKSAND_${weight} Quicksand-${weight}.ttf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/quicksand quicksand TTF)
  harrowmere_stage(${QUICKSAND_${weight}} fonts/${weight}.ttf)
endforeach()

add_custom_target(resources ALL DEPENDS ${staged})
