# The pictures whose memory on the GPU matters, the big ones (half a million pixels or so, drawn
# large) and the sets a screen shows dozens of at once, are compressed into blocks while building,
# beside the shipped data in packaged/. The game draws from the blocks when the GPU reads them,
# and from the picture itself otherwise.
file(GLOB picture_sets RELATIVE ${PROJECT_SOURCE_DIR}/assets CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/assets/UI/Cosmetics/*.png ${PROJECT_SOURCE_DIR}/assets/UI/Pets/*.png)
list(TRANSFORM picture_sets REPLACE "[.]png$" "")
set(compressed_pictures ${picture_sets}
  UI/InterfaceSheet UI/Wheel UI/Logo
  Adverts/Interstitial1 Adverts/Interstitial2 Adverts/Interstitial3
  Adverts/Video1 Adverts/Video2 Adverts/Video3
  Services/Pictures/kitekingdom_full Services/Pictures/moonlitmoles_full
  Services/Pictures/puddlehop_full Services/Pictures/snailderby_full)

set(blocks_files)
foreach(picture IN LISTS compressed_pictures)
  set(source ${PROJECT_SOURCE_DIR}/assets/${picture}.png)
  set(blocks ${PROJECT_BINARY_DIR}/packaged/${picture}.blocks)
  add_custom_command(OUTPUT ${blocks}
    COMMAND scamperly-blocks ${source} ${blocks}
    DEPENDS scamperly-blocks ${source}
    COMMENT "Compressing ${picture}")
  list(APPEND blocks_files ${blocks})
endforeach()
add_custom_target(compressed-pictures ALL DEPENDS ${blocks_files})
# The game counts on them for its memory, so building the game builds them.
add_dependencies(scamperly compressed-pictures)
