#pragma once

#include <memory>
#include <string>

namespace runtime::display {
class Container;
}

namespace customerGame::utils {

class APIHelper;

// The cross-promotion loader. This build fetches no promotion icons: every
// icon counts as settled at once and no button is shown.
class AppPromoLoader {
public:
    AppPromoLoader(APIHelper* apiHelper, std::string gameSKU, std::string platform);

    void setPromoFailsafeMode(const std::string& mode);
    void setDefaultPromoURL(int n, const std::string& link);
    void loadPromoButtonImages();
    bool areAllIconsAvailable() const { return true; }
    void showPromoButton(int n, const std::shared_ptr<runtime::display::Container>& container, double x,
                         double y, double scale = 1);
    void removePromoButtons();

    APIHelper* apiHelper = nullptr;
    std::string gameSKU;
    std::string platform;
};

}  // namespace customerGame::utils
