#include "RecordFuzzHarness.h"

#include "wendmoor/api/utils/Tracer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Error lines for damaged strings are expected; keep the output quiet.
    static bool quiet = [] {
        wendmoor::api::utils::Tracer::setLevel(wendmoor::api::utils::Tracer::OFF);
        return true;
    }();
    (void)quiet;
    runRecordReaders(data, size);
    return 0;
}
