// head_sheets: review sheets of the head-group art on a plain head.
//
//   head_sheets OUT_DIR
//
// Writes hair.png (every hair style), hair_cap.png and hair_helmet.png (the
// same under a cap and a helmet, fits 2 and 3), bangs.png, beards.png,
// hats_N.png (every hat over one hair style) and face.png, each cell
// labelled with the item's tag.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "HeadStack.h"
#include "art/Palette.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/utils/TableArt.h"
#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/TextField.h"
#include "runtime/io/PngCodec.h"
#include "runtime/platform/Fonts.h"
#include "runtime/platform/HeadlessBackend.h"

namespace {

using customerGame::data::ClothingData;
using customerGame::data::ClothingItem;
using runtime::display::Container;
using runtime::display::PixelBuffer;
using runtime::display::TextField;
using runtime::geom::Matrix;

// Cell size in unscaled units. Both the buffer size and the drawing matrices multiply it by SCALE,
// so at 1.5 a cell is 225 by 262.5 pixels and a row of eight is 1800 pixels wide.
constexpr double CELL_W = 150, CELL_H = 175;
// Not constexpr because main raises it to 4 for the close look. sheet reads it while it sizes the
// buffer and while it draws, so it has to be set before sheet is called.
double SCALE = 1.5;

void writePng(const PixelBuffer& buffer, const std::string& path) {
    runtime::platform::HeadlessBackend::writePng(buffer, path);
}

// Fills the grid row by row, in the order of the cells, and writes one PNG once the whole grid is
// drawn.
void sheet(const ClothingData& catalogue, const std::vector<std::pair<std::string, headreview::Outfit>>& cells,
           const std::string& path, int columns = 8) {
    // Rounds up so a part-filled last row still gets space: 9 cells in 8 columns give (9 + 7) / 8
    // = 2 rows.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    PixelBuffer buffer(static_cast<int>(columns * CELL_W * SCALE), static_cast<int>(rows * CELL_H * SCALE), false, 0xFFF4EFE6);
    for (size_t i = 0; i < cells.size(); ++i) {
        // Cell 10 of an eight-column sheet is column 2, row 1, so left is 300 and top is 175.
        const double left = static_cast<double>(i % columns) * CELL_W, top = static_cast<double>(i / columns) * CELL_H;
        // An outfit that throws while it is stacked or drawn costs only its own picture. The error
        // goes to stderr under the cell's name, and the loop goes on with the label and the next
        // cell.
        try {
            auto head = headreview::stackHead(catalogue, cells[i].second);
            // The head's origin lands 92 right and 128 down in its cell. The matrix offset is in
            // pixels, so it needs SCALE as well: cell 0 at 1.5 puts the origin at (138, 192).
            buffer.draw(*head, Matrix(SCALE, 0, 0, SCALE, (left + 92) * SCALE, (top + 128) * SCALE), {}, true);
        } catch (const std::exception& e) {
            std::cerr << cells[i].first << ": " << e.what() << "\n";
        }
        TextField label;
        TextField::Format format;
        format.size = 9;
        format.bold = true;
        format.color = art::Palette::INK;
        format.align = TextField::Align::CENTER;
        label.setDefaultTextFormat(format);
        label.setWidth(CELL_W);
        label.setHeight(14);
        label.setText(cells[i].first);
        // The label starts 16 units above the cell's bottom edge and is 14 high, which leaves 2
        // units before the next row.
        buffer.draw(label, Matrix(SCALE, 0, 0, SCALE, left * SCALE, (top + CELL_H - 16) * SCALE), {}, true);
    }
    writePng(buffer, path);
    std::cout << path << "\n";
}

}  // namespace

// Runs in one of two modes. A second argument gives zoom.png alone and returns early; without it
// the whole catalogue is sorted by type and drawn sheet by sheet.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: head_sheets OUT_DIR\n";
        return 2;
    }
    runtime::platform::Fonts::registerAliases();
    customerGame::utils::TableArt::install();
    const std::filesystem::path dir = argv[1];
    if (argc >= 3) {
        // A close look at a few outfits: "hair,bangs,beard,hat,face;..." at a larger scale.
        SCALE = 4;
        const ClothingData catalogue;
        std::vector<std::pair<std::string, headreview::Outfit>> cells;
        std::string list = argv[2];
        size_t start = 0;
        // find gives npos after the last ';', which min turns into the list's length. For "a;b"
        // the specs end at 1 and 3, then start becomes 4 and the loop stops.
        while (start <= list.size()) {
            const size_t end = std::min(list.find(';', start), list.size());
            const std::string spec = list.substr(start, end - start);
            headreview::Outfit o;
            std::string* fields[] = {&o.hair, &o.bangs, &o.beard, &o.hat, &o.face};
            size_t f = 0, p = 0;
            // Fields are matched by position and may be empty: ",,x" sets only the beard. Fields
            // left off the end stay empty, and text after a fifth comma is ignored.
            while (f < 5 && p <= spec.size()) {
                const size_t q = std::min(spec.find(',', p), spec.size());
                *fields[f++] = spec.substr(p, q - p);
                p = q + 1;
            }
            cells.emplace_back(spec, o);
            start = end + 1;
        }
        std::filesystem::create_directories(dir);
        sheet(catalogue, cells, (dir / "zoom.png").string(), 4);
        return 0;
    }
    std::filesystem::create_directories(dir);
    const ClothingData catalogue;
    // These pointers are borrowed from the catalogue, which must outlive them.
    std::vector<const ClothingItem*> hair, bangs, beards, hats, faces;
    for (const auto& item : catalogue.clothing) {
        if (item->type == ClothingItem::TYPE_HAIR) hair.push_back(item.get());
        if (item->type == ClothingItem::TYPE_BANGS) bangs.push_back(item.get());
        if (item->type == ClothingItem::TYPE_FACIALHAIR) beards.push_back(item.get());
        if (item->type == ClothingItem::TYPE_HAT) hats.push_back(item.get());
        if (item->type == ClothingItem::TYPE_ACC_FACE) faces.push_back(item.get());
    }
    // Builds labelled cells for the items from index from up to from + count, cut off at the end
    // of the list. dress decides what each outfit wears besides or around the item.
    const auto cellsOf = [](const std::vector<const ClothingItem*>& items, auto dress, size_t from = 0, size_t count = 10000) {
        std::vector<std::pair<std::string, headreview::Outfit>> cells;
        for (size_t i = from; i < items.size() && i < from + count; ++i) {
            headreview::Outfit o;
            dress(o, *items[i]);
            cells.emplace_back(items[i]->tag, o);
        }
        return cells;
    };
    // Picks the hair colour from the tag's hash, so neighbouring styles tend to differ while one
    // tag keeps its colour for the whole run.
    const auto colorFor = [](const std::string& tag) {
        constexpr std::uint32_t shades[] = {0x6B3E1F, 0x2B2238, 0xD9A441, 0xA0522D, 0x8F4F17, 0xC0C0C0, 0xE86FA8};
        return shades[std::hash<std::string>{}(tag) % 7];
    };
    const auto out = [&](const char* name) { return (dir / name).string(); };
    // 130 styles give three sheets of 64, 64 and 2. The strict comparison keeps 128 styles from
    // starting an empty third sheet.
    for (size_t part = 0; part * 64 < hair.size(); ++part)
        sheet(catalogue, cellsOf(hair, [&](headreview::Outfit& o, const ClothingItem& i) { o.hair = i.tag; o.hairColor = colorFor(i.tag); }, part * 64, 64),
              out(("hair_" + std::to_string(part + 1) + ".png").c_str()));
    // The sheets under a hat leave hairColor at the Outfit default, so shape is all that differs
    // between cells.
    sheet(catalogue, cellsOf(hair, [](headreview::Outfit& o, const ClothingItem& i) { o.hair = i.tag; o.hat = "tint_cap_urban"; }, 0, 64), out("hair_cap_1.png"));
    sheet(catalogue, cellsOf(hair, [](headreview::Outfit& o, const ClothingItem& i) { o.hair = i.tag; o.hat = "tint_cap_urban"; }, 64, 64), out("hair_cap_2.png"));
    sheet(catalogue, cellsOf(hair, [](headreview::Outfit& o, const ClothingItem& i) { o.hair = i.tag; o.hat = "tint_helmet_classic"; }, 64, 64), out("hair_helmet_2.png"));
    // stackHead draws bangs only over a hair item that has OPTIONS_SUPPORTS_BANGS, so the hair
    // named here must have it.
    sheet(catalogue, cellsOf(bangs, [](headreview::Outfit& o, const ClothingItem& i) { o.hair = "hair_ponytailM"; o.bangs = i.tag; }), out("bangs.png"));
    sheet(catalogue, cellsOf(beards, [](headreview::Outfit& o, const ClothingItem& i) { o.hair = "hair_short01"; o.beard = i.tag; }), out("beards.png"));
    for (size_t part = 0; part * 48 < hats.size(); ++part)
        sheet(catalogue, cellsOf(hats, [](headreview::Outfit& o, const ClothingItem& i) { o.hair = "hair_shoulder_length"; o.hat = i.tag; }, part * 48, 48),
              out(("hats_" + std::to_string(part + 1) + ".png").c_str()));
    sheet(catalogue, cellsOf(faces, [](headreview::Outfit& o, const ClothingItem& i) { o.hair = "hair_short03"; o.face = i.tag; }), out("face.png"));
    return 0;
}
