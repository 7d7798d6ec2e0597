# What makes a shared library a DLL that any Windows host can load.

# The bytes that the arguments of `function` take on a 32-bit stack, from its declaration in the text `header`.
function(zuv_argument_bytes variable function header)
    string(REGEX MATCH "_CALL ${function}\\(([^)]*)\\)" declaration "${header}")
    string(REPLACE "," ";" arguments "${CMAKE_MATCH_1}")
    set(bytes 0)
    foreach(argument IN LISTS arguments)
        if(argument MATCHES "double [A-Za-z]")
            math(EXPR bytes "${bytes} + 8")
        elseif(NOT argument STREQUAL "void")
            math(EXPR bytes "${bytes} + 4")
        endif()
    endforeach()
    set(${variable} ${bytes} PARENT_SCOPE)
endfunction()

function(zuv_make_dll name export_list)
    set(header_file ${PROJECT_SOURCE_DIR}/include/${name}.h)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${export_list} ${header_file})
    file(READ ${header_file} header)
    string(REGEX REPLACE "/\\*[^*]*\\*/" "" header "${header}")
    file(STRINGS ${export_list} entries REGEX "^ +[A-Za-z]")

    set(exports "EXPORTS\n")
    foreach(entry IN LISTS entries)
        string(REGEX MATCH "[A-Za-z0-9_]+" function ${entry})
        set(symbol ${function})
        if(CMAKE_SIZEOF_VOID_P EQUAL 4)
            # The import library needs the compiler's name of a stdcall function, the DLL the plain one.
            zuv_argument_bytes(bytes ${function} "${header}")
            string(REPLACE ${function} ${function}@${bytes} entry "${entry}")
            string(APPEND entry " == ${function}")
            set(symbol _${function}@${bytes})
        endif()
        string(APPEND exports "${entry}\n")
        # Link-time optimisation does not read export lists, and would drop the function without a word.
        target_link_options(${name} PRIVATE LINKER:--require-defined=${symbol})
    endforeach()
    file(CONFIGURE OUTPUT ${name}.def CONTENT "@exports@" @ONLY)
    target_sources(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${name}.def)

    set_target_properties(${name} PROPERTIES PREFIX "" RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
    # The compiler's runtime goes inside, so that nothing has to lie beside the DLL.
    target_link_options(${name} PRIVATE -static $<$<CONFIG:Release>:-s>)
endfunction()
