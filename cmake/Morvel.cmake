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

# morvel_library(<folder>)
# Builds the static library morvel_<folder> from every .cpp/.h/.qrc under the folder.
# Libraries do not link each other: programs link all of them as one group (any library
# may call any other), see morvel_enlazar.
function(morvel_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PUBLIC_LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(NOT srcs)
    return()
  endif()
  add_library(morvel_${name} STATIC ${srcs})
  morvel_autogen_sigue_fuentes(morvel_${name} "${srcs}")
  target_include_directories(morvel_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(morvel_${name} PUBLIC ${MORVEL_EXTERNAS} ${ARG_PUBLIC_LIBS})
  if(NOT name STREQUAL "core")
    target_precompile_headers(morvel_${name} REUSE_FROM morvel_core)
  endif()
  set_property(GLOBAL APPEND PROPERTY MORVEL_LIBRARIES morvel_${name})
endfunction()

# Links every Morvel library into a program, as one group the linker rescans.
function(morvel_enlazar target)
  get_property(libs GLOBAL PROPERTY MORVEL_LIBRARIES)
  string(REPLACE ";" "," lista "${libs}")
  target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${lista}>" ${MORVEL_EXTERNAS})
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
