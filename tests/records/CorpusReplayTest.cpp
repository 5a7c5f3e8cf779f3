#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "RecordFuzzHarness.h"
#include "wendmoor/api/utils/Tracer.h"

// Replays the fuzz seed corpus (and any crash inputs added to it later)
// through the four record readers.
TEST(RecordCorpus, EveryInputReadsWithoutFault) {
    std::filesystem::path corpus = std::filesystem::path(MW_SOURCE_DIR) / "fuzz/records/corpus";
    int replayed = 0;
    wendmoor::api::utils::Tracer::setLevel(wendmoor::api::utils::Tracer::OFF);
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        runRecordReaders(bytes.data(), bytes.size());
        ++replayed;
    }
    wendmoor::api::utils::Tracer::reset();
    EXPECT_GE(replayed, 10);
}
