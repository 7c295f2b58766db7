# Test helpers shared by every test folder.
if(CMAKE_CROSSCOMPILING)
    # No GoogleTest is installed for the target: it is built from Debian's sources.
    set(ZC_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources for a cross build")
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${ZC_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# zc_add_gtest(NAME name SOURCES ... LIBS ... [LABELS ...] [ENVIRONMENT VAR=value ...] [SERIAL] [QT])
# One GoogleTest executable; every test case becomes a CTest test. QT gives the tests an
# offscreen QApplication (widget tests); SERIAL runs them one at a time; ENVIRONMENT is set for
# every test (and for finding them).
function(zc_add_gtest)
    cmake_parse_arguments(ARG "SERIAL;QT" "NAME" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
    if(ARG_QT)
        add_executable(${ARG_NAME} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/QtTestMain.cpp)
        target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} Qt6::Widgets Qt6::Test GTest::gtest GTest::gmock)
    else()
        add_executable(${ARG_NAME} ${ARG_SOURCES})
        target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    endif()
    set(props "")
    if(ARG_LABELS)
        list(APPEND props LABELS "${ARG_LABELS}")
    endif()
    if(ARG_SERIAL)
        list(APPEND props RUN_SERIAL TRUE)
    endif()
    if(ARG_ENVIRONMENT)
        list(APPEND props ENVIRONMENT "${ARG_ENVIRONMENT}")
    endif()
    if(CMAKE_CROSSCOMPILING)
        # One emulator start per program rather than per test case: starting one under wine
        # costs about as much as all its cases together.
        add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
        if(props)
            set_tests_properties(${ARG_NAME} PROPERTIES ${props})
        endif()
    else()
        gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                             PROPERTIES ${props})
    endif()
endfunction()
