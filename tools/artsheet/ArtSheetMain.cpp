// artsheet: draws art symbols into a PNG file so a person can look at them.
//
//   artsheet NAME OUT.png [--frame N | --label L | --all-frames]
//   artsheet --family FAMILY OUT.png
//   artsheet --names NAME,NAME,... OUT.png
//   artsheet --list
// Options: --scale S, --background RRGGBB, --cell WxH, --columns N.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/ArtSheet.h"
#include "customerGame/utils/TableArt.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/io/PngCodec.h"
#include "runtime/platform/Fonts.h"

namespace {

int usage() {
    std::cerr << "usage: artsheet NAME OUT.png [--frame N | --label L | --all-frames]\n"
                 "       artsheet --family FAMILY OUT.png\n"
                 "       artsheet --names NAME,NAME,... OUT.png\n"
                 "       artsheet --list\n"
                 "options: --scale S (pixels per unit, default 2), --background RRGGBB,\n"
                 "         --cell WxH (contact sheet cell in units, default 120x120), --columns N\n";
    return 2;
}

double number(const std::string& text, const char* what) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !(v > 0)) throw std::invalid_argument(std::string("bad ") + what + ": " + text);
    return v;
}

void writePng(const runtime::display::PixelBuffer& buffer, const std::string& path) {
    runtime::io::RasterView view(reinterpret_cast<const std::uint32_t*>(buffer.data()), buffer.width(), buffer.height(),
                                 buffer.stride() / 4, true);
    const auto bytes = runtime::io::PngCodec::encode(view, false, runtime::io::PngCodec::Compression::LibraryDefault);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<std::string> splitNames(const std::string& list) {
    std::vector<std::string> names;
    std::stringstream in(list);
    std::string name;
    while (std::getline(in, name, ',')) {
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    customerGame::utils::TableArt::install();
    std::vector<std::string> positional;
    art::ArtSheet::Options options;
    art::ArtSheet::FrameChoice choice;
    bool allFrames = false, list = false;
    std::string family, names;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            auto value = [&]() -> std::string {
                if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
                return argv[++i];
            };
            if (arg == "--frame") {
                choice.frame = static_cast<int>(number(value(), "frame"));
            } else if (arg == "--label") {
                choice.label = value();
            } else if (arg == "--all-frames") {
                allFrames = true;
            } else if (arg == "--family") {
                family = value();
            } else if (arg == "--names") {
                names = value();
            } else if (arg == "--list") {
                list = true;
            } else if (arg == "--scale") {
                options.scale = number(value(), "scale");
            } else if (arg == "--columns") {
                options.columns = static_cast<int>(number(value(), "column count"));
            } else if (arg == "--background") {
                const std::string v = value();
                char* end = nullptr;
                unsigned long rgb = std::strtoul(v.c_str(), &end, 16);
                if (v.size() != 6 || *end != '\0') throw std::invalid_argument("bad background: " + v);
                options.background = static_cast<std::uint32_t>(rgb);
            } else if (arg == "--cell") {
                const std::string v = value();
                const auto x = v.find('x');
                if (x == std::string::npos) throw std::invalid_argument("bad cell size: " + v);
                options.cellWidth = number(v.substr(0, x), "cell width");
                options.cellHeight = number(v.substr(x + 1), "cell height");
            } else if (arg == "-h" || arg == "--help") {
                return usage();
            } else if (!arg.empty() && arg[0] == '-') {
                throw std::invalid_argument("unknown option " + arg);
            } else {
                positional.push_back(arg);
            }
        }

        const auto& library = art::ArtLibrary::instance();
        if (list) {
            for (const auto& f : library.families()) {
                for (const auto& n : library.familyMembers(f)) std::cout << f << "\t" << n << "\n";
            }
            for (const auto& n : library.names()) {
                bool inFamily = false;
                for (const auto& f : library.families()) {
                    for (const auto& m : library.familyMembers(f)) inFamily = inFamily || m == n;
                }
                if (!inFamily) std::cout << "-\t" << n << "\n";
            }
            return 0;
        }

        runtime::platform::Fonts::registerAliases();
        std::shared_ptr<runtime::display::PixelBuffer> picture;
        std::string out;
        if (!family.empty() || !names.empty()) {
            if (positional.size() != 1) return usage();
            out = positional[0];
            std::vector<std::string> members = family.empty() ? splitNames(names) : library.familyMembers(family);
            if (members.empty()) throw std::invalid_argument("no symbols in family \"" + family + "\"");
            picture = art::ArtSheet::renderContactSheet(library, members, options);
        } else {
            if (positional.size() != 2) return usage();
            out = positional[1];
            picture = allFrames ? art::ArtSheet::renderAllFrames(library, positional[0], options)
                                : art::ArtSheet::renderSymbol(library, positional[0], choice, options);
        }
        writePng(*picture, out);
        std::cout << "wrote " << out << " (" << picture->width() << "x" << picture->height() << ")\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "artsheet: " << e.what() << "\n";
        return 1;
    }
}
