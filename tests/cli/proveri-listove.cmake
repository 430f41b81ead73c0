# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM with --pdf PDF and ARGUMENTI (joined by '|'): exit status 0, and a PDF that opens
# with LISTOVA pages of A3 landscape (the drawing to scale) followed by A4 pages (upright or, for
# wide tables, lying) whose text holds the verdict, the header of the spans' table and the report;
# the sheets' own texts are text too.
string(REPLACE "|" ";" argumenti "${ARGUMENTI}")
file(REMOVE "${PDF}")
execute_process(COMMAND ${PROGRAM} --pdf "${PDF}" ${argumenti}
                OUTPUT_QUIET ERROR_VARIABLE greske RESULT_VARIABLE kod)
if(NOT kod EQUAL 0)
    message(FATAL_ERROR "izlazni kod ${kod}\n${greske}")
endif()
find_program(PDFINFO pdfinfo REQUIRED)
math(EXPR sledeca "${LISTOVA} + 1")
execute_process(COMMAND ${PDFINFO} -f 1 -l ${sledeca} "${PDF}" OUTPUT_VARIABLE info
                RESULT_VARIABLE kod)
if(NOT kod EQUAL 0)
    message(FATAL_ERROR "pdfinfo: ${kod}")
endif()
foreach(strana RANGE 1 ${LISTOVA})
    if(NOT info MATCHES "Page +${strana} size: +119[01][.0-9]* x 84[12][.0-9]* pts \\(A3\\)")
        message(FATAL_ERROR "strana ${strana} nije A3 polozeno:\n${info}")
    endif()
endforeach()
if(NOT info MATCHES "Page +${sledeca} size: +(59[45][.0-9]* x 84[12]|84[12][.0-9]* x 59[45])[.0-9]* pts \\(A4\\)")
    message(FATAL_ERROR "strana ${sledeca} nije A4 posle listova:\n${info}")
endif()
find_program(PDFTOTEXT pdftotext REQUIRED)
# Each sheet's texts are text a reader can search: "List k od n", and on the first the band's
# titles.
foreach(strana RANGE 1 ${LISTOVA})
    execute_process(COMMAND ${PDFTOTEXT} -f ${strana} -l ${strana} "${PDF}" - OUTPUT_VARIABLE list
                    RESULT_VARIABLE kod)
    set(delovi "List ${strana} od ${LISTOVA}")
    if(strana EQUAL 1)
        list(APPEND delovi "Stacionaza [m]" "Kota provodnika [m]")
    endif()
    foreach(deo IN LISTS delovi)
        string(FIND "${list}" "${deo}" mesto)
        if(NOT kod EQUAL 0 OR mesto EQUAL -1)
            message(FATAL_ERROR "na listu ${strana} nema teksta '${deo}':\n${list}")
        endif()
    endforeach()
endforeach()
execute_process(COMMAND ${PDFTOTEXT} -f ${sledeca} -layout "${PDF}" - OUTPUT_VARIABLE tekst
                RESULT_VARIABLE kod)
if(NOT kod EQUAL 0)
    message(FATAL_ERROR "pdftotext: ${kod}")
endif()
string(REGEX REPLACE "[ \t]+" " " tekst "${tekst}")
foreach(deo IN ITEMS "\nZADOVOLJAVA: najmanji razmak do terena "
                     "\nRaspon Stanje H [N] sigma [N/mm2] f [m] f idealnog [m] razlika [m]"
                     "\nStub Stanje V [N] L [N] T [N] tezinski raspon [m]"
                     "\nZatezno polje 1: ")
    string(FIND "${tekst}" "${deo}" mesto)
    if(mesto EQUAL -1)
        message(FATAL_ERROR "posle listova nema '${deo}':\n${tekst}")
    endif()
endforeach()
