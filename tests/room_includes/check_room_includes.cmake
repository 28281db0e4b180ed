# The include rule: a file of a room includes headers of its own room and of the rooms its target
# links, and no other room's. Run as
#   cmake -DROOM_TABLE=room_links.cmake -DSOURCE_DIR=repository -P check_room_includes.cmake
# ROOM_TABLE names every room, the rooms with a target (QZ_RULED_ROOMS) and what each links
# (QZ_ROOM_LINKS_room); every .h and .cpp file under a ruled room's folder is read. A room may hold
# another in a folder of its own (platform/testing, what the tests drive the windows with): that
# folder's files are the inner room's, and an include of it is an include of the inner room, which
# the outer room does not link. Each stray include is named with its file and line, and the run fails
# when there is any.
cmake_minimum_required(VERSION 3.25)

foreach(variable ROOM_TABLE SOURCE_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "check_room_includes: ${variable} is not given")
  endif()
endforeach()
get_filename_component(SOURCE_DIR ${SOURCE_DIR} ABSOLUTE)
include(${ROOM_TABLE})

# The room an include's folder belongs to: the innermost room holding it, "" for none.
function(room_of_folder folder out)
  set(candidate ${folder})
  while(NOT candidate IN_LIST QZ_ROOM_NAMES AND candidate MATCHES "/")
    string(REGEX REPLACE "/[^/]*$" "" candidate ${candidate})
  endwhile()
  if(candidate IN_LIST QZ_ROOM_NAMES)
    set(${out} ${candidate} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

set(strays)
foreach(room IN LISTS QZ_RULED_ROOMS)
  set(allowed ${room} ${QZ_ROOM_LINKS_${room}})
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${room}/*.h ${SOURCE_DIR}/${room}/*.cpp)
  foreach(file IN LISTS files)
    # A file of an inner room is that room's, read with its own links.
    get_filename_component(folder ${file} DIRECTORY)
    room_of_folder(${folder} owner)
    if(NOT owner STREQUAL room)
      continue()
    endif()
    # One list item a line: the characters that mean something to a CMake list go first.
    file(READ ${SOURCE_DIR}/${file} text)
    string(REGEX REPLACE "[][;\\]" "_" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([A-Za-z0-9_/]+)/[^/\"]*\"")
        continue()
      endif()
      room_of_folder(${CMAKE_MATCH_1} included)
      if(included AND NOT included IN_LIST allowed)
        list(APPEND strays "${file}:${number}: includes \"${included}/...\", but ${room}/ does not link ${included}/")
      endif()
    endforeach()
  endforeach()
endforeach()

if(strays)
  list(LENGTH strays count)
  list(JOIN strays "\n" report)
  # Unformatted, one stray a line, so that an editor can jump to each.
  message(NOTICE "${report}\n${count} include(s) of a room not linked")
  message(FATAL_ERROR "the include rule is broken")
endif()
