# The include rule's own test: on the fixture it fails, naming the two stray includes by file and line
# (one up into a room not linked, one into a testing room inside a room that is linked), and passes
# the includes the fixture's rooms are allowed.
#   cmake -DRULE=check_room_includes.cmake -DFIXTURE=fixture -P catches_stray_include.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -DROOM_TABLE=${FIXTURE}/room_links.cmake -DSOURCE_DIR=${FIXTURE}
                        -P ${RULE}
                RESULT_VARIABLE status ERROR_VARIABLE report)
if(status EQUAL 0)
  message(FATAL_ERROR "the rule passed a file that includes a room it does not link")
endif()
if(NOT report MATCHES "lower/lower_stray.cpp:3: includes \"upper/...\", but lower/ does not link upper/")
  message(FATAL_ERROR "the rule did not name the stray include:\n${report}")
endif()
if(NOT report MATCHES "upper/upper_probe_user.cpp:4: includes \"lower/testing/...\", but upper/ does not link lower/testing/")
  message(FATAL_ERROR "the rule did not name the include of a testing room:\n${report}")
endif()
if(report MATCHES "upper_board.h|lower_probe.h|upper_probe_user.cpp:3" OR NOT report MATCHES "\n2 include\\(s\\) of a room not linked\n")
  message(FATAL_ERROR "the rule blamed an allowed include:\n${report}")
endif()
