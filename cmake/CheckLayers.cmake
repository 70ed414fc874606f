# Fails when a source file reaches past its layer: run as `cmake -DSOURCE_DIR=<repo> -P CheckLayers.cmake`.
cmake_minimum_required(VERSION 3.25)
# - Qt headers and the Qt-facing internals in src/ui/qt/ are included only by src/ui/*.cpp and src/ui/qt/;
#   the public headers of src/ui/ include neither.
# - Each folder includes only its own layer and those below: base -> model -> ui -> dialogs -> windows (datawindow,
#   graph) -> shell -> core. The dialogs, the menu bar and the main window's hooks stand below every window; the
#   data and graph windows include each other, and neither includes the main window's folder, which opens them.
# - Of the data window's files only the window's own include its class: a page reaches the window, or another page,
#   only through what the window gives it, so the window's files include and call one another in no loop.
# - Outside src/datawindow/ no file names a page of the data window or a page's member: the other windows ask the
#   window what they need of it.
# - No file of the program includes the test harness but the harness's own: it stands above the ui layer, which
#   meets it only as the interaction watcher it installs.
set(allowed_base base)
set(allowed_model base model)
set(allowed_ui base model ui dovix)
set(allowed_dialogs base model ui dialogs dovix)
set(allowed_datawindow ${allowed_dialogs} datawindow graph)
set(allowed_graph ${allowed_datawindow})
set(allowed_shell ${allowed_datawindow} shell)
set(allowed_core ${allowed_shell} core)
set(data_window_files DataWindow.h DataWindow.cpp DataWindowFace.cpp DataWindowFrame.cpp DocumentMenuItems.cpp
    FileOpen.cpp ScheduleFile.cpp)

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(faults "")
foreach(file IN LISTS files)
  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include")
  string(REGEX MATCH "^src/([a-z]+)/" _ ${file})
  set(folder ${CMAKE_MATCH_1})
  if(folder AND NOT DEFINED allowed_${folder})
    string(APPEND faults "  ${file}: src/${folder}/ has no place in the layers (give it an allowed_${folder} list)\n")
  endif()
  set(qt_allowed FALSE)
  if(file MATCHES "^src/ui/qt/" OR file MATCHES "^src/ui/[^/]*\\.cpp$")
    set(qt_allowed TRUE)
  endif()
  if(NOT folder STREQUAL "datawindow")
    file(STRINGS ${SOURCE_DIR}/${file} page_uses REGEX
         "(->|\\.)(Schedule|Measured|Parameters|Clearance|GraphSettings)\\.|(SchedulePage|MeasuredPage|ParameterPage|ClearanceTabs|GraphSettingsPage)")
    foreach(line IN LISTS page_uses)
      string(STRIP "${line}" line)
      string(APPEND faults "  ${file}: ${line} (outside the data window, ask the window, not its pages)\n")
    endforeach()
  endif()
  foreach(line IN LISTS includes)
    if(line MATCHES "<Q[A-Za-z]*(/|>)" OR line MATCHES "\"ui/qt/")
      if(NOT qt_allowed)
        string(APPEND faults "  ${file}: ${line} (Qt stays inside src/ui/*.cpp and src/ui/qt/)\n")
      endif()
    endif()
    if(line MATCHES "\"datawindow/DataWindow\\.h\"" AND file MATCHES "^src/datawindow/([^/]*)$")
      if(NOT CMAKE_MATCH_1 IN_LIST data_window_files)
        string(APPEND faults "  ${file}: ${line} (a page of the data window is given what it needs by the window)\n")
      endif()
    endif()
    if(line MATCHES "\"ui/Harness\\.h\"" AND NOT file STREQUAL "src/ui/Harness.cpp")
      string(APPEND faults "  ${file}: ${line} (the harness stands above the program: only tests include it)\n")
    endif()
    if(folder AND line MATCHES "\"([a-z]+)/[^\"]*\"")
      set(target ${CMAKE_MATCH_1})
      if(DEFINED allowed_${folder} AND NOT target IN_LIST allowed_${folder})
        string(APPEND faults "  ${file}: ${line} (${folder} may include only: ${allowed_${folder}})\n")
      endif()
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes and names that break the layering:\n${faults}")
endif()
list(LENGTH files count)
message(STATUS "Layering holds in ${count} files")
