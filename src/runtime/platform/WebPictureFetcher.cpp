/*
 * Downloads pictures over HTTP on one worker thread per request and hands the decoded result to a
 * handler through the task poster. fetch() registers a cancel flag under a new id, and the worker
 * runs download() and posts the outcome. That flag is shared by the worker, the posted delivery,
 * cancel() and the destructor, and it is checked again just before the handler is called. Posted
 * deliveries hold the shared state only weakly, so they do nothing once the fetcher is gone.
 */
#include "runtime/platform/WebPictureFetcher.h"

#include <curl/curl.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/io/CodecError.h"
#include "runtime/io/JpegCodec.h"
#include "runtime/io/PngCodec.h"
#include "runtime/io/SharedLibrary.h"
#include "runtime/platform/LinkOpener.h"

namespace runtime::platform {

// The mutex guards nextId, running and workers. The poster and the timeout are set in the
// constructor and then only read, so they are used without it.
struct WebPictureFetcher::Shared {
    io::TaskPoster post;
    std::chrono::milliseconds timeout;
    std::mutex mutex;
    RequestId nextId = 1;
    // Cancel flags of running requests; a request whose flag is set is not
    // delivered, and its transfer stops at the next progress check.
    std::map<RequestId, std::shared_ptr<std::atomic<bool>>> running;
    // `finished` is set as the thread's last step, so a worker showing it can be joined with
    // hardly any wait.
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    std::vector<Worker> workers;
};

namespace {

// libcurl and the TLS stack under it load with the first download, on its
// worker thread, rather than with the program: most runs fetch nothing
// before the title screen is up, and some fetch nothing at all.
struct Curl {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) init = nullptr;
    decltype(&curl_easy_setopt) setopt = nullptr;
    decltype(&curl_easy_perform) perform = nullptr;
    decltype(&curl_easy_cleanup) cleanup = nullptr;
    decltype(&curl_easy_strerror) strerror = nullptr;
    std::string error;  // why the library cannot be used; empty when it can
};

const Curl& webLibrary() {
    // A static local is initialised once even when several workers arrive together, so
    // curl_global_init runs once. A failure is kept as well: later downloads report the same error
    // without trying again.
    static const Curl api = [] {
        Curl c;
        io::SharedLibrary library("libcurl.so.4");
        const bool bound = library.bind(c.globalInit, "curl_global_init") && library.bind(c.init, "curl_easy_init") &&
                           library.bind(c.setopt, "curl_easy_setopt") &&
                           library.bind(c.perform, "curl_easy_perform") &&
                           library.bind(c.cleanup, "curl_easy_cleanup") &&
                           library.bind(c.strerror, "curl_easy_strerror");
        if (!bound) {
            c.error = "cannot load the web library: " + library.error();
        } else if (c.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            c.error = "cannot start the web library";
        }
        return c;
    }();
    return api;
}

struct Transfer {
    std::vector<std::uint8_t> body;
    // Borrowed from the flag the worker's closure owns, which outlives the download.
    std::atomic<bool>* cancelled;
    bool tooLarge = false;
};

size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Tested before appending, so the body never grows past the limit. tooLarge lets download()
    // tell this abort from other write errors.
    if (transfer->body.size() + bytes > WebPictureFetcher::kMaxBytes) {
        transfer->tooLarge = true;
        return 0;  // aborts the transfer
    }
    transfer->body.insert(transfer->body.end(), data, data + bytes);
    return bytes;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero return makes libcurl abort the transfer.
    return static_cast<Transfer*>(user)->cancelled->load() ? 1 : 0;
}

// Runs on the worker thread and blocks until the transfer ends. Failures come back as text in
// result.error with ok left unset.
WebPictureFetcher::Result download(const std::string& url, std::chrono::milliseconds timeout,
                                   std::atomic<bool>* cancelled) {
    WebPictureFetcher::Result result;
    const Curl& web = webLibrary();
    if (!web.error.empty()) {
        result.error = web.error;
        return result;
    }
    CURL* curl = web.init();
    if (!curl) {
        result.error = "cannot start a web request";
        return result;
    }
    Transfer transfer{{}, cancelled};
    char errorText[CURL_ERROR_SIZE] = {};
    web.setopt(curl, CURLOPT_URL, url.c_str());
    // Only web addresses, also after redirects: a setting must not be able to
    // make the program read local files or other protocols.
    web.setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    web.setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    web.setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    web.setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Limits the whole transfer, redirects included, not just the wait for the next data.
    web.setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    web.setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    // Without this libcurl may use signals for timeouts, which does not work well in a program
    // with several threads.
    web.setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Turns HTTP statuses from 400 up into a failed transfer, so an error page is not passed on as
    // a picture.
    web.setopt(curl, CURLOPT_FAILONERROR, 1L);
    web.setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    web.setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress reports are off by default. Without this line the callback would not run and a
    // cancel could not stop a transfer.
    web.setopt(curl, CURLOPT_NOPROGRESS, 0L);
    web.setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    web.setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    web.setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    web.setopt(curl, CURLOPT_USERAGENT, "Mirthwick");
    const CURLcode code = web.perform(curl);
    web.cleanup(curl);
    if (code != CURLE_OK) {
        if (transfer.tooLarge) {
            result.error = "picture larger than allowed";
        } else {
            // libcurl does not fill the buffer for every error; it starts zeroed, so an empty one
            // falls back to the general text for the code.
            result.error = *errorText ? errorText : web.strerror(code);
        }
        return result;
    }
    try {
        // The format is chosen from the bytes themselves, not from the address or the server's
        // headers.
        if (io::PngCodec::isPng(transfer.body)) {
            result.image = io::PngCodec::decode(transfer.body);
        } else if (io::JpegCodec::isJpeg(transfer.body)) {
            result.image = io::JpegCodec::decode(transfer.body);
        } else {
            result.error = "not a picture";
            return result;
        }
        // Reached only when decoding did not throw.
        result.ok = true;
    } catch (const io::CodecError& error) {
        result.error = error.what();
    }
    return result;
}

}  // namespace

WebPictureFetcher::WebPictureFetcher(io::TaskPoster post, std::chrono::milliseconds timeout)
    : shared_(std::make_shared<Shared>()) {
    shared_->post = std::move(post);
    shared_->timeout = timeout;
}

// Raises the flags first so running transfers abort at their next progress check, then waits for
// each thread. The list is swapped out so that the joins happen without holding the mutex.
WebPictureFetcher::~WebPictureFetcher() {
    std::vector<Shared::Worker> workers;
    {
        std::lock_guard lock(shared_->mutex);
        for (auto& [id, flag] : shared_->running) flag->store(true);
        shared_->running.clear();
        workers.swap(shared_->workers);
    }
    for (auto& worker : workers) worker.thread.join();
}

// Returns an id for cancel(). Failures, a refused address among them, reach the handler by the
// same posted path as a picture.
WebPictureFetcher::RequestId WebPictureFetcher::fetch(const std::string& url, Handler done) {
    auto flag = std::make_shared<std::atomic<bool>>(false);
    RequestId id;
    {
        std::lock_guard lock(shared_->mutex);
        id = shared_->nextId++;
        shared_->running[id] = flag;
        // Workers that have finished are joined here so the list stays short.
        std::erase_if(shared_->workers, [](Shared::Worker& worker) {
            // Only finished threads are joined here, so holding the mutex does not mean waiting
            // for a download.
            if (!worker.finished->load()) return false;
            worker.thread.join();
            return true;
        });
    }
    std::weak_ptr<Shared> weak = shared_;
    // Delivery runs on the loop; it checks the flag there, so a cancel made on
    // the loop before delivery always wins.
    auto deliver = [weak, id, flag, done = std::move(done)](Result result) mutable {
        auto shared = weak.lock();
        if (!shared) return;
        shared->post([weak, id, flag, done = std::move(done), result = std::move(result)]() mutable {
            if (flag->load()) return;
            if (auto owner = weak.lock()) {
                std::lock_guard lock(owner->mutex);
                // The lock ends with this block, before the handler runs, so the handler may
                // itself call fetch() or cancel(), which take the same mutex.
                owner->running.erase(id);
            } else {
                return;
            }
            if (done) done(std::move(result));
        });
    };
    // Refused before any thread is started.
    if (url.empty() || !LinkOpener::isAllowed(url)) {
        Result failed;
        failed.error = url.empty() ? "no web address given" : "not a web address: " + url;
        deliver(std::move(failed));
        return id;
    }
    const auto timeout = shared_->timeout;
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread worker([url, timeout, flag, finished, deliver = std::move(deliver)]() mutable {
        Result result = download(url, timeout, flag.get());
        if (!flag->load()) deliver(std::move(result));
        finished->store(true);
    });
    std::lock_guard lock(shared_->mutex);
    // The worker may already be done by now. Its shared `finished` flag still tells a later
    // fetch() to join it.
    shared_->workers.push_back({std::move(worker), std::move(finished)});
    return id;
}

// Does not wait for the thread, which stays listed until a later fetch() or the destructor joins
// it. The handler of a cancelled request is not called, and an unknown or already delivered id is
// ignored.
void WebPictureFetcher::cancel(RequestId id) {
    std::lock_guard lock(shared_->mutex);
    if (auto it = shared_->running.find(id); it != shared_->running.end()) {
        it->second->store(true);
        shared_->running.erase(it);
    }
}

}  // namespace runtime::platform
