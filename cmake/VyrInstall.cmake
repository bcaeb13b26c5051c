# Installation as Linux desktops expect it: `cmake --install <build> --prefix ~/.local` needs no
# root. Each program gets bin/<program>, a desktop entry share/applications/<id>.desktop and its
# icon as share/icons/hicolor/<size>/apps/<id>.png (and .svg under scalable); the log format gets
# a shared-mime-info package. Afterwards the MIME and desktop databases of the prefix are
# brought up to date (left to the package manager when DESTDIR stages an install).
include(GNUInstallDirs)

# vyr_install_program(<program> ID <desktop id> ENTRY <entry template> ICONS <target>)
#   <target> is the one given to vyr_add_program_resources, which rendered the icons.
#   The entry's Exec names the program by its installed path, written at install time so that
#   the prefix given to `cmake --install` holds: GIO ignores an entry whose program is not
#   found, and ~/.local/bin is on PATH only from the next log-in on, if at all.
function(vyr_install_program program)
  cmake_parse_arguments(P "" "ID;ENTRY;ICONS" "" ${ARGN})
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  get_target_property(icon_dir ${P_ICONS} VYR_ICON_DIR)
  get_target_property(icon_svg ${P_ICONS} VYR_ICON_SVG)
  foreach(size ${VYR_ICON_SIZES})
    install(FILES ${icon_dir}/appicon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${P_ID}.png)
  endforeach()
  install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${P_ID}.svg)

  install(CODE "
    set(vyr_entry_template [[${P_ENTRY}]])
    set(vyr_entry_name [[${P_ID}.desktop]])
    set(vyr_entry_program [[${program}]])
    set(vyr_bindir [[${CMAKE_INSTALL_BINDIR}]])
    set(vyr_datadir [[${CMAKE_INSTALL_DATADIR}]])
    include([[${PROJECT_SOURCE_DIR}/cmake/VyrDesktopEntry.cmake]])")
endfunction()

# vyr_install_mime_type(<shared-mime-info package>)
function(vyr_install_mime_type xml)
  install(FILES ${xml} DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
endfunction()

# vyr_install_update_databases(): the last install step of the project.
function(vyr_install_update_databases)
  install(CODE "
    set(vyr_datadir [[${CMAKE_INSTALL_DATADIR}]])
    if(NOT IS_ABSOLUTE \"\${vyr_datadir}\")
      set(vyr_datadir \"\${CMAKE_INSTALL_PREFIX}/\${vyr_datadir}\")
    endif()
    if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
      foreach(vyr_step [[update-mime-database;mime]] [[update-desktop-database;applications]])
        list(GET vyr_step 0 vyr_tool)
        list(GET vyr_step 1 vyr_folder)
        execute_process(COMMAND \${vyr_tool} \"\${vyr_datadir}/\${vyr_folder}\"
                        RESULT_VARIABLE vyr_result)
        if(NOT vyr_result EQUAL 0)
          message(WARNING \"\${vyr_tool} \${vyr_datadir}/\${vyr_folder} failed (\${vyr_result}): \"
                          \"saved logs open with VyrScope only once it has run \"
                          \"(scripts/install-deps.sh installs it)\")
        endif()
      endforeach()
    endif()")
endfunction()
