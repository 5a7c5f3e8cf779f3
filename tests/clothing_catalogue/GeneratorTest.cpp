// The committed table must be exactly what the generator writes, and the
// written rows keep the argument and filter forms the table is made of.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "ClothingTableGenerator.h"

namespace {

using clothinggen::FilterForm;
using clothinggen::RowSpec;

const std::vector<RowSpec>& specs() {
    static const std::vector<RowSpec> rows = clothinggen::buildRows();
    return rows;
}

TEST(ClothingTableGenerator, CommittedTableIsTheGeneratorsOutput) {
    std::ifstream in(std::string(MW_SOURCE_DIR) + "/src/customerGame/data/ClothingTable.cpp", std::ios::binary);
    ASSERT_TRUE(in) << "committed table missing";
    std::stringstream committed;
    committed << in.rdbuf();
    EXPECT_TRUE(committed.str() == clothinggen::renderTableSource(specs()))
        << "src/customerGame/data/ClothingTable.cpp differs from the generator's output; run clothinggen";
}

TEST(ClothingTableGenerator, ArgumentCounts) {
    std::map<int, int> counts;
    for (const RowSpec& r : specs()) counts[clothinggen::argumentCount(r)]++;
    EXPECT_EQ(counts[27], 449);
    EXPECT_EQ(counts[9], 224);
    for (const auto& [n, rows] : counts) {
        EXPECT_GE(n, 6);
        EXPECT_LE(n, 27);
    }
}

TEST(ClothingTableGenerator, FilterArgumentForms) {
    std::map<std::string, int> forms;
    for (const RowSpec& r : specs()) {
        switch (r.filterForm) {
            case FilterForm::EmptyText: forms["empty"]++; break;
            case FilterForm::None: forms["none"]++; break;
            case FilterForm::Constant: forms["constant"]++; break;
            case FilterForm::List: forms["list" + std::to_string(r.filters.size())]++; break;
        }
    }
    // The per-filter counts need one more row with a filter list than the
    // form count allows (705 for 704); that row comes out of the empty-text
    // form, and one two-entry list becomes a one-entry list so that the
    // entries still add up.
    EXPECT_EQ(forms, (std::map<std::string, int>{{"empty", 455}, {"none", 12}, {"list1", 547}, {"list2", 150},
                                                 {"list3", 5}, {"list4", 1}, {"constant", 2}}));
}

TEST(ClothingTableGenerator, OptionNamesOfARowShareNoBit) {
    for (const RowSpec& r : specs()) {
        std::uint32_t seen = 0;
        for (const std::string& name : r.options) {
            const std::uint32_t v = clothinggen::optionValue(name);
            EXPECT_EQ(seen & v, 0u) << r.tag << " names " << name << " over another flag";
            seen |= v;
        }
    }
}

}  // namespace
