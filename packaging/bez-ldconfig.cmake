# Run by CPack after the packages are made. CPack gives a package with a library under /usr/lib
# maintainer scripts that call ldconfig; libtiskon1 leaves that to the trigger it declares, and
# the private libraries in /usr/lib/.../tabulon need no ldconfig at all. Scripts that do
# nothing else are taken out again.
foreach(balik IN LISTS CPACK_PACKAGE_FILES)
  set(strom "${CPACK_TOPLEVEL_DIRECTORY}/bez-ldconfig")
  file(REMOVE_RECURSE "${strom}")
  execute_process(COMMAND dpkg-deb -R "${balik}" "${strom}" COMMAND_ERROR_IS_FATAL ANY)
  set(zmeneno FALSE)
  foreach(skript postinst postrm)
    if(EXISTS "${strom}/DEBIAN/${skript}")
      file(READ "${strom}/DEBIAN/${skript}" obsah)
      string(REGEX REPLACE "#[^\n]*\n|set -e|if \\[ \"\\$1\" = \"[a-z]+\" \\]; then|ldconfig|fi|[ \t\n]" "" zbytek "${obsah}")
      if(zbytek STREQUAL "")
        file(REMOVE "${strom}/DEBIAN/${skript}")
        set(zmeneno TRUE)
      endif()
    endif()
  endforeach()
  if(zmeneno)
    execute_process(COMMAND dpkg-deb --root-owner-group -Zxz -b "${strom}" "${balik}" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(REMOVE_RECURSE "${strom}")
endforeach()
