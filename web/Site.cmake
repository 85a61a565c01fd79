# Writes the site from the linked game (run after each link): the game's three files under names
# that carry the build's hash (velmora.HASH.js, .wasm, .data), so a browser or a host may keep
# them for good and never mixes two versions; the page and the service worker that name them;
# the manifest, the icons and the screenshots; and a gzip and a brotli copy beside every file
# worth compressing, for a server that sends them as they are (scripts/web, docs/hosting.md).
# Inputs: SRC (web/), OUT (the linked game), SITE, ICONS (velmora-icon's folder), SHOTS (the
# native build's screenshots), GZIP and BROTLI (the compressors; BROTLI may be empty).
set(sum "")
foreach(f ${OUT}/velmora.js ${OUT}/velmora.wasm ${OUT}/velmora.data ${SRC}/index.html
          ${SRC}/manifest.webmanifest ${SRC}/sw.js)
  file(MD5 ${f} h)
  string(APPEND sum ${h})
endforeach()
string(MD5 VERSION "${sum}")
string(SUBSTRING ${VERSION} 0 12 VERSION)

# The previous builds' files go; this build's come in under its hash.
file(GLOB old ${SITE}/velmora.*)
if(old)
  file(REMOVE ${old})
endif()
foreach(ext js wasm data)
  configure_file(${OUT}/velmora.${ext} ${SITE}/velmora.${VERSION}.${ext} COPYONLY)
endforeach()
configure_file(${SRC}/index.html ${SITE}/index.html @ONLY)
configure_file(${SRC}/sw.js ${SITE}/sw.js @ONLY)
configure_file(${SRC}/manifest.webmanifest ${SITE}/manifest.webmanifest COPYONLY)

# The game's own icon, drawn by the native build (velmora-icon): the page's icon, and the web
# app's plain and maskable ones.
foreach(size 256 512)
  file(GLOB icon ${ICONS}/hicolor/${size}x${size}/apps/*.png)
  if(NOT icon)
    message(FATAL_ERROR "no ${size} px icon in ${ICONS} (build the native tree first)")
  endif()
  list(GET icon 0 icon)
  configure_file(${icon} ${SITE}/icon-${size}.png COPYONLY)
endforeach()
foreach(name icon-192 icon-512 maskable-192 maskable-512)
  if(NOT EXISTS ${ICONS}/web/${name}.png)
    message(FATAL_ERROR "no ${ICONS}/web/${name}.png (build the native tree first)")
  endif()
  configure_file(${ICONS}/web/${name}.png ${SITE}/${name}.png COPYONLY)
endforeach()
foreach(shot home play preview)
  if(EXISTS ${SHOTS}/${shot}.png)
    configure_file(${SHOTS}/${shot}.png ${SITE}/screenshot-${shot}.png COPYONLY)
  else()
    message(WARNING "no screenshot ${SHOTS}/${shot}.png: the manifest names a missing picture")
  endif()
endforeach()

# Compressed copies of every text or binary file over 1 kB (pictures are compressed already).
file(GLOB files ${SITE}/*.js ${SITE}/*.wasm ${SITE}/*.data ${SITE}/*.html ${SITE}/*.webmanifest)
foreach(f ${files})
  file(SIZE ${f} size)
  if(size LESS 1024)
    continue()
  endif()
  if(NOT EXISTS ${f}.gz OR ${f} IS_NEWER_THAN ${f}.gz)
    execute_process(COMMAND ${GZIP} -9 -n -k -f ${f} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "gzip failed on ${f}")
    endif()
  endif()
  if(BROTLI AND (NOT EXISTS ${f}.br OR ${f} IS_NEWER_THAN ${f}.br))
    execute_process(COMMAND ${BROTLI} -q 11 -k -f ${f} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "brotli failed on ${f}")
    endif()
  endif()
endforeach()
