// bubblesheet: lays out real speech bubbles and draws them into a PNG file so
// a person can judge them: the tailed kinds at every tail position, the
// text-only kinds, and the captions in a scene, in each bubble font, and the
// kind chooser's pictures of the text-only kinds.
//
//   bubblesheet OUT.png [--scale S] [--font N] [--region X,Y,W,H]
// --font N draws one font only (1 to 3); --region a part of the sheet, in
// sheet units, for a close look.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/Palette.h"
#include "customerGame/models/SceneBubble.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/geom/Matrix.h"
#include "runtime/io/PngCodec.h"
#include "runtime/platform/Fonts.h"

using customerGame::models::SceneBubble;
using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::Shape;
using runtime::display::TextField;

namespace {

// Sizes are in sheet units, before --scale. There is one column per tail position, which makes the
// sheet 9 * 150 = 1350 units wide.
constexpr double CELL_W = 150, CELL_H = 112, LABEL_H = 14, BUBBLE_SCALE = 0.55;
constexpr int COLUMNS = 9;
const std::vector<std::string> FONTS = {"Bramblyn Regular", "Hey Gorgeous", "Source Sans Pro Bold"};

struct Row {
    double kind;
    std::string name;
    std::string text;
};
// Only the kinds that get a full row of tail positions; drawFont() places kinds 5, 6, 8 and 9 by
// hand below these rows.
const std::vector<Row> TAILED = {
    {1, "speech", "Hey!"},
    {2, "curl", "Welcome!"},
    {3, "thought", "Hmm... cake?"},
    {4, "whisper", "psst...\rover here"},
    {7, "shout", "WOW!"},
};

void rect(Container& into, double x, double y, double w, double h, std::uint32_t color) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(color);
    shape->graphics().drawRect(x, y, w, h);
    shape->graphics().endFill();
    into.addChild(shape);
}

void label(Container& into, const std::string& text, double x, double y, double w, std::uint32_t color = art::Palette::INK) {
    auto field = std::make_shared<TextField>();
    TextField::Format format;
    format.size = 10;
    format.bold = true;
    format.color = color;
    format.align = TextField::Align::CENTER;
    field->setDefaultTextFormat(format);
    field->setWidth(w);
    field->setHeight(LABEL_H);
    field->setText(text);
    field->setX(x);
    field->setY(y);
    into.addChild(field);
}

// Bubbles are owned here and keep their clips in `into` until the sheet is drawn.
std::vector<std::unique_ptr<SceneBubble>> bubbles;
// The bubbles of the cells go above every cell's backdrop, so a tail that
// reaches into the next cell is not covered.
std::shared_ptr<Container> front;

// x and y are in the units of `into`, which for the scenes is a scaled holder rather than the
// sheet.
void bubble(const std::shared_ptr<Container>& into, double x, double y, double scale, double position, double kind,
            const std::string& text, const std::string& font) {
    bubbles.push_back(std::make_unique<SceneBubble>(nullptr, into, x, y, scale, 0, position, kind, text, font, 0));
}

// One font's block: returns its height.
double drawFont(const std::shared_ptr<Container>& sheet, const std::string& font, double top) {
    // The block is stacked downwards from `top`: a 22 unit title, five rows of 112 and a double
    // row for the rest, 806 in all. The first font gets one more row, making 918.
    rect(*sheet, 0, top, CELL_W * COLUMNS, 22, art::Palette::INK);
    label(*sheet, font, 0, top + 4, CELL_W * COLUMNS, art::Palette::WHITE);
    double y = top + 22;
    for (const Row& row : TAILED) {
        for (int position = 1; position <= COLUMNS; ++position) {
            const double x = (position - 1) * CELL_W;
            // The inset of 1 leaves a gap of 2 between cells. The shade follows the parity of
            // position plus kind, which gives a checkerboard because the kinds in TAILED alternate
            // between odd and even.
            rect(*sheet, x + 1, y + 1, CELL_W - 2, CELL_H - 2, (position + static_cast<int>(row.kind)) % 2 ? 0xFFF8EC : 0xF6EEDD);
            label(*sheet, "kind " + std::to_string(static_cast<int>(row.kind)) + " " + row.name + " / tail " +
                              std::to_string(position), x, y + CELL_H - LABEL_H - 2, CELL_W);
            // Anchored at the middle of the space above the label, (112 - 14) / 2 = 49 units below
            // the cell's top.
            bubble(front, x + CELL_W / 2, y + (CELL_H - LABEL_H) / 2, BUBBLE_SCALE, position, row.kind, row.text, font);
        }
        y += CELL_H;
    }
    // Text-only kinds, a long text that breaks, and the captions in two scenes.
    const double sceneScale = (CELL_H * 2 - LABEL_H - 8) / 286;
    // The bubbles in this double row go into the sheet or a holder instead of `front`, so each
    // must be added after its own backdrop. The sky colour lets the white text of kind 9 show.
    rect(*sheet, 0, y, CELL_W * 2, CELL_H, art::Palette::SKY);
    bubble(sheet, CELL_W / 2, y + 40, BUBBLE_SCALE, 1, 8, "Just text", font);
    label(*sheet, "kind 8 text only", 0, y + CELL_H - LABEL_H - 2, CELL_W);
    bubble(sheet, CELL_W * 1.5, y + 40, BUBBLE_SCALE, 1, 9, "White text", font);
    label(*sheet, "kind 9 white text", CELL_W, y + CELL_H - LABEL_H - 2, CELL_W);
    rect(*sheet, CELL_W * 2 + 1, y + 1, CELL_W * 3 - 2, CELL_H - 2, 0xFFF8EC);
    bubble(sheet, CELL_W * 3.5, y + 48, 0.42, 1, 1,
           "This is a rather long line of speech that the bubble has to break in two", font);
    label(*sheet, "kind 1, a long line broken once", CELL_W * 2, y + CELL_H - LABEL_H - 2, CELL_W * 3);
    for (int scene = 0; scene < 2; ++scene) {
        auto holder = std::make_shared<Container>();
        holder->setX(CELL_W * (5 + 2 * scene) + 12);
        holder->setY(y + 4);
        // A scene is 286 units square and has to fit two rows less its label: (224 - 14 - 8) / 286
        // is about 0.706, so it comes out 202 units high.
        holder->setScaleX(sceneScale);
        holder->setScaleY(sceneScale);
        sheet->addChild(holder);
        rect(*holder, 0, 0, 286, 286, 0x9FD6F2);
        rect(*holder, 0, 200, 286, 86, 0x8BCB6B);
        if (scene == 0) {
            // Both banners get x and y of 0; the position argument, 7 or 2, is what sets them
            // apart. The corner captions below work the same way with 1 to 4.
            bubble(holder, 0, 0, 1, 7, 5, "Once upon a time...", font);
            bubble(holder, 0, 0, 1, 2, 5, "The end.", font);
        } else {
            for (int corner = 1; corner <= 4; ++corner) {
                bubble(holder, 0, 0, 1, corner, 6, corner == 1 ? "Meanwhile..." : "Later", font);
            }
        }
        label(*sheet, scene == 0 ? "kind 5 banners, top and bottom" : "kind 6 in the four corners",
              CELL_W * (5 + 2 * scene), y + 286 * sceneScale + 6, CELL_W * 2);
    }
    // The scenes take two rows, though the cells to their left fill only the first.
    y += CELL_H * 2;
    // The kind chooser's own pictures of the text-only kinds: box frames 6 and 7.
    if (font == FONTS.front()) {
        for (int frame = 6; frame <= 7; ++frame) {
            const double x = (frame - 6) * CELL_W;
            rect(*sheet, x + 1, y + 1, CELL_W - 2, CELL_H - 2, 0xFFF8EC);
            auto clip = art::ArtLibrary::instance().make("bubble_clip");
            // The art clip must have children named bg (a Clip), tail, and bubble_txt (a
            // TextField) for the steps below.
            std::dynamic_pointer_cast<Clip>(clip->getChildByName("bg"))->gotoAndStop(frame);
            clip->getChildByName("tail")->setVisible(false);
            auto text = std::dynamic_pointer_cast<TextField>(clip->getChildByName("bubble_txt"));
            text->setTextColor(frame == 6 ? 0x000000 : 0xFFFFFF);
            text->setText("Aa");
            clip->setX(x + CELL_W / 2);
            clip->setY(y + (CELL_H - LABEL_H) / 2);
            clip->setScaleX(BUBBLE_SCALE);
            clip->setScaleY(BUBBLE_SCALE);
            sheet->addChild(clip);
            label(*sheet, "box frame " + std::to_string(frame) + " (chooser)", x, y + CELL_H - LABEL_H - 2, CELL_W);
        }
        y += CELL_H;
    }
    // The height used, which main() adds up to find where the next block starts.
    return y - top;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: bubblesheet OUT.png [--scale S] [--font 1|2|3]\n";
        return 2;
    }
    const std::string out = argv[1];
    double scale = 1.5;
    int onlyFont = 0;
    double region[4] = {0, 0, 0, 0};
    // Options are read as flag and value pairs. A last flag without a value is ignored, and so is
    // an unknown pair.
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--scale") scale = std::atof(argv[i + 1]);
        if (flag == "--font") onlyFont = std::atoi(argv[i + 1]);
        // For example, 300,22,150,112 shows just the first font's kind 1 with tail 3. With fewer
        // than four numbers the height stays 0, which selects the whole sheet below.
        if (flag == "--region") std::sscanf(argv[i + 1], "%lf,%lf,%lf,%lf", &region[0], &region[1], &region[2], &region[3]);
    }
    try {
        runtime::platform::Fonts::registerAliases();
        auto sheet = std::make_shared<Container>();
        auto backs = std::make_shared<Container>();
        // Must exist before drawFont() runs, since bubble() hangs the tailed bubbles in it.
        front = std::make_shared<Container>();
        double height = 0;
        for (int f = 1; f <= 3; ++f) {
            // 0 means all fonts. A skipped font adds no height, so a single chosen block starts at
            // the top of the sheet.
            if (onlyFont && f != onlyFont) continue;
            // The running height is also the next block's top: with all fonts the blocks start at
            // 0, 918 and 1724, and the sheet ends at 2530.
            height += drawFont(backs, FONTS[static_cast<std::size_t>(f - 1)], height);
        }
        sheet->addChild(backs);
        // Added after `backs` so that the tailed bubbles lie over all the backdrops.
        sheet->addChild(front);
        // Without a usable width and height the region becomes the whole sheet, which can be
        // measured only now that the blocks are laid out.
        if (region[2] <= 0 || region[3] <= 0) {
            region[0] = region[1] = 0;
            region[2] = CELL_W * COLUMNS;
            region[3] = height;
        }
        runtime::display::PixelBuffer buffer(static_cast<int>(region[2] * scale), static_cast<int>(region[3] * scale),
                                             false, 0xFFFFFFFF);
        // Scales the sheet and moves the region's corner to pixel 0,0: a region at 300,22 with
        // scale 1.5 is shifted by -450 and -33.
        buffer.draw(*sheet, runtime::geom::Matrix(scale, 0, 0, scale, -region[0] * scale, -region[1] * scale), {}, true);
        // The stride is in bytes while the view counts 32-bit pixels, hence the division by 4.
        runtime::io::RasterView view(reinterpret_cast<const std::uint32_t*>(buffer.data()), buffer.width(),
                                     buffer.height(), buffer.stride() / 4, true);
        const auto bytes = runtime::io::PngCodec::encode(view, false);
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing first flushes the data, so the test below covers a failed open, write or flush.
        file.close();
        if (!file) throw std::runtime_error("cannot write " + out);
        // Releases the bubbles while the containers holding their clips still exist, instead of
        // leaving them to static destruction after main() returns.
        bubbles.clear();
    } catch (const std::exception& e) {
        std::cerr << "bubblesheet: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
