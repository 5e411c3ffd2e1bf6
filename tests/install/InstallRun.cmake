# Installs the build into a fresh prefix and runs the installed game headless from a folder
# outside the checkout, with nothing pointing at the source tree: it must find its content in
# the prefix. Run by ctest: cmake -DBUILD_DIR=... -DWORK_DIR=... -DSOURCE_DIR=... -DAPP_ID=... -P InstallRun.cmake
foreach(variable BUILD_DIR WORK_DIR SOURCE_DIR APP_ID)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "InstallRun.cmake needs -D${variable}=")
  endif()
endforeach()

set(prefix ${WORK_DIR}/prefix)
set(elsewhere ${WORK_DIR}/elsewhere)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${elsewhere})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE installed OUTPUT_VARIABLE install_log ERROR_VARIABLE install_log)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${install_log}")
endif()

foreach(file bin/varnel share/varnel/achievements.json share/varnel/levels.json share/varnel/combat/combat.json
    share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml share/man/man6/varnel.6
    share/icons/hicolor/48x48/apps/${APP_ID}.png share/icons/hicolor/256x256/apps/${APP_ID}.png)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(GLOB_RECURSE sources RELATIVE ${prefix} ${prefix}/*.cpp ${prefix}/*.h ${prefix}/CMakeLists.txt)
if(sources)
  message(FATAL_ERROR "sources were installed: ${sources}")
endif()
# An optimised build carries no debug information, so any path of the checkout in it would be
# compiled in (a debug build names its sources for the debugger, which is expected).
if(CHECK_NO_SOURCE_PATHS)
  file(STRINGS ${prefix}/bin/varnel paths REGEX "${SOURCE_DIR}")
  if(paths)
    message(FATAL_ERROR "the binary holds paths of the checkout: ${paths}")
  endif()
endif()
# One id for the desktop entry, its icon and window class, and the AppStream component, so the
# launcher and the software centre match the window, the icon and the entry to each other.
file(READ ${prefix}/share/applications/${APP_ID}.desktop desktop)
foreach(line "StartupWMClass=${APP_ID}" "Icon=${APP_ID}" "Exec=varnel")
  string(FIND "${desktop}" "\n${line}\n" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the desktop entry has no line ${line}:\n${desktop}")
  endif()
endforeach()
file(READ ${prefix}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
foreach(element "<id>${APP_ID}</id>" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
  string(FIND "${metainfo}" "${element}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the AppStream metadata has no ${element}")
  endif()
endforeach()
file(GLOB stale ${prefix}/share/applications/varnel.desktop ${prefix}/share/metainfo/varnel.metainfo.xml)
if(stale)
  message(FATAL_ERROR "installed under the old name as well: ${stale}")
endif()

# A clean environment: no content variable, private data and config folders, no display.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=VARNEL_CONTENT_DIR --unset=DISPLAY --unset=WAYLAND_DISPLAY
    HOME=${elsewhere} XDG_DATA_HOME=${elsewhere}/data XDG_CONFIG_HOME=${elsewhere}/config
    ${prefix}/bin/varnel --headless --frames 60 --verbose
  WORKING_DIRECTORY ${elsewhere}
  RESULT_VARIABLE ran OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${ran}):\n${out}\n${err}")
endif()
# The log line names the content folder the game chose; it must be the prefix's.
if(NOT "${out}${err}" MATCHES "Content from ([^ \n]+) \\(installed\\)")
  message(FATAL_ERROR "the installed game did not take its content from the prefix:\n${out}\n${err}")
endif()
file(REAL_PATH ${CMAKE_MATCH_1} chosen)
file(REAL_PATH ${prefix}/share/varnel expected)
if(NOT chosen STREQUAL expected)
  message(FATAL_ERROR "content from ${chosen}, not ${expected}")
endif()
if("${out}${err}" MATCHES "${SOURCE_DIR}/content")
  message(FATAL_ERROR "the installed game read the source tree's content:\n${out}\n${err}")
endif()

execute_process(COMMAND ${prefix}/bin/varnel --version OUTPUT_VARIABLE version RESULT_VARIABLE ran)
if(NOT ran EQUAL 0 OR NOT version MATCHES "^varnel [0-9]+\\.[0-9]+")
  message(FATAL_ERROR "--version printed '${version}' (${ran})")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
