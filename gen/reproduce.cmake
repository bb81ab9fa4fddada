# Runs both generators into the build tree and compares their output byte for byte with the
# committed files. Prints "SKIPPED:" (which the test counts as skipped) when a font file is missing.
foreach(source IN LISTS FONT_SOURCES FACE_SOURCES)
  if(NOT EXISTS "${source}")
    message("SKIPPED: font file ${source} is not installed")
    return()
  endif()
endforeach()

file(MAKE_DIRECTORY "${OUTPUT_DIR}")
set(fonts "${OUTPUT_DIR}/font_data.cpp")
set(picture "${OUTPUT_DIR}/table_picture.cpp")
execute_process(COMMAND "${FONT_GENERATOR}" ${FONT_SOURCES} "${fonts}" "${OUTPUT_DIR}/fonts.pbm"
                RESULT_VARIABLE fontResult)
execute_process(COMMAND "${PICTURE_GENERATOR}" ${FACE_SOURCES} "${picture}" "${OUTPUT_DIR}/table_picture.pbm"
                RESULT_VARIABLE pictureResult)
if(NOT fontResult EQUAL 0 OR NOT pictureResult EQUAL 0)
  message(FATAL_ERROR "a generator failed (fonts: ${fontResult}, picture: ${pictureResult})")
endif()

set(differing "")
foreach(pair "${fonts}|${COMMITTED_FONTS}" "${picture}|${COMMITTED_PICTURE}")
  string(REPLACE "|" ";" files "${pair}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files ${files} RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(GET files 1 committed)
    string(APPEND differing " ${committed}")
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "generated output differs from the committed file(s):${differing}\n"
                      "run the \"regenerate\" target if the change is intended")
endif()
message("generated data matches the committed files")
