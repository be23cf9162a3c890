# The vendored musl math functions (ormyx_sin and its kin), compiled the same
# way in the native and the WebAssembly build: C11, no contraction into fused
# multiply-adds, no fast-math. Sets ORMYX_MUSL_MATH_SOURCES for the including
# project, which must have the C language enabled.
file(GLOB ORMYX_MUSL_MATH_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.c)
# -fno-math-errno lets sqrt be the one instruction it is (the value is the
# same); musl's own code trips a few style warnings, silenced here only.
set(ORMYX_MUSL_MATH_OPTIONS -std=c11 -ffp-contract=off -fno-math-errno -Wno-parentheses)
if(CMAKE_C_COMPILER_ID STREQUAL "GNU")
  list(APPEND ORMYX_MUSL_MATH_OPTIONS -Wno-maybe-uninitialized)
elseif(CMAKE_C_COMPILER_ID STREQUAL "Clang")
  list(APPEND ORMYX_MUSL_MATH_OPTIONS -Wno-unused-const-variable)
endif()
set_source_files_properties(${ORMYX_MUSL_MATH_SOURCES} PROPERTIES COMPILE_OPTIONS "${ORMYX_MUSL_MATH_OPTIONS}")
