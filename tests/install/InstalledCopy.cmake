# An installed copy runs on its own: installs the build into a new prefix, then starts the installed driver
# from an unrelated folder on an empty data folder, and checks that a new player lands on the first stage's
# board with no error line. The share folder must be found beside the installed program, not in the build.
# It works in a scratch folder under the temporary directory, removed at the end, passed or failed.
#   cmake -DBUILD=<build folder> -P InstalledCopy.cmake
if(NOT DEFINED BUILD)
    message(FATAL_ERROR "InstalledCopy.cmake needs -DBUILD=...")
endif()

set(temporary /tmp)
if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
    set(temporary $ENV{TMPDIR})
endif()
string(RANDOM LENGTH 8 suffix)
set(WORK ${temporary}/tessary-installed-copy-${suffix})
file(MAKE_DIRECTORY ${WORK}/elsewhere)

# Removes the scratch folder, then stops with `text`.
function(fail text)
    file(REMOVE_RECURSE ${WORK})
    message(FATAL_ERROR "${text}")
endfunction()
set(prefix ${WORK}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    fail("cmake --install failed (${result}):\n${output}")
endif()

# The data is copied, not linked back to the source tree as in the build folder.
foreach(folder assets master)
    set(path ${prefix}/share/tessary/${folder})
    if(NOT IS_DIRECTORY ${path} OR IS_SYMLINK ${path})
        fail("${path} is not a folder of its own")
    endif()
endforeach()
foreach(program tessary tessary-allocate tessary-driver)
    if(NOT EXISTS ${prefix}/bin/${program})
        fail("${program} is not installed in ${prefix}/bin")
    endif()
endforeach()

file(WRITE ${WORK}/commands "frames 240\nstate\nquit\n")
# Nothing may point the copy at the build's data.
unset(ENV{TESSARY_SHARE_DIR})
unset(ENV{TESSARY_DATA_DIR})
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
set(ENV{LIBGL_ALWAYS_SOFTWARE} 1)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(COMMAND ${prefix}/bin/tessary-driver --data-dir ${WORK}/data --size 640x1136
    WORKING_DIRECTORY ${WORK}/elsewhere INPUT_FILE ${WORK}/commands
    OUTPUT_VARIABLE answers ERROR_VARIABLE log RESULT_VARIABLE result TIMEOUT 300)
if(NOT result EQUAL 0)
    fail("the installed driver failed (${result}):\n${log}")
endif()

string(REGEX MATCH "{\"board\":[^\n]*" state "${answers}")
if(state STREQUAL "")
    fail("no state among the installed driver's answers:\n${answers}\n${log}")
endif()
string(JSON scenes GET "${state}" scenes)
string(JSON board_type TYPE "${state}" board)
string(JSON errors GET "${state}" errors)
# The stage's header label reads "LEVEL", a line break, and the stage's number.
string(FIND "${state}" "\"LEVEL\\n1\"" level)
if(NOT scenes STREQUAL "[ \"InGame\" ]" OR NOT board_type STREQUAL "OBJECT" OR level EQUAL -1 OR NOT errors EQUAL 0)
    fail("the installed copy did not reach the first stage's board cleanly:\n${state}\n${log}")
endif()
file(REMOVE_RECURSE ${WORK})
message(STATUS "the installed copy reached the first stage")
