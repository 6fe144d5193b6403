# The browser page: index.html with index.js, index.wasm and index.data (the assets and the font).
add_executable(starhop_web ${CMAKE_SOURCE_DIR}/app/web/main.cpp)
target_link_libraries(starhop_web PRIVATE starhop_app)
set(page_font /usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf)
set_target_properties(starhop_web PROPERTIES OUTPUT_NAME index SUFFIX .html
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/page
                      LINK_DEPENDS "${CMAKE_SOURCE_DIR}/app/web/shell.html;${CMAKE_SOURCE_DIR}/app/web/pre.js")
target_link_options(starhop_web PRIVATE
  "--shell-file=${CMAKE_SOURCE_DIR}/app/web/shell.html"
  "--pre-js=${CMAKE_SOURCE_DIR}/app/web/pre.js"
  "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets"
  "--preload-file=${page_font}@${page_font}"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/app/web/library-funcs.json"
  -lidbfs.js -sFORCE_FILESYSTEM=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMINIFY_HTML=0
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,ccall
  -sTOTAL_STACK=1MB)
