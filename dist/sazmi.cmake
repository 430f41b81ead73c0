# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DULAZ=file -DIZLAZ=file.gz -P sazmi.cmake: gzip -9n, the best compression with no name
# and no time in the header, so that the same input always gives the same bytes.
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND ${GZIP} -9 -n -c ${ULAZ} OUTPUT_FILE ${IZLAZ} RESULT_VARIABLE kod)
if(NOT kod EQUAL 0)
    file(REMOVE ${IZLAZ})
    message(FATAL_ERROR "gzip ${ULAZ}: ${kod}")
endif()
