# Makes a library of the folder src/<name>. Its users get an include path that leads to this folder and to those of the
# layers below it and nowhere else, so an include that points the wrong way does not compile.
function(add_layer name)
  set(folder "${PROJECT_SOURCE_DIR}/src/${name}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/src/${name}/jni/")
  add_library(${name} STATIC ${sources})

  set(view "${PROJECT_BINARY_DIR}/include/${name}")
  file(MAKE_DIRECTORY "${view}")
  file(CREATE_LINK "${folder}" "${view}/${name}" SYMBOLIC)
  target_include_directories(${name} PUBLIC "${view}")
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
