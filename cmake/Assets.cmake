# The programs look for their data beside bin/: assets/ is the repository's folder, and
# packaged/ holds what comes from Debian packages and what the build makes from assets/.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

function(package_font resource file)
  find_file(font_${file} ${file} REQUIRED
    PATHS /usr/share/fonts
    PATH_SUFFIXES opentype/dosis truetype/quicksand truetype/open-sans)
  cmake_path(GET file EXTENSION extension)
  configure_file(${font_${file}} ${PROJECT_BINARY_DIR}/packaged/${resource}${extension} COPYONLY)
endfunction()

package_font(Fonts/Display Dosis-ExtraBold.otf)
package_font(Fonts/Body Quicksand-Bold.ttf)
package_font(Editor/Fonts/OpenSans-Regular OpenSans-Regular.ttf)
package_font(Editor/Fonts/OpenSans-ExtraBold OpenSans-ExtraBold.ttf)
