# vyr_add_library(<name> <sources...>)
#   A static library of the project. Its users include its headers by their path from the
#   project root ("device/limiterdevice.h"), so every library exports the root and nothing
#   else; link it with target_link_libraries as usual.
function(vyr_add_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# vyr_add_program_resources(<target> ICON <svg> CATALOGUES <folder> TEXT_SOURCES <files...>)
#   A program's icons and catalogues, embedded in <target>: the SVG rendered at build time
#   as :/appicon-<size>.png, and resources/translations/<folder>/app_<code>.ts compiled to
#   :/ts/app_<code>.qm. lupdate (target update_translations) scans TEXT_SOURCES. The rendered
#   icons stay in the target's properties VYR_ICON_DIR and VYR_ICON_SVG for the installation.
set(VYR_ICON_SIZES 64 128 256 512)
set(VYR_LANGUAGES en ru de zh_TW it fr es ro pl ja cs)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(vyr_add_program_resources target)
  cmake_parse_arguments(P "" "ICON;CATALOGUES" "TEXT_SOURCES" ${ARGN})
  set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
  set(icon_files)
  foreach(size ${VYR_ICON_SIZES})
    set(png ${icon_dir}/appicon-${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${P_ICON}
      DEPENDS ${P_ICON} VERBATIM)
    list(APPEND icon_files ${png})
  endforeach()
  qt_add_resources(${target} "${target}_icons" PREFIX "/" BASE ${icon_dir} FILES ${icon_files})
  set_target_properties(${target} PROPERTIES VYR_ICON_DIR ${icon_dir} VYR_ICON_SVG ${P_ICON})

  set(ts_files)
  foreach(code ${VYR_LANGUAGES})
    list(APPEND ts_files ${PROJECT_SOURCE_DIR}/resources/translations/${P_CATALOGUES}/app_${code}.ts)
  endforeach()
  qt_add_translations(${target}
    TS_FILES ${ts_files}
    RESOURCE_PREFIX "/ts"
    SOURCES ${P_TEXT_SOURCES}
    LUPDATE_OPTIONS -no-obsolete -locations none)
endfunction()
