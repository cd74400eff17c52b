# Warnings are errors on every target of ours.
function(tf_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wold-style-cast -Woverloaded-virtual -Wimplicit-fallthrough -Werror)
  # GCC 12 at -O2 and above reports array bounds inside nlohmann-json's
  # diagnostics and overlapping copies inside std::string (known false
  # positives of that compiler); clang checks the same code without them.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-restrict)
  endif()
endfunction()
