# The browser build's libraries, under the same target names as the desktop's packages: Bullet, SQLite
# and SDL2 compiled for WebAssembly into GRIDLIGHT_WEB_LIBS by scripts/web-libs.sh, and the header-only
# libraries through that folder's own include links (never the whole of /usr/include).
if(NOT GRIDLIGHT_WEB_LIBS OR NOT EXISTS "${GRIDLIGHT_WEB_LIBS}/lib/libSDL2.a")
    message(FATAL_ERROR "GRIDLIGHT_WEB_LIBS must name the folder that scripts/web-libs.sh built")
endif()

function(gridlight_web_library target)
    add_library(${target} INTERFACE IMPORTED)
    set(libraries)
    foreach(name IN LISTS ARGN)
        list(APPEND libraries "${GRIDLIGHT_WEB_LIBS}/lib/lib${name}.a")
    endforeach()
    target_link_libraries(${target} INTERFACE ${libraries})
endfunction()

gridlight_web_library(PkgConfig::BULLET BulletSoftBody BulletDynamics BulletCollision LinearMath)
target_include_directories(PkgConfig::BULLET SYSTEM INTERFACE "${GRIDLIGHT_WEB_LIBS}/include/bullet")
gridlight_web_library(PkgConfig::SQLITE3 sqlite3)
gridlight_web_library(PkgConfig::STB stb)
target_include_directories(PkgConfig::STB SYSTEM INTERFACE "${GRIDLIGHT_WEB_LIBS}/include/stb")
# WebGL 2 comes with the compiler's own GLES 3 headers: no loader.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
gridlight_web_library(SDL2::SDL2 SDL2)
target_include_directories(SDL2::SDL2 SYSTEM INTERFACE "${GRIDLIGHT_WEB_LIBS}/include/SDL2")

add_library(gridlight_web_headers INTERFACE IMPORTED)
target_include_directories(gridlight_web_headers SYSTEM INTERFACE "${GRIDLIGHT_WEB_LIBS}/include")
foreach(target fmt::fmt nlohmann_json::nlohmann_json glm::glm)
    add_library(${target} INTERFACE IMPORTED)
    target_link_libraries(${target} INTERFACE gridlight_web_headers)
endforeach()
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)

# libc++ 13 lacks <coroutine> and std::from_chars for real numbers: platform/web/compat supplies both,
# ahead of the library's own headers.
add_compile_options(-isystem "${PROJECT_SOURCE_DIR}/platform/web/compat" -fexceptions
                    -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
