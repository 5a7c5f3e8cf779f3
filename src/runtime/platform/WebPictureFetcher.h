#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/io/RasterImage.h"
#include "runtime/io/TaskPoster.h"

namespace runtime::platform {

// Fetches a picture (PNG, or JPEG) from an http or https address on a worker
// thread and hands the decoded picture, or the failure, to the loop. Each
// fetch has a time-out; a cancelled fetch never calls back. An empty address,
// or one that is not http/https, fails at once (the failure still arrives
// through the loop, like every other result).
class WebPictureFetcher {
public:
    struct Result {
        bool ok = false;
        io::RasterImage image;  // straight (not premultiplied) ARGB
        std::string error;
    };
    using Handler = std::function<void(Result result)>;
    using RequestId = std::uint64_t;

    // Largest body accepted, so a wrong address cannot fill memory.
    static constexpr std::size_t kMaxBytes = 8 * 1024 * 1024;

    explicit WebPictureFetcher(io::TaskPoster post, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Cancels what still runs and waits for the workers.
    ~WebPictureFetcher();
    WebPictureFetcher(const WebPictureFetcher&) = delete;
    WebPictureFetcher& operator=(const WebPictureFetcher&) = delete;

    RequestId fetch(const std::string& url, Handler done);
    // The handler of that request will not be called. Unknown ids are ignored.
    void cancel(RequestId id);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace runtime::platform
