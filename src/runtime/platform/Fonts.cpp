/*
 * Maps the application's own font family names onto installed faces and answers questions about
 * families. registerAliases joins one familyRule per name into a single fontconfig document and
 * loads it into the process's current configuration, once. availableFamilies and hasFamily query
 * that same configuration, while resolvedFace asks Pango's font map what a request really ends up
 * as. For resolvedFace to report the substituted faces, the rules have to be loaded before it.
 */
#include "runtime/platform/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "runtime/loop/DebugConsole.h"

namespace runtime::platform {

namespace {

// Stays false both before the first attempt and after a failed one, so aliasesRegistered does not
// tell these two apart.
bool registered = false;
// Set before any work is done, so a failure is final: later calls return the stored false without
// trying or logging again.
bool attempted = false;

// One rule per application family: the asked-for name is replaced by the
// installed face (and weight where the name carries one), so the family never
// falls through to fontconfig's general fallback list.
std::string familyRule(const char* name, const char* face, const char* weight, double scale = 1) {
    // The arguments enter the XML unescaped, so they must not contain "&" or "<"; all rules share
    // one document, and a malformed one makes the whole load fail.
    std::string rule =
        "<match target=\"pattern\">"
        "<test name=\"family\" qual=\"first\"><string>" + std::string(name) + "</string></test>"
        "<edit name=\"family\" mode=\"assign_replace\" binding=\"strong\"><string>" +
        std::string(face) + "</string></edit>";
    // Without a weight the rule leaves the caller's choice alone; with one, "bold" wins even when
    // normal weight was asked for.
    if (weight) {
        rule += "<edit name=\"weight\" mode=\"assign\" binding=\"strong\"><const>" +
                std::string(weight) + "</const></edit>";
    }
    // With a scale of 1.5, a request for 20 pixels is matched at 30.
    if (scale != 1) {
        // Pango takes the matched pixel size for both drawing and measuring,
        // so the text field's extents grow with the face.
        rule += "<edit name=\"pixelsize\" mode=\"assign\"><times><name>pixelsize</name><double>" +
                std::to_string(scale) + "</double></times></edit>";
    }
    rule += "</match>";
    return rule;
}

// Works byte by byte; taking unsigned char keeps tolower defined for the bytes above 127 found in
// UTF-8 names.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

bool Fonts::registerAliases() {
    if (attempted) return registered;
    attempted = true;
    if (!FcInit()) {
        loop::DebugConsole::write("Fonts: fontconfig could not start; text uses default faces");
        return false;
    }
    std::string xml =
        "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>" +
        familyRule(DISPLAY_FAMILY, "Comfortaa", nullptr) +
        familyRule(SCRIPT_FAMILY, "Kaushan Script", nullptr, SCRIPT_SCALE) +
        familyRule(BOLD_SANS_FAMILY, "Open Sans", "bold") +
        familyRule(UI_FAMILY, "Quicksand", nullptr) + "</fontconfig>";
    FcConfig* config = FcConfigGetCurrent();
    if (!config ||
        !FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue)) {
        loop::DebugConsole::write("Fonts: the font family rules were refused; text uses default faces");
        return false;
    }
    registered = true;
    return true;
}

bool Fonts::aliasesRegistered() { return registered; }

std::vector<std::string> Fonts::availableFamilies() {
    std::vector<std::string> families = {DISPLAY_FAMILY, SCRIPT_FAMILY, BOLD_SANS_FAMILY, UI_FAMILY};
    // Holds lower-case keys, so an installed family that differs from an application name only in
    // case is not listed twice.
    std::set<std::string> seen;
    for (const auto& f : families) seen.insert(lower(f));

    // The set sorts the names and merges the many styles that report the same family.
    std::set<std::string> installed;
    if (FcInit()) {
        FcPattern* pattern = FcPatternCreate();
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
        // An empty pattern matches every font, and the null configuration means the current one.
        FcFontSet* set = FcFontList(nullptr, pattern, objects);
        if (set) {
            for (int i = 0; i < set->nfont; ++i) {
                FcChar8* family = nullptr;
                // One font can carry several family names, so n runs until there is no further
                // value. The strings belong to the font set and are copied before it is destroyed.
                for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n) {
                    installed.insert(reinterpret_cast<const char*>(family));
                }
            }
            FcFontSetDestroy(set);
        }
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
    }
    // Of names that differ only in case, the first in byte order is kept: "Foo" before "foo".
    for (const auto& family : installed) {
        if (seen.insert(lower(family)).second) families.push_back(family);
    }
    return families;
}

// Queries fontconfig afresh on each call. The four application names count as present even when
// their rules were not loaded.
bool Fonts::hasFamily(const std::string& family) {
    const std::string wanted = lower(family);
    for (const auto& f : availableFamilies()) {
        if (lower(f) == wanted) return true;
    }
    return false;
}

std::string Fonts::resolvedFace(const std::string& family, bool bold) {
    // The default map stays Pango's and is not released here, unlike the context made from it.
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(map);
    PangoFontDescription* wanted = pango_font_description_new();
    pango_font_description_set_family(wanted, family.c_str());
    pango_font_description_set_weight(wanted, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(wanted, 12 * PANGO_SCALE);

    std::string face;
    // If no font can be loaded, the result is an empty string.
    if (PangoFont* font = pango_font_map_load_font(map, context, wanted)) {
        PangoFontDescription* actual = pango_font_describe(font);
        // Dropping the size leaves only family and style in the text.
        pango_font_description_unset_fields(actual, PANGO_FONT_MASK_SIZE);
        char* text = pango_font_description_to_string(actual);
        face = text;
        g_free(text);
        pango_font_description_free(actual);
        g_object_unref(font);
    }
    pango_font_description_free(wanted);
    g_object_unref(context);
    return face;
}

}  // namespace runtime::platform
