/*
 * An empty test that passes once the test program builds.
 */
#include <gtest/gtest.h>
TEST(Framework, Builds) {}
