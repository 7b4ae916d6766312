# The three kinds of target: a layer's library, a program, and a folder of tests.

# The files below this folder that match the patterns, without those of folders that are targets themselves.
function(_ozel_glob result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER files EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(_ozel_add_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;PRIVATE")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ozel_basics ${arg_PRIVATE})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

# CMake would run moc again only when a file that it already knows changes, and so miss a new header.
function(_ozel_enable_moc name sources)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    if(NOT "${sources}" STREQUAL "$CACHE{${name}_MOC_SOURCES}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
        set(${name}_MOC_SOURCES "${sources}" CACHE INTERNAL "")
    endif()
endfunction()

# What every target may use, and what the precompiled headers are made of.
add_library(ozel_basics INTERFACE)
target_link_libraries(ozel_basics INTERFACE Qt6::Quick QCoro6::Core nlohmann_json::nlohmann_json)

set(common_headers
    <algorithm> <any> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges> <set> <span>
    <unordered_map> <unordered_set> <vector> <QColor> <QDateTime> <QDir> <QFile> <QFileInfo> <QImage> <QPointer>
    <QQmlComponent> <QQmlEngine> <QQuickItem> <QRegularExpression> <QUrl> <QVector2D> <QVector3D> <QCoroTask>
    <nlohmann/json.hpp>)
_ozel_add_precompiled_header(ozel_pch HEADERS ${common_headers})
_ozel_add_precompiled_header(ozel_test_pch HEADERS ${common_headers} <QTemporaryDir> <gmock/gmock.h> <gtest/gtest.h>
    PRIVATE GTest::gmock GTest::gtest)

# ozel_add_library(<name> [QML_URI <uri>] [PCH <target>] [PUBLIC <library>...] [PRIVATE <library>...])
#
# Builds the current folder. Its headers are included by their path below src/ (below the checkout for other folders),
# and only by targets that link it. With a URI it is a QML module too: its QML_ELEMENT classes, its *.qml files, and
# its assets/ folder at qrc:/qt/qml/<uri as a path>/assets.
function(ozel_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "QML_URI;PCH" "PUBLIC;PRIVATE")
    if(NOT arg_PCH)
        set(arg_PCH ozel_pch)
    endif()

    _ozel_glob(sources *.cpp *.h)
    add_library(${name} SHARED ${sources})
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    _ozel_enable_moc(${name} "${sources}")
    target_link_libraries(${name} PUBLIC ozel_basics ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
    target_precompile_headers(${name} REUSE_FROM ${arg_PCH})

    file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^(src|tests)/" "" path ${path})
    set(include_root ${CMAKE_BINARY_DIR}/include/${name})
    cmake_path(GET path PARENT_PATH parent)
    file(MAKE_DIRECTORY ${include_root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${path} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${include_root})

    if(arg_QML_URI)
        _ozel_add_qml_module(${name} ${arg_QML_URI} "${sources}")
    endif()
endfunction()

function(_ozel_add_qml_module name uri sources)
    # The generated type registration includes each header by its bare file name.
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()

    # Whatever folder a QML file lies in, it is at the root of the module, which it imports like any other.
    _ozel_glob(qml_files *.qml)
    foreach(file IN LISTS qml_files)
        cmake_path(GET file FILENAME alias)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    _ozel_glob(assets assets/*)
    qt_add_qml_module(${name} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_PLUGIN NO_CACHEGEN NO_LINT NO_IMPORT_SCAN
        QML_FILES ${qml_files} RESOURCES ${assets})
endfunction()

# ozel_add_program(<name> SOURCES <file>... [PRIVATE <library>...])
function(ozel_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PRIVATE")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ozel_basics ${arg_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM ozel_pch)
endfunction()

# ozel_add_tests(<name> [DISPLAY] [PRIVATE <library>...])
#
# Builds the current folder into bin/<name>. CTest runs each test in a process of its own. With DISPLAY that process
# starts an Xvfb, which video needs; the others draw offscreen.
function(ozel_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "DISPLAY" "" "PRIVATE")
    _ozel_glob(sources *.cpp *.h)
    add_executable(${name} ${sources} ${CMAKE_SOURCE_DIR}/tests/main.cpp)
    _ozel_enable_moc(${name} "${sources}")
    set_property(SOURCE ${CMAKE_SOURCE_DIR}/tests/main.cpp PROPERTY COMPILE_DEFINITIONS NEEDS_DISPLAY=$<BOOL:${arg_DISPLAY}>
        "OZEL_VERSION=\"${PROJECT_VERSION}\"")
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE test_support ${arg_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM ozel_test_pch)
    gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# ozel_add_folders(<folder>...)
function(ozel_add_folders)
    foreach(folder IN LISTS ARGN)
        file(GLOB present CONFIGURE_DEPENDS ${folder}/CMakeLists.txt)
        if(present)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()
