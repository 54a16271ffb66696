# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# The last step of the site, run as a script once every file is in SITE:
# draws the icons, puts a gzipped copy beside every file, and writes the
# service worker with the list of files it keeps (each with the start of its
# SHA-256) and
# a hash of their contents.
# Everything written depends on the files' contents alone (gzip -n leaves out
# names and times), so two builds of the same sources give the same bytes.
#
#   cmake -DSITE=DIR -DPAGE=DIR -DPACKED="a.js;b.wasm" -DZOPFLI=zopfli
#         -DESBUILD=esbuild -DRSVG_CONVERT=rsvg-convert -P finish_site.cmake
#
# PACKED names the files the loader fetches as NAME.gz and unpacks itself:
# the browser keeps those as NAME.gz, every other file as it is.
cmake_minimum_required(VERSION 3.20)

foreach(size 192 512)
  execute_process(
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${PAGE}/icon.svg -o ${SITE}/icon-${size}.png
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# Zopfli writes gzip that any gunzip (and the browsers' DecompressionStream)
# reads, a twentieth smaller than gzip -9's; like gzip -n, with no name or time.
function(write_gzipped name)
  execute_process(COMMAND ${ZOPFLI} --gzip -c ${SITE}/${name}
    OUTPUT_FILE ${SITE}/${name}.gz COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The page's comments and indentation are for its readers in the sources, not
# for the network: the page is the one file every host sends as it is. (Its
# scripts' comments take whole lines, its styles' hold no '*', and no line of
# its text begins with "//".)
file(READ ${SITE}/index.html page)
string(REGEX REPLACE "<!--[^>]*-->\n?" "" page "${page}")
string(REGEX REPLACE "\n[ ]+" "\n" page "${page}")
string(REGEX REPLACE "\n//[^\n]*" "" page "${page}")
string(REGEX REPLACE "/\\*[^*]*\\*/\n?" "" page "${page}")
# Its inline scripts minified as its script files are. (The page is cut at
# each script by position: CMake's lists would split it at every ';'.)
set(rest "${page}")
set(page "")
set(scratch ${SITE}.inline-script.js)
while(TRUE)
  string(FIND "${rest}" "<script>" start)
  if(start EQUAL -1)
    break()
  endif()
  string(FIND "${rest}" "</script>" end)
  math(EXPR body_start "${start} + 8")
  math(EXPR body_length "${end} - ${body_start}")
  string(SUBSTRING "${rest}" 0 ${body_start} before)
  string(SUBSTRING "${rest}" ${body_start} ${body_length} body)
  file(WRITE ${scratch} "${body}")
  execute_process(COMMAND ${ESBUILD} ${scratch} --minify --target=es2020 --log-level=warning
    OUTPUT_VARIABLE body COMMAND_ERROR_IS_FATAL ANY)
  string(STRIP "${body}" body)
  string(APPEND page "${before}${body}</script>")
  math(EXPR after "${end} + 9")
  string(SUBSTRING "${rest}" ${after} -1 rest)
endwhile()
string(APPEND page "${rest}")
file(REMOVE ${scratch})
file(WRITE ${SITE}/index.html "${page}")

# The icon and the manifest cross the network as they are too.
file(READ ${SITE}/icon.svg icon)
string(REGEX REPLACE "<\\?[^?]*\\?>|<!--([^-]|-[^-])*-->" "" icon "${icon}")
string(REGEX REPLACE ">[\n ]+<" "><" icon "${icon}")
string(STRIP "${icon}" icon)
file(WRITE ${SITE}/icon.svg "${icon}")
file(READ ${SITE}/manifest.webmanifest manifest)
string(REGEX REPLACE "\n[ ]*" "" manifest "${manifest}")
file(WRITE ${SITE}/manifest.webmanifest "${manifest}")

set(worker service-worker.js)
file(GLOB names RELATIVE ${SITE} ${SITE}/*)
list(FILTER names EXCLUDE REGEX "\\.gz$")
list(REMOVE_ITEM names ${worker})
list(SORT names)

set(kept)
foreach(name ${names})
  if(name MATCHES "\\.(html|js|css|wasm|svg|webmanifest)$")
    write_gzipped(${name})
  endif()
  if(name IN_LIST PACKED)
    list(APPEND kept ${name}.gz)
  else()
    list(APPEND kept ${name})
  endif()
endforeach()

set(digests "")
set(precache "")
set(on_demand "")
# Every file counts in the content hash, but the icons are not kept: they
# serve installing the page as an app, which asks for them itself, and a
# first visit on a slow network need not fetch them. Nor is the report to an
# LMS: the page registers no worker under an LMS, and no other visit uses it.
# The worksheet view and its program are kept once a visit has fetched them
# (ON_DEMAND), and so are the English program and page script, which only
# ?lingua=en fetches.
foreach(name ${kept})
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests "${digest}  ${name}\n")
  string(SUBSTRING ${digest} 0 16 digest)
  if(name MATCHES "^velmora-(sheet\\.(js|css)|worksheet\\.(js|wasm))"
      OR name MATCHES "-en\\.(js|wasm)")
    string(APPEND on_demand "\n  ['${name}', '${digest}'],")
  elseif(NOT name MATCHES "\\.png$" AND NOT name MATCHES "^velmora-lms\\.js")
    string(APPEND precache "\n  ['${name}', '${digest}'],")
  endif()
endforeach()
set(VELMORA_ON_DEMAND "[${on_demand}\n]")
string(SHA256 VELMORA_CONTENT_HASH "${digests}")
string(SUBSTRING ${VELMORA_CONTENT_HASH} 0 16 VELMORA_CONTENT_HASH)
set(VELMORA_PRECACHE "[${precache}\n]")
configure_file(${PAGE}/${worker}.in ${SITE}/${worker} @ONLY)
# The browser fetches the worker itself as it is: minified.
execute_process(COMMAND ${ESBUILD} ${SITE}/${worker} --minify --allow-overwrite
  --legal-comments=none --log-level=warning --outfile=${SITE}/${worker} COMMAND_ERROR_IS_FATAL ANY)
write_gzipped(${worker})
