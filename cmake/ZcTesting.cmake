# Test helpers shared by every test folder.
find_package(GTest REQUIRED)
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
    gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES ${props})
endfunction()
