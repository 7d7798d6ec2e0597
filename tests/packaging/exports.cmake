# Fails unless LIBRARY exports the functions that HEADER declares, and nothing else.

file(READ ${HEADER} header)
string(REGEX MATCHALL "_CALL [A-Za-z0-9_]+\\(" declared "${header}")
list(TRANSFORM declared REPLACE "_CALL |\\(" "")
list(SORT declared)

execute_process(COMMAND ${NM} --dynamic --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^ \n]+\n" exported "${symbols}")
list(TRANSFORM exported STRIP)
list(SORT exported)

if(NOT declared OR NOT declared STREQUAL exported)
    message(FATAL_ERROR "Declared: ${declared}\nExported: ${exported}")
endif()
