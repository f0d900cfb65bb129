# Writes the manual page velmora(1) from the program's own --help and
# --version, so that the page never says anything the program does not.
#   cmake -DPROGRAM=path/to/velmora -DSUMMARY=text -DOUTPUT=velmora.1 -P velmora_manpage.cmake
#
# --help is read as it is laid out: "Usage:", then one entry per way to call
# the program ("  velmora ..." with its continuation lines, then its text
# indented by six), a blank line, and notes that keep their layout.
foreach(var PROGRAM SUMMARY OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "velmora_manpage.cmake needs -D${var}=...")
  endif()
endforeach()

function(run_program option result)
  execute_process(COMMAND ${PROGRAM} ${option} OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${option} failed (${status})")
  endif()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# Text for roff: backslashes and dashes escaped, and a leading dot or quote
# kept from being read as a request.
function(roff text result)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

run_program(--help help)
run_program(--version version)
string(STRIP "${version}" version)

# Lines, with the semicolons of the text kept apart from CMake's lists.
string(REPLACE ";" "\\;" help "${help}")
string(REPLACE "\n" ";" lines "${help}")

set(synopsis "")
set(entries "")
set(notes "")
set(section usage)
set(call "")
foreach(line IN LISTS lines)
  if(section STREQUAL "usage")
    string(STRIP "${line}" stripped)
    roff("${stripped}" text)
    if(line STREQUAL "Usage:")
      continue()
    elseif(line STREQUAL "")
      set(section notes)
    elseif(line MATCHES "^  velmora( |$)")
      if(NOT call STREQUAL "")
        string(APPEND entries ".TP\n.B ${call}\n")
      endif()
      string(APPEND synopsis "${text}\n")
      set(call "${text}")
    elseif(line MATCHES "^      [^ ]" AND NOT call STREQUAL "")
      # The entry's text begins after its call's last line.
      string(APPEND entries ".TP\n.B ${call}\n${text}\n")
      set(call "")
    elseif(NOT call STREQUAL "")
      # A call that goes on over more than one line.
      string(APPEND synopsis "        ${text}\n")
      string(APPEND call " ${text}")
    else()
      string(APPEND entries "${text}\n")
    endif()
  else()
    roff("${line}" text)
    string(APPEND notes "${text}\n")
  endif()
endforeach()
if(NOT call STREQUAL "")
  string(APPEND entries ".TP\n.B ${call}\n")
endif()
string(STRIP "${notes}" notes)

roff("${version}" version_roff)
roff("${SUMMARY}" summary)
file(WRITE "${OUTPUT}" ".\\\" Made from the output of velmora --help by velmora_manpage.cmake.
.TH VELMORA 1 \"\" \"${version_roff}\" \"User Commands\"
.SH NAME
velmora \\- ${summary}
.SH SYNOPSIS
.nf
${synopsis}.fi
.SH DESCRIPTION
${entries}.PP
.nf
${notes}
.fi
")
