# Writes the manual page of a program from its --help text, compressed as
# the system's pages are, so that the page never falls behind the options.
#   cmake -DPROGRAM=path -DNAME=name -DVERSION=x.y -DOUT=name.1.gz -P WriteManPage.cmake
execute_process(COMMAND "${PROGRAM}" --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed: ${status}")
endif()
# roff: a backslash is written escaped, a line may not begin with a control
# character, and a hyphen in an option is a minus.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
string(REGEX MATCH "^Usage: ([^\n]*)\n([^\n]*)\n(.*)$" parts "${help}")
if(NOT parts)
  message(FATAL_ERROR "${PROGRAM} --help does not begin with a usage line and a description")
endif()
set(usage "${CMAKE_MATCH_1}")
set(description "${CMAKE_MATCH_2}")
string(STRIP "${CMAKE_MATCH_3}" rest)
string(TOUPPER "${NAME}" title)
get_filename_component(page "${OUT}" NAME_WLE)
file(WRITE "${OUT}.tmp/${page}" ".TH ${title} 1 \"\" \"Kerfwise ${VERSION}\" \"Kerfwise\"
.SH NAME
${NAME} \\- ${description}
.SH SYNOPSIS
.nf
${usage}
.fi
.SH OPTIONS
.nf
${rest}
.fi
.SH SEE ALSO
The Kerfwise user manual: Help, User Manual in the host.
")
execute_process(COMMAND gzip -9 -n -f "${OUT}.tmp/${page}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${OUT}.tmp/${page}")
endif()
file(RENAME "${OUT}.tmp/${page}.gz" "${OUT}")
file(REMOVE_RECURSE "${OUT}.tmp")
