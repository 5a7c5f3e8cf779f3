/*
 * Compares the committed table source with the generator's text as one string read in binary mode,
 * so a single differing character or line ending fails the test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ContentGenerator.h"

// The committed tables are exactly what the generator writes.
TEST(ContentGenerator, CommittedTablesAreUpToDate) {
    std::ifstream in(std::string(MW_SOURCE_DIR) + "/src/customerGame/data/ContentTables.cpp", std::ios::binary);
    ASSERT_TRUE(in) << "ContentTables.cpp missing";
    std::stringstream committed;
    committed << in.rdbuf();
    EXPECT_EQ(committed.str(), contentgen::ContentGenerator::tablesSource())
        << "run contentgen src/customerGame/data/ContentTables.cpp";
}
