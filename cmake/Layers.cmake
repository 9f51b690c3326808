set(VANTOR_LAYERS "")
set(VANTOR_PRECOMPILED
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
  <optional> <set> <span> <string> <typeindex> <unordered_map> <variant> <vector>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Declares the library of src/<name>; the other arguments are its own third-party libraries. These
# are object libraries, since a linker would drop from an archive the classes only content names.
function(vantor_layer name)
  set(VANTOR_LAYERS ${VANTOR_LAYERS} ${name} PARENT_SCOPE)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${name}/*.cpp")
  list(REMOVE_ITEM sources "${PROJECT_SOURCE_DIR}/src/app/main.cpp")
  if(NOT sources)
    return()
  endif()

  add_library(vantor_${name} OBJECT ${sources})
  target_include_directories(vantor_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(vantor_${name} PUBLIC fmt::fmt glm::glm PRIVATE ${ARGN})
  if(name STREQUAL "engine")
    target_precompile_headers(vantor_engine PRIVATE ${VANTOR_PRECOMPILED})
  else()
    target_precompile_headers(vantor_${name} REUSE_FROM vantor_engine)
  endif()
endfunction()

# Links <prefix><layer> of every layer up to and including `top`, where there is such a target.
function(vantor_link_up_to target prefix top)
  foreach(layer IN LISTS VANTOR_LAYERS)
    if(TARGET ${prefix}${layer})
      target_link_libraries(${target} PRIVATE ${prefix}${layer})
    endif()
    if(layer STREQUAL top)
      break()
    endif()
  endforeach()
endfunction()

function(vantor_link_layers target top)
  vantor_link_up_to(${target} vantor_ ${top})
endfunction()
