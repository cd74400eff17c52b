# Warnings are errors on every target of ours.
function(tf_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wold-style-cast -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough -Werror)
  # GCC 12 at -O2 reports array bounds inside nlohmann-json's diagnostics
  # (a known false positive), so that one warning stays a warning there.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-error=array-bounds -Wno-array-bounds)
  endif()
endfunction()
