/*
 * Fills one library by handing the same reference to the define function of each area in turn.
 * Nothing is returned or kept here, so the library is the only thing the areas share. An area that
 * is left out of this list is not defined by this call.
 */
#include "art/symbols/AllSymbols.h"

#include "art/ArtLibrary.h"
#include "art/symbols/ads/AdsSymbols.h"
#include "art/symbols/bubble/BubbleSymbols.h"
#include "art/symbols/cards/CardsSymbols.h"
#include "art/symbols/face/FaceSymbols.h"
#include "art/symbols/gallery/GallerySymbols.h"
#include "art/symbols/house/HouseSymbols.h"
#include "art/symbols/menus/MenusSymbols.h"
#include "art/symbols/rig/RigSymbols.h"
#include "art/symbols/sceneeditor/SceneEditorSymbols.h"
#include "art/symbols/screens/ScreensSymbols.h"
#include "art/symbols/shell/ShellSymbols.h"
#include "art/symbols/strips/StripsSymbols.h"
#include "art/symbols/taviscreens/TaviScreensSymbols.h"
#include "art/symbols/textentry/TextEntrySymbols.h"
#include "art/symbols/widgets/WidgetsSymbols.h"

namespace art::symbols {

// A new area of drawings adds its include above and one line here.
void AllSymbols::define(ArtLibrary& library) {
    house::HouseSymbols::define(library);
    shell::ShellSymbols::define(library);
    screens::ScreensSymbols::define(library);
    // This call also brings in the house ad banners and interstitials, because AdsSymbols::define
    // ends by calling HouseAdSymbols::define. They therefore need no line of their own here.
    ads::AdsSymbols::define(library);
    face::FaceSymbols::define(library);
    rig::RigSymbols::define(library);
    bubble::BubbleSymbols::define(library);
    cards::CardsSymbols::define(library);
    textentry::TextEntrySymbols::define(library);
    widgets::WidgetsSymbols::define(library);
    strips::StripsSymbols::define(library);
    taviscreens::TaviScreensSymbols::define(library);
    gallery::GallerySymbols::define(library);
    menus::MenusSymbols::define(library);
    sceneeditor::SceneEditorSymbols::define(library);
}

}  // namespace art::symbols
