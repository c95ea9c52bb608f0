# Reruns AUTOMOC of a target when its list of sources changes (a new file with Q_OBJECT is
# otherwise not seen by Ninja builds): the list's digest goes into a generated source that
# AUTOMOC scans, so the digest changing reruns it.
function(morvel_autogen_sigue_fuentes target srcs)
  string(SHA1 firma "${srcs}")
  set(marca ${CMAKE_CURRENT_BINARY_DIR}/${target}_fuentes.cpp)
  file(CONFIGURE OUTPUT ${marca} CONTENT "// ${firma}\n")
  target_sources(${target} PRIVATE ${marca})
endfunction()

# The outside libraries every Morvel library and program uses.
set(MORVEL_EXTERNAS
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::PrintSupport Qt6::Network
  PkgConfig::SODIUM PkgConfig::XLSXWRITER PkgConfig::ODBC PkgConfig::LIBZIP
  nlohmann_json::nlohmann_json SQLite::SQLite3)

# The layers. morvel_layer(<folder> DEPENDS <libraries>) gives a library its place: it may use
# (include and link) only the libraries it names, each declared above it in the top
# CMakeLists.txt, so the order has no cycle. A library that names one declared after it (or
# itself) stops the configure step. The folder's own CMakeLists.txt then builds it with
# morvel_library(<folder>).
function(morvel_layer name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  get_property(capas GLOBAL PROPERTY MORVEL_LAYERS)
  if(name IN_LIST capas)
    message(FATAL_ERROR "morvel_layer(${name}): the library is declared twice")
  endif()
  foreach(dep IN LISTS ARG_DEPENDS)
    if(dep STREQUAL name)
      message(FATAL_ERROR "morvel_layer(${name}): a library cannot depend on itself")
    endif()
    if(NOT dep IN_LIST capas)
      message(FATAL_ERROR "morvel_layer(${name}): '${dep}' is not declared above ${name}. A library may "
                          "use only the libraries below it; using one above it would close a cycle.")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY MORVEL_LAYERS ${name})
  set_property(GLOBAL PROPERTY MORVEL_DEPENDS_${name} ${ARG_DEPENDS})
  if(EXISTS ${PROJECT_SOURCE_DIR}/${name}/CMakeLists.txt)
    add_subdirectory(${PROJECT_SOURCE_DIR}/${name} ${PROJECT_BINARY_DIR}/${name})
  endif()
endfunction()

# The Morvel libraries a user of library <name> links: the library itself, or, while its folder
# has no sources yet, the libraries it stands on.
function(morvel_layer_links name out)
  set(r "")
  if(TARGET morvel_${name})
    set(r morvel_${name})
  else()
    get_property(deps GLOBAL PROPERTY MORVEL_DEPENDS_${name})
    foreach(dep IN LISTS deps)
      morvel_layer_links(${dep} sub)
      list(APPEND r ${sub})
    endforeach()
    list(REMOVE_DUPLICATES r)
  endif()
  set(${out} ${r} PARENT_SCOPE)
endfunction()

# morvel_library(<folder> [DEPENDS <libraries>])
# Builds the static library morvel_<folder> from every .cpp/.h/.qrc under the folder, linked with
# the libraries its layer names (see morvel_layer). DEPENDS, when given, may only repeat
# libraries the layer names: the top CMakeLists.txt holds the order.
function(morvel_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PUBLIC_LIBS" ${ARGN})
  get_property(capas GLOBAL PROPERTY MORVEL_LAYERS)
  if(NOT name IN_LIST capas)
    message(FATAL_ERROR "morvel_library(${name}): the library has no place in the layers; declare it "
                        "with morvel_layer(${name} DEPENDS ...) in the top CMakeLists.txt")
  endif()
  get_property(deps GLOBAL PROPERTY MORVEL_DEPENDS_${name})
  foreach(dep IN LISTS ARG_DEPENDS)
    if(NOT dep IN_LIST deps)
      string(REPLACE ";" " " lista "${deps}")
      message(FATAL_ERROR "morvel_library(${name}): '${dep}' is not among the libraries the layer of ${name} "
                          "may use (${lista}); change the order in the top CMakeLists.txt")
    endif()
  endforeach()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(NOT srcs)
    return()
  endif()
  add_library(morvel_${name} STATIC ${srcs})
  morvel_autogen_sigue_fuentes(morvel_${name} "${srcs}")
  target_include_directories(morvel_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  set(enlace "")
  foreach(dep IN LISTS deps)
    morvel_layer_links(${dep} sub)
    list(APPEND enlace ${sub})
  endforeach()
  list(REMOVE_DUPLICATES enlace)
  target_link_libraries(morvel_${name} PUBLIC ${enlace} ${MORVEL_EXTERNAS} ${ARG_PUBLIC_LIBS})
  if(NOT name STREQUAL "core")
    target_precompile_headers(morvel_${name} REUSE_FROM morvel_core)
  endif()
  set_property(GLOBAL APPEND PROPERTY MORVEL_LIBRARIES morvel_${name})
endfunction()

# Links every Morvel library into a program (the libraries bring their own layers along, in
# order).
function(morvel_enlazar target)
  get_property(libs GLOBAL PROPERTY MORVEL_LIBRARIES)
  target_link_libraries(${target} PRIVATE ${libs} ${MORVEL_EXTERNAS})
  target_precompile_headers(${target} REUSE_FROM morvel_core)
endfunction()

# morvel_test_folder(<folder>)
# One test executable per folder of tests/. Each test class in it is declared with
# MORVEL_TEST(Class), MORVEL_TEST_DB(Class) (run once per back end) or MORVEL_TEST_MARIADB(Class)
# (run on the private MariaDB server only).
function(morvel_test_folder folder)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  if(NOT srcs)
    return()
  endif()
  set(exe test_${folder})
  add_executable(${exe} ${srcs})
  morvel_autogen_sigue_fuentes(${exe} "${srcs}")
  target_link_libraries(${exe} PRIVATE morvel_testsupport Qt6::Test)
  morvel_enlazar(${exe})
  foreach(src IN LISTS srcs)
    file(STRINGS ${src} decls REGEX "^MORVEL_TEST(_DB|_MARIADB)?\\([A-Za-z0-9_]+\\)")
    foreach(decl IN LISTS decls)
      string(REGEX MATCH "^MORVEL_TEST(_DB|_MARIADB)?\\(([A-Za-z0-9_]+)\\)" _ ${decl})
      set(cls ${CMAKE_MATCH_2})
      set(backends "")
      if(CMAKE_MATCH_1 STREQUAL "_DB")
        set(backends sqlite mariadb)
      elseif(CMAKE_MATCH_1 STREQUAL "_MARIADB")
        set(backends mariadb)
      endif()
      if(backends)
        foreach(be IN LISTS backends)
          add_test(NAME ${folder}.${cls}.${be} COMMAND ${exe} ${cls} ${be})
          set_tests_properties(${folder}.${cls}.${be} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;MORVEL_TEST_MARIADB_DIR=${MORVEL_TEST_MARIADB_DIR}"
            LABELS "db;${be}" TIMEOUT 1800)
          if(be STREQUAL "mariadb")
            set_tests_properties(${folder}.${cls}.${be} PROPERTIES FIXTURES_REQUIRED mariadb)
          endif()
        endforeach()
      else()
        add_test(NAME ${folder}.${cls} COMMAND ${exe} ${cls})
        set_tests_properties(${folder}.${cls} PROPERTIES
          ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
      endif()
    endforeach()
  endforeach()
endfunction()
