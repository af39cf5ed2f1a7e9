# kw_library(<name> <folder> [LIBS ...]): a static library of every source in <folder>.
function(kw_library name folder)
    cmake_parse_arguments(KW "" "" "LIBS" ${ARGN})
    add_library(${name} STATIC)
    kw_add_sources(${name} ${folder})
    target_link_libraries(${name} PUBLIC ${KW_LIBS})
endfunction()

# kw_add_sources(<library> <folder>): every source in <folder> joins the library, for the folders
# that share one (kw_gui is made in src/dialogs and taken up by the other dialog folders).
function(kw_add_sources name folder)
    file(GLOB _src CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.ui ${folder}/*.qrc)
    target_sources(${name} PRIVATE ${_src})
    target_include_directories(${name} PUBLIC ${folder})
endfunction()

# kw_tests(<label> [LIBS ...] [WINDOW tst_...]): one test program per tst_*.cpp in the current
# folder, on the offscreen platform; those named after WINDOW run in a real X server (Xvfb).
function(kw_tests label)
    cmake_parse_arguments(KW "" "" "LIBS;WINDOW" ${ARGN})
    file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(_file ${_tests})
        get_filename_component(_name ${_file} NAME_WE)
        # Test programs start as the program does, through tests/common/testmain.h.
        file(STRINGS ${_file} _qtMain REGEX "^QTEST_(GUILESS_)?MAIN\\(")
        if(_qtMain)
            message(FATAL_ERROR "${_file}: end with KW_TEST_MAIN or KW_TEST_GUILESS_MAIN (testmain.h), not Qt's macro")
        endif()
        add_executable(${_name} ${_file})
        target_link_libraries(${_name} PRIVATE kw_testcommon ${KW_LIBS} Qt5::Test)
        if(_name IN_LIST KW_WINDOW)
            add_test(NAME ${_name} COMMAND ${PROJECT_SOURCE_DIR}/tests/run-in-xvfb $<TARGET_FILE:${_name}>)
            set_tests_properties(${_name} PROPERTIES LABELS ${label} TIMEOUT 300 SKIP_RETURN_CODE 77
                ENVIRONMENT "QT_QPA_PLATFORM=xcb")
        else()
            add_test(NAME ${_name} COMMAND ${_name})
            set_tests_properties(${_name} PROPERTIES LABELS ${label} TIMEOUT 300
                ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
        endif()
    endforeach()
endfunction()
