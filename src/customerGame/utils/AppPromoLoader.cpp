#include "customerGame/utils/AppPromoLoader.h"

#include <utility>

namespace customerGame::utils {

AppPromoLoader::AppPromoLoader(APIHelper* apiHelper, std::string gameSKU, std::string platform)
    : apiHelper(apiHelper), gameSKU(std::move(gameSKU)), platform(std::move(platform)) {}

void AppPromoLoader::setPromoFailsafeMode(const std::string&) {}
void AppPromoLoader::setDefaultPromoURL(int, const std::string&) {}
void AppPromoLoader::loadPromoButtonImages() {}
void AppPromoLoader::showPromoButton(int, const std::shared_ptr<runtime::display::Container>&, double,
                                     double, double) {}
void AppPromoLoader::removePromoButtons() {}

}  // namespace customerGame::utils
