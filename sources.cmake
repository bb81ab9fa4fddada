# The sources of the platform and of the program, one list for the native build (CMakeLists.txt)
# and the web build (web/wasm/CMakeLists.txt). kiv_sources(ROOT) sets KIV_PLATFORM_SOURCES and
# KIV_PROGRAM_SOURCES to their paths under ROOT, the repository's folder.

# The platform without a front end, named file by file.
set(KIV_PLATFORM_FILES
  platform/pal.cpp
  platform/trace.cpp
  platform/memory.cpp
  platform/raster.cpp
  platform/fonts.cpp
  platform/screen_text.cpp
  platform/screen_text_read.cpp
  platform/font_data.cpp
  platform/windows.cpp
  platform/keys.cpp
  platform/menu.cpp
  platform/pick_list.cpp
  platform/dialog.cpp
  platform/config.cpp
  platform/config_save.cpp
)

# The program's rooms, from the shared state to the shell: every source in them but the tests.
set(KIV_PROGRAM_DIRS state elements screen windows tools app)

function(kiv_sources root)
  list(TRANSFORM KIV_PLATFORM_FILES PREPEND ${root}/ OUTPUT_VARIABLE platform)
  list(TRANSFORM KIV_PROGRAM_DIRS PREPEND ${root}/ OUTPUT_VARIABLE globs)
  list(TRANSFORM globs APPEND /*.cpp)
  file(GLOB program CONFIGURE_DEPENDS ${globs})
  list(FILTER program EXCLUDE REGEX "_test\\.cpp$")
  set(KIV_PLATFORM_SOURCES ${platform} PARENT_SCOPE)
  set(KIV_PROGRAM_SOURCES ${program} PARENT_SCOPE)
endfunction()
