#pragma once

#include <string>
#include <vector>

namespace runtime::platform {

// The application's font families. The three record names (the families a
// saved bubble or card stores) and one face for the interface resolve, through
// fontconfig rules that the program registers in its own process, to the
// Debian fonts installed with it. Nothing is written to the user's
// configuration.
class Fonts {
public:
    // Rounded display face: the application's main font.
    static constexpr const char* DISPLAY_FAMILY = "Bramblyn Regular";
    // Handwritten script face. Saved bubbles set it at two thirds of the size
    // of the other families (20 against 30), a size at which ordinary faces
    // read much smaller; the family's face is therefore drawn SCRIPT_SCALE
    // times the size asked for, which brings its x-height and weight level
    // with the others'.
    static constexpr const char* SCRIPT_FAMILY = "Hey Gorgeous";
    static constexpr double SCRIPT_SCALE = 1.5;
    // Bold sans face.
    static constexpr const char* BOLD_SANS_FAMILY = "Source Sans Pro Bold";
    // Face of the interface (labels, buttons, the text-entry field's fallback).
    static constexpr const char* UI_FAMILY = "Mirthwick UI";

    Fonts() = delete;

    // Adds the family rules to the process's fontconfig configuration. Call
    // once at start-up, before any text is laid out; later calls do nothing.
    // Returns false (and logs) when fontconfig refused the rules, in which case
    // text falls back to the system's default faces.
    static bool registerAliases();

    // Whether registerAliases has succeeded in this process.
    static bool aliasesRegistered();

    // The families text can ask for: the application's four names first, then
    // every family installed on the machine, each once, in sorted order.
    static std::vector<std::string> availableFamilies();

    // Whether `family` is one of availableFamilies (case-insensitive).
    static bool hasFamily(const std::string& family);

    // The family and style of the installed face that text asking for
    // `family` (bold or not) is drawn in, as "Family Style", e.g. "Comfortaa
    // Bold". Goes through the same font map that draws text fields.
    static std::string resolvedFace(const std::string& family, bool bold = false);
};

}  // namespace runtime::platform
