# add_layer(name [BELOW layer]) makes a library of src/<name>/.
#
# src/ itself is on no include path. Each layer exports a folder that holds only a link to its own sources, so a file
# can include its own layer and those below, and an include that points upwards does not compile.
function(add_layer name)
    cmake_parse_arguments(arg "" BELOW "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})

    set(exported ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${exported})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${exported}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${exported})
    target_link_libraries(${name} PUBLIC ${arg_BELOW})
    target_precompile_headers(${name} PRIVATE <engine/precompiled.h>)
endfunction()

# add_program(name source...) makes an executable that sees every layer.
function(add_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE app)
    target_precompile_headers(${name} PRIVATE <engine/precompiled.h>)
endfunction()
