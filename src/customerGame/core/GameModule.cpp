#include "customerGame/core/GameModule.h"

namespace customerGame::core {

GameModule::GameModule() = default;
GameModule::~GameModule() = default;

void GameModule::initGame(void*) {}
void GameModule::setupLogging() {}
std::string GameModule::getLoggingPrefix() { return ""; }
void GameModule::handleAppActivate(const runtime::events::Event*) {}
void GameModule::handleAppDeactivate(const runtime::events::Event*) {}

void GameModule::handleResize(const runtime::events::Event*, double, double) {}
bool GameModule::isTablet() { return false; }
double GameModule::adjustAdHeight(double height, bool) { return height; }
void GameModule::adjustTopPadding(const events::AdOffsetEvent&) {}

void GameModule::showSplashScreen() {}
void GameModule::removeSplashScreen() {}
void GameModule::showCharacterSelectScreen(double) {}
void GameModule::removeCharacterSelectScreen() {}
void GameModule::showCharacterEditorScreen(const data::RecordObject*) {}
void GameModule::removeCharacterEditorScreen() {}
void GameModule::showSceneSelectScreen(double) {}
void GameModule::removeSceneSelectScreen() {}
void GameModule::showScenePreviewScreen(double, bool) {}
void GameModule::removeScenePreviewScreen() {}
void GameModule::showSceneEditorScreen(const data::RecordObject*) {}
void GameModule::removeSceneEditorScreen() {}
void GameModule::showTrovecardPreviewScreen(const data::RecordObject*) {}
void GameModule::removeTrovecardPreviewScreen() {}
void GameModule::showTrovecardEditorScreen(const data::RecordObject&) {}
void GameModule::removeTrovecardEditorScreen() {}
void GameModule::showTrovecardTextEditorScreen(const data::RecordObject*) {}
void GameModule::removeTrovecardTextEditorScreen() {}
void GameModule::showSettingsScreen() {}
void GameModule::removeSettingsScreen() {}
void GameModule::showPopupScreen(const std::string&, Callback, Callback, bool, bool) {}
void GameModule::removePopupScreen() {}
void GameModule::showPopupWindow(const std::string&, const std::string&, bool,
                                 const std::vector<std::string>&, const std::vector<std::string>&,
                                 const std::vector<bool>&, bool) {}
void GameModule::removePopupWindow() {}
void GameModule::showSaveWarningPopup() {}
void GameModule::removeSaveWarningPopup() {}
void GameModule::showTransitionScreen(std::shared_ptr<runtime::display::Container>, bool, Callback,
                                      bool) {}
void GameModule::removeTransitionScreen() {}

void GameModule::showHelp(bool) {}
void GameModule::showMessageBar(const std::string&) {}
void GameModule::removeMessageBar(const runtime::events::Event*) {}
void GameModule::showBannerPlaceholder(bool) {}
void GameModule::updateBannerPlaceholder(double) {}
bool GameModule::removeBannerPlaceholder() { return false; }
void GameModule::forceGarbageCollection() {}

}  // namespace customerGame::core
