#pragma once

#include <string>
#include <string_view>

#include "runtime/platform/DesktopOpener.h"

namespace runtime::platform {

// Opens outside links in the desktop's browser. Only http and https links
// with a host are opened; anything else (javascript:, file:, custom schemes,
// text with spaces or control characters) is refused and logged.
class LinkOpener {
public:
    explicit LinkOpener(DesktopOpener opener = DesktopOpener());

    // True when the link was handed to the opener.
    bool open(const std::string& url) const;

    static bool isAllowed(std::string_view url);

private:
    DesktopOpener opener_;
};

}  // namespace runtime::platform
