#pragma once

#include <optional>
#include <string>

namespace customerGame::data {

// One entry of the customer roster. Style 1 (the plain look) always exists;
// the six letter flags are styles 2 to 7 and the extra flags styles 8 to 23.
class CustomerData {
public:
    // The most extra styles a customer can show.
    static constexpr int MAX_EXTRA_STYLES = 16;

    CustomerData(std::string clipName, std::string customerPack, bool hasStyleB = false, bool hasStyleH = false,
                 bool hasStyleW = false, bool hasStyleX = false, bool hasStyleY = false, bool hasStyleZ = false,
                 double extraStyles = 0, std::optional<std::string> displayName = std::nullopt);

    // Extra style flag k, 1 to 16; false outside that range.
    bool hasStyleExtra(int k) const;

    std::string clipName;
    std::string customerName;
    std::string customerPack;
    bool hasStyleB = false;
    bool hasStyleH = false;
    bool hasStyleW = false;
    bool hasStyleX = false;
    bool hasStyleY = false;
    bool hasStyleZ = false;
    bool hasStyleExtra1 = false;
    bool hasStyleExtra2 = false;
    bool hasStyleExtra3 = false;
    bool hasStyleExtra4 = false;
    bool hasStyleExtra5 = false;
    bool hasStyleExtra6 = false;
    bool hasStyleExtra7 = false;
    bool hasStyleExtra8 = false;
    bool hasStyleExtra9 = false;
    bool hasStyleExtra10 = false;
    bool hasStyleExtra11 = false;
    bool hasStyleExtra12 = false;
    bool hasStyleExtra13 = false;
    bool hasStyleExtra14 = false;
    bool hasStyleExtra15 = false;
    bool hasStyleExtra16 = false;

private:
    bool* extraFlag(int k);
};

}  // namespace customerGame::data
