# Generates the type registry from the headers, and weaves the patch hook in. See docs/scripting.md.
set(BRANNOCK_GENERATED ${CMAKE_BINARY_DIR}/generated)
set(BRANNOCK_WEAVE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/brannock-weave)

file(GLOB_RECURSE BRANNOCK_HEADERS CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/tests/support/*.h)
list(FILTER BRANNOCK_HEADERS EXCLUDE REGEX "/src/[^/]*\\.h$")
list(JOIN BRANNOCK_HEADERS "\n" header_lines)
file(CONFIGURE OUTPUT ${BRANNOCK_GENERATED}/Headers.txt CONTENT "${header_lines}\n")

# One unit for each folder of headers.
set(units)
foreach(header IN LISTS BRANNOCK_HEADERS)
    cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    cmake_path(REPLACE_FILENAME header Reflection.cpp)
    list(APPEND units ${BRANNOCK_GENERATED}/${header})
endforeach()
list(REMOVE_DUPLICATES units)

add_custom_command(OUTPUT ${units}
    COMMAND brannock-reflect ${PROJECT_SOURCE_DIR} ${BRANNOCK_GENERATED}/Headers.txt ${BRANNOCK_GENERATED}
    DEPENDS brannock-reflect ${BRANNOCK_GENERATED}/Headers.txt ${BRANNOCK_HEADERS}
    COMMENT "Reading the headers")
add_custom_target(brannock_generate DEPENDS ${units})

# Woven copies of headers shadow their originals for whatever links `brannock_woven`.
set(BRANNOCK_WOVEN ${CMAKE_BINARY_DIR}/woven)
add_custom_command(OUTPUT ${BRANNOCK_WOVEN}/Methods.txt
    COMMAND brannock-weave headers ${PROJECT_SOURCE_DIR} ${BRANNOCK_WOVEN} ${BRANNOCK_GENERATED}/Headers.txt
    DEPENDS brannock-weave ${BRANNOCK_GENERATED}/Headers.txt ${BRANNOCK_HEADERS}
    COMMENT "Weaving the headers")
add_custom_target(brannock_weave_headers DEPENDS ${BRANNOCK_WOVEN}/Methods.txt)
add_library(brannock_woven INTERFACE)
add_dependencies(brannock_woven brannock_weave_headers)
target_compile_options(brannock_woven INTERFACE -iquote${BRANNOCK_WOVEN}/src -iquote${BRANNOCK_WOVEN})
target_link_libraries(brannock_all INTERFACE brannock_woven)

# Compiles a woven copy of each of the target's sources that defines patchable methods.
function(brannock_weave_sources target)
    target_link_libraries(${target} PRIVATE brannock_woven)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
        "${BRANNOCK_WEAVE};source;${PROJECT_SOURCE_DIR};${BRANNOCK_WOVEN};${CMAKE_CXX_COMPILER_LAUNCHER}")
endfunction()

brannock_weave_sources(brannock_game)

# Makes an object library of the units whose path matches `pattern`.
function(brannock_reflection_library target pattern)
    list(FILTER units INCLUDE REGEX "/generated/${pattern}/")
    file(CONFIGURE OUTPUT ${BRANNOCK_GENERATED}/Empty.cpp CONTENT "")
    add_library(${target} OBJECT ${units} ${BRANNOCK_GENERATED}/Empty.cpp)
    add_dependencies(${target} brannock_generate)
    target_link_libraries(${target} PRIVATE brannock_woven)
    target_compile_options(${target} PRIVATE -fno-access-control -w -g0 $<$<CONFIG:Release>:-O1>)
    set_target_properties(${target} PROPERTIES
        CXX_COMPILER_LAUNCHER "${BRANNOCK_WEAVE};prune;${CMAKE_CXX_COMPILER_LAUNCHER}")
    brannock_use_pch(${target})
endfunction()

brannock_reflection_library(brannock_reflection src)
brannock_reflection_library(brannock_test_reflection tests)
