# Installs the build into a scratch prefix and checks that the program and its resources land where the
# program looks for them (<prefix>/bin/dovix finds <prefix>/share/dovix): run as
# `cmake -DBUILD_DIR=<build> -DPREFIX=<scratch> -P CheckInstall.cmake`.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(expected bin/dovix share/dovix/Dovix2logo.png)
  if(NOT EXISTS ${PREFIX}/${expected})
    message(FATAL_ERROR "not installed: ${expected}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "Installed program and resources in place")
