# Compiles the files that match the given patterns into a target, behind findBuiltInFile.
# The assembler includes their bytes directly, which costs no compile time.
function(build_files_into target)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE paths CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
    list(LENGTH paths FILE_COUNT)

    foreach(path IN LISTS paths)
        string(MAKE_C_IDENTIFIER "builtIn_${path}" symbol)
        string(APPEND FILE_BYTES "INCLUDE_BYTES(${symbol}, \"${PROJECT_SOURCE_DIR}/${path}\")\n")
        string(APPEND FILE_TABLE "    {\"${path}\", ${symbol}, ${symbol}_end},\n")
        list(APPEND inputs ${PROJECT_SOURCE_DIR}/${path})
    endforeach()

    set(source ${CMAKE_CURRENT_BINARY_DIR}/BuiltInFiles.cpp)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/BuiltInFiles.cpp.in ${source} @ONLY)
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${inputs}")
    target_sources(${target} PRIVATE ${source})
endfunction()
