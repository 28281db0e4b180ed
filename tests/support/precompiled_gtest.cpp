// The unit that builds the test programs' precompiled gtest header (tests/CMakeLists.txt).
