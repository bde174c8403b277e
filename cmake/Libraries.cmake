# Every library comes from the system's packages; tools/packages.sh lists them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(SIGC REQUIRED IMPORTED_TARGET sigc++-3.0)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(DECODERS REQUIRED IMPORTED_TARGET libmpg123 libpng libjpeg zlib)
# Only its headers: src/host/video/Ffmpeg.cpp loads the libraries when the first video plays.
pkg_check_modules(FFMPEG REQUIRED libavformat libavcodec libavutil)

# The .cpp files under a folder of the calling directory, the program's main.cpp aside.
function(sources_under folder result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
