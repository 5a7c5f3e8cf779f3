// wardrobe_sheet: a review sheet of every clothing item of one slot type on
// a plain figure of one gender, each cell labelled with the item's tag.
//
//   wardrobe_sheet TYPE male|female OUT.png [--columns N] [--from K --count N]

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "ReviewFigure.h"
#include "art/Palette.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/utils/TableArt.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/TextField.h"
#include "runtime/io/PngCodec.h"
#include "runtime/platform/Fonts.h"
#include "runtime/platform/HeadlessBackend.h"

namespace {

void writePng(const runtime::display::PixelBuffer& buffer, const std::string& path) {
    runtime::platform::HeadlessBackend::writePng(buffer, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: wardrobe_sheet TYPE male|female OUT.png [--columns N] [--from K] [--count N] [--zoom Z --at X,Y] [--head 0] [--frame N]\n";
        return 2;
    }
    const std::string type = argv[1];
    const char gender = std::string(argv[2]) == "male" ? 'M' : 'F';
    const std::string out = argv[3];
    int columns = 10, from = 0, count = 100000;
    // --zoom Z --at X,Y: a close-up about the rig point (X, Y) (the feet are near 80,166).
    double zoom = 0.92, atX = 82, atY = 90;
    bool showHead = true;
    int rigFrame = 1;  // --frame N: the rig pose the figure stands in  // --head 0 hides the head to see collars and necklaces
    for (int i = 4; i + 1 < argc; i += 2) {
        const std::string opt = argv[i];
        const int v = std::atoi(argv[i + 1]);
        if (opt == "--columns") columns = v;
        if (opt == "--from") from = v;
        if (opt == "--count") count = v;
        if (opt == "--frame") rigFrame = v;
        if (opt == "--head") showHead = v != 0;
        if (opt == "--zoom") zoom = std::atof(argv[i + 1]);
        if (opt == "--at") std::sscanf(argv[i + 1], "%lf,%lf", &atX, &atY);
    }
    customerGame::utils::TableArt::install();
    runtime::platform::Fonts::registerAliases();
    const customerGame::data::ClothingData catalogue;
    std::vector<std::shared_ptr<const customerGame::data::ClothingItem>> items;
    for (const auto& item : catalogue.clothing)
        if (item->type == type) items.push_back(item);
    if (from > 0) items.erase(items.begin(), items.begin() + std::min<size_t>(items.size(), from));
    if (items.size() > static_cast<size_t>(count)) items.resize(static_cast<size_t>(count));

    const double cellW = 80, cellH = 150, capH = 14, scale = 2;
    const int rows = std::max<int>(1, static_cast<int>((items.size() + columns - 1) / columns));
    runtime::display::PixelBuffer sheet(static_cast<int>(columns * cellW * scale),
                                        static_cast<int>(rows * (cellH + capH) * scale), false, 0xFFF4F0E8);
    for (size_t i = 0; i < items.size(); ++i) {
        const double left = static_cast<double>(i % columns) * cellW;
        const double top = static_cast<double>(i / columns) * (cellH + capH);
        runtime::display::TextField caption;
        runtime::display::TextField::Format format;
        format.size = 8;
        format.bold = true;
        format.color = art::Palette::INK;
        format.align = runtime::display::TextField::Align::CENTER;
        caption.setDefaultTextFormat(format);
        caption.setWidth(cellW);
        caption.setHeight(capH);
        try {
            auto figure = ReviewFigure::make(catalogue, *items[i], gender, static_cast<int>(i), rigFrame);
            // The figure stands on y 168 about x 82; show it from the hat line down.
            const double fit = zoom;
            if (!showHead)
                for (const char* h : {"head", "back_hair", "back_hat", "back_beard"})
                    if (auto holder = figure->getChildByName(h)) holder->setVisible(false);
            // Each cell is drawn on its own so a close-up stays inside it.
            runtime::display::PixelBuffer cell(static_cast<int>(cellW * scale), static_cast<int>(cellH * scale), false,
                                               0xFFF4F0E8);
            const double dx = cellW / 2 - atX * fit, dy = cellH / 2 - atY * fit;
            cell.draw(*figure, runtime::geom::Matrix(fit * scale, 0, 0, fit * scale, dx * scale, dy * scale), {}, true);
            sheet.copyPixels(cell, cell.rect(), {left * scale, top * scale});
            caption.setText(items[i]->tag);
        } catch (const std::exception& e) {
            format.color = art::Palette::CORAL_DEEP;
            caption.setDefaultTextFormat(format);
            caption.setText(items[i]->tag + ": " + e.what());
            std::cerr << items[i]->tag << ": " << e.what() << "\n";
        }
        sheet.draw(caption, runtime::geom::Matrix(scale, 0, 0, scale, left * scale, (top + cellH) * scale), {}, true);
    }
    writePng(sheet, out);
    std::cout << "wrote " << out << " (" << items.size() << " items)\n";
    return 0;
}
