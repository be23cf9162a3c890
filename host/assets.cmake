# The report pages carry Chart.js inline (Debian's libjs-chart.js), with their
# style sheet and script (host/assets/): each file is built into a generated
# source, so that a page needs no network and no other file. Included by the
# command's build and by the web build; sets ORMYX_ASSET_SOURCES.
set(ORMYX_CHARTJS /usr/share/javascript/chart.js/chart.min.js CACHE FILEPATH
  "Minified Chart.js 3 file inlined into the report pages")
if(NOT EXISTS ${ORMYX_CHARTJS})
  message(FATAL_ERROR "Chart.js not found at ${ORMYX_CHARTJS}: install Debian's libjs-chart.js "
    "(apt-get install libjs-chart.js) or set ORMYX_CHARTJS to a minified Chart.js 3 file.")
endif()
set(ORMYX_ASSET_SOURCES)
foreach(asset CHART_JS=${ORMYX_CHARTJS} REPORT_CSS=${CMAKE_CURRENT_LIST_DIR}/assets/report.css
              REPORT_JS=${CMAKE_CURRENT_LIST_DIR}/assets/report.js)
  string(REGEX REPLACE "=.*" "" name ${asset})
  string(REGEX REPLACE "^[^=]*=" "" file ${asset})
  string(TOLOWER ${name} source)
  set(source ${CMAKE_BINARY_DIR}/generated/asset_${source}.cpp)
  add_custom_command(OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${source} -DNAME=${name}
      -P ${CMAKE_CURRENT_LIST_DIR}/embed_asset.cmake
    DEPENDS ${file} ${CMAKE_CURRENT_LIST_DIR}/embed_asset.cmake
    COMMENT "Embedding ${file}")
  list(APPEND ORMYX_ASSET_SOURCES ${source})
endforeach()
