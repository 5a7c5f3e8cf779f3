#include "art/symbols/AllSymbols.h"

#include "art/ArtLibrary.h"
#include "art/symbols/house/HouseSymbols.h"

// Areas whose drawings land with their own screens and models are taken in
// as soon as their class exists, so an area can be added without touching
// this file first. An area not listed here is added to the list below.
#if __has_include("art/symbols/shell/ShellSymbols.h")
#include "art/symbols/shell/ShellSymbols.h"
#define MW_ART_AREA_SHELL 1
#endif
#if __has_include("art/symbols/screens/ScreensSymbols.h")
#include "art/symbols/screens/ScreensSymbols.h"
#define MW_ART_AREA_SCREENS 1
#endif
#if __has_include("art/symbols/clothing/ClothingSymbols.h")
#include "art/symbols/clothing/ClothingSymbols.h"
#define MW_ART_AREA_CLOTHING 1
#endif
#if __has_include("art/symbols/rig/RigSymbols.h")
#include "art/symbols/rig/RigSymbols.h"
#define MW_ART_AREA_RIG 1
#endif
#if __has_include("art/symbols/content/ContentSymbols.h")
#include "art/symbols/content/ContentSymbols.h"
#define MW_ART_AREA_CONTENT 1
#endif
#if __has_include("art/symbols/customers/CustomersSymbols.h")
#include "art/symbols/customers/CustomersSymbols.h"
#define MW_ART_AREA_CUSTOMERS 1
#endif
#if __has_include("art/symbols/widgets/WidgetsSymbols.h")
#include "art/symbols/widgets/WidgetsSymbols.h"
#define MW_ART_AREA_WIDGETS 1
#endif
#if __has_include("art/symbols/editor/EditorSymbols.h")
#include "art/symbols/editor/EditorSymbols.h"
#define MW_ART_AREA_EDITOR 1
#endif
#if __has_include("art/symbols/scenes/ScenesSymbols.h")
#include "art/symbols/scenes/ScenesSymbols.h"
#define MW_ART_AREA_SCENES 1
#endif
#if __has_include("art/symbols/cards/CardsSymbols.h")
#include "art/symbols/cards/CardsSymbols.h"
#define MW_ART_AREA_CARDS 1
#endif
#if __has_include("art/symbols/ads/AdsSymbols.h")
#include "art/symbols/ads/AdsSymbols.h"
#define MW_ART_AREA_ADS 1
#endif

namespace art::symbols {

void AllSymbols::define(ArtLibrary& library) {
    house::HouseSymbols::define(library);
#ifdef MW_ART_AREA_SHELL
    shell::ShellSymbols::define(library);
#endif
#ifdef MW_ART_AREA_SCREENS
    screens::ScreensSymbols::define(library);
#endif
#ifdef MW_ART_AREA_CLOTHING
    clothing::ClothingSymbols::define(library);
#endif
#ifdef MW_ART_AREA_RIG
    rig::RigSymbols::define(library);
#endif
#ifdef MW_ART_AREA_CONTENT
    content::ContentSymbols::define(library);
#endif
#ifdef MW_ART_AREA_CUSTOMERS
    customers::CustomersSymbols::define(library);
#endif
#ifdef MW_ART_AREA_WIDGETS
    widgets::WidgetsSymbols::define(library);
#endif
#ifdef MW_ART_AREA_EDITOR
    editor::EditorSymbols::define(library);
#endif
#ifdef MW_ART_AREA_SCENES
    scenes::ScenesSymbols::define(library);
#endif
#ifdef MW_ART_AREA_CARDS
    cards::CardsSymbols::define(library);
#endif
#ifdef MW_ART_AREA_ADS
    ads::AdsSymbols::define(library);
#endif
}

}  // namespace art::symbols
