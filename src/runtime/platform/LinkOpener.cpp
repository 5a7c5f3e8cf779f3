/*
 * Lets only web links through to the desktop opener. open first asks isAllowed, and logs both
 * refusals and failed launches; true means that the opener reported success.
 */
#include "runtime/platform/LinkOpener.h"

#include <cctype>

#include "runtime/loop/DebugConsole.h"

namespace runtime::platform {

namespace {

// The link as it may appear in a log line: control characters shown as "?".
std::string printable(const std::string& url) {
    // Caps what a very long link can add to the log.
    std::string out = url.substr(0, 300);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return out;
}

}  // namespace

LinkOpener::LinkOpener(DesktopOpener opener) : opener_(std::move(opener)) {}

bool LinkOpener::isAllowed(std::string_view url) {
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    const auto colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme;
    for (char c : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return false;
    const std::string_view rest = url.substr(colon + 1);
    if (rest.substr(0, 2) != "//") return false;
    // The authority ends at the first "/", "?" or "#": "//a.b/c" gives "a.b". With none of them,
    // the huge count makes substr take the rest.
    const std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    const auto at = authority.rfind('@');
    const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    // What follows the last "@" must start with a host: "u@h:80" passes, ":80" alone does not.
    return !host.empty() && host[0] != ':';
}

bool LinkOpener::open(const std::string& url) const {
    if (!isAllowed(url)) {
        loop::DebugConsole::write("Links: refused to open \"" + printable(url) + "\" (only http and https links open)");
        return false;
    }
    const io::IoResult started = opener_.open(url);
    if (!started) {
        loop::DebugConsole::write("Links: could not open " + printable(url) + ": " + started.message());
        return false;
    }
    return true;
}

}  // namespace runtime::platform
