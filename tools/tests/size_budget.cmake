# Fails when the PNGs in a folder add up to more than a byte budget, so the
# install stays within the app's size target as the art grows.
# Run with -DDIR=<folder> -DMAX_BYTES=<n>.

file(GLOB pngs ${DIR}/*.png)
if(NOT pngs)
  message(FATAL_ERROR "no PNGs in ${DIR}")
endif()
set(total 0)
foreach(png ${pngs})
  file(SIZE ${png} bytes)
  math(EXPR total "${total} + ${bytes}")
endforeach()
list(LENGTH pngs count)
if(total GREATER MAX_BYTES)
  message(FATAL_ERROR "${DIR}: ${count} PNGs take ${total} bytes, over the budget of ${MAX_BYTES}")
endif()
message(STATUS "${DIR}: ${count} PNGs, ${total} of ${MAX_BYTES} bytes")
