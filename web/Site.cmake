# Writes the site's static files beside the linked game (run after each link): the page, the
# manifest, the icons, and the service worker with a cache name taken from the build's files,
# so a new build replaces the cached one.
foreach(f index.html manifest.webmanifest)
  configure_file(${SRC}/${f} ${SITE}/${f} COPYONLY)
endforeach()
# The game's own icon, drawn by the native build (velmora-icon).
foreach(size 256 512)
  file(GLOB icon ${ICONS}/hicolor/${size}x${size}/apps/*.png)
  if(NOT icon)
    message(FATAL_ERROR "no ${size} px icon in ${ICONS} (build the native tree first)")
  endif()
  list(GET icon 0 icon)
  configure_file(${icon} ${SITE}/icon-${size}.png COPYONLY)
endforeach()
set(sum "")
foreach(f velmora.js velmora.wasm velmora.data index.html manifest.webmanifest)
  file(MD5 ${SITE}/${f} h)
  string(APPEND sum ${h})
endforeach()
string(MD5 VERSION "${sum}")
string(SUBSTRING ${VERSION} 0 12 VERSION)
configure_file(${SRC}/sw.js ${SITE}/sw.js @ONLY)
