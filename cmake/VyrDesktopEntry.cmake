# Install-time part of vyr_install_program (cmake/VyrInstall.cmake): writes a desktop entry
# whose Exec starts the installed program by its full path, then installs it. Runs inside
# cmake_install.cmake, where CMAKE_INSTALL_PREFIX is the prefix given to `cmake --install`.
foreach(vyr_dir vyr_bindir vyr_datadir)
  if(NOT IS_ABSOLUTE "${${vyr_dir}}")
    set(${vyr_dir} "${CMAKE_INSTALL_PREFIX}/${${vyr_dir}}")
  endif()
endforeach()

# The Exec field's quoting: the path in double quotes, with ", `, $ and \ escaped by a
# backslash that is itself escaped in the file, and % doubled.
set(vyr_path "${vyr_bindir}/${vyr_entry_program}")
string(REPLACE "\\" "\\\\\\\\" vyr_path "${vyr_path}")
foreach(vyr_char "\"" "`" "$")
  string(REPLACE "${vyr_char}" "\\\\${vyr_char}" vyr_path "${vyr_path}")
endforeach()
string(REPLACE "%" "%%" vyr_path "${vyr_path}")
set(VYR_EXEC "\"${vyr_path}\"")

# Staged beside its destination, not in the build tree, so installs into two prefixes at once
# cannot swap their entries.
set(vyr_entry_dir "${vyr_datadir}/applications")
set(vyr_entry_staged "$ENV{DESTDIR}${vyr_entry_dir}/.${vyr_entry_name}.staged")
configure_file("${vyr_entry_template}" "${vyr_entry_staged}" @ONLY)
file(INSTALL DESTINATION "${vyr_entry_dir}" TYPE FILE FILES "${vyr_entry_staged}" RENAME "${vyr_entry_name}")
file(REMOVE "${vyr_entry_staged}")
