// artsheet: draws art symbols into a PNG file so a person can look at them.
//
//   artsheet NAME OUT.png [--frame N | --label L | --all-frames]
//   artsheet NAME OUT.png --frames LIST     (a sheet of frames: "539-695", "1,81,115", "1-80:10")
//   artsheet NAME OUT.png --labels [N]      (the first N frames, default 1, of every label)
//   artsheet --family FAMILY OUT.png
//   artsheet --names NAME,NAME,... OUT.png
//   artsheet --thumbs TYPE OUT.png [--gender male|female] [--match TEXT,...] [--boxes]  (the chooser picture of every
//                                         item of a clothing type, or of the items whose tag holds one of the
//                                         texts; --boxes: in the chooser's box, with a pack item's badge)
//   artsheet --wardrobe TYPE OUT.png [--gender male|female] [--frame N | --frames LIST] [--wear SKU,...] [--match TEXT,...]
//                                         (a default Tavi wearing each item of a type, and the worn items,
//                                          on one pose or on each listed pose; only the items whose tag
//                                          holds one of the texts; --head: the head and neck only;
//                                          --legs: from the hips down; --seated: seated as in a scene)
//   artsheet --tavi RECORD [--tavi RECORD]... OUT.png [--frames LIST]  (Tavis from record strings, on chosen rig frames)
//   artsheet --grips OUT.png [--customer ID] [--frame POSE | --frames LIST] [--flipped] [--seated]
//                [--types T,T,...] [--props SKU,SKU,...]
//                                        (a figure holding one catalogue prop of every grip type, or the
//                                         props named, on one pose or on each listed pose)
//   artsheet --list
// Options: --scale S, --background RRGGBB, --cell WxH, --columns N.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/ArtSheet.h"
#include "art/symbols/rig/SeatedBody.h"
#include "art/symbols/rig/workerModel.h"
#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/PropData.h"
#include "customerGame/models/SceneTavi.h"
#include "customerGame/models/ScrollingThumb.h"
#include "runtime/display/Bitmap.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/models/WorkerTavi.h"
#include "customerGame/utils/APIHelper.h"
#include "customerGame/utils/TableArt.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/io/PngCodec.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/platform/Fonts.h"

namespace {

int usage() {
    std::cerr << "usage: artsheet NAME OUT.png [--frame N | --label L | --all-frames]\n"
                 "       artsheet NAME OUT.png --frames LIST   (e.g. 539-695, 1,81,115 or 1-80:10)\n"
                 "       artsheet NAME OUT.png --labels [N]    (the first N frames of every label)\n"
                 "       artsheet --family FAMILY OUT.png\n"
                 "       artsheet --names NAME,NAME,... OUT.png\n"
                 "       artsheet --thumbs TYPE OUT.png [--gender male|female] [--match TEXT,...] [--boxes]\n"
                 "       artsheet --wardrobe TYPE OUT.png [--gender male|female] [--frame N | --frames LIST] [--wear SKU,...]\n"
                 "                [--match TEXT,...] [--head | --legs] [--seated]\n"
                 "       artsheet --tavi RECORD [--tavi RECORD]... OUT.png [--frames LIST]\n"
                 "       artsheet --grips OUT.png [--customer ID] [--frame POSE | --frames LIST] [--flipped] [--seated]\n"
                 "                [--types T,T,...] [--props SKU,SKU,...]\n"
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

// Frame numbers from "539-695", "1,81,115" or "1-80:10" (every tenth).
std::vector<int> frameList(const std::string& text) {
    std::vector<int> frames;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.empty()) continue;
        int step = 1;
        const auto colon = item.find(':');
        if (colon != std::string::npos) {
            step = static_cast<int>(number(item.substr(colon + 1), "frame step"));
            item = item.substr(0, colon);
        }
        const auto dash = item.find('-');
        const int first = static_cast<int>(number(item.substr(0, dash), "frame"));
        const int last = dash == std::string::npos ? first : static_cast<int>(number(item.substr(dash + 1), "frame"));
        if (last < first) throw std::invalid_argument("bad frame range: " + item);
        for (int f = first; f <= last; f += step) frames.push_back(f);
    }
    if (frames.empty()) throw std::invalid_argument("no frames in: " + text);
    return frames;
}

void showFrame(runtime::display::Clip& holder, const char* name, int frame, const char* child = "skin") {
    auto h = holder.getChildByName(name);
    auto* clip = h ? h->asClip() : nullptr;
    if (!clip) return;
    clip->gotoAndStop(frame);
    auto inner = clip->getChildByName(child);
    if (auto* c = inner ? inner->asClip() : nullptr) c->gotoAndStop(frame);
}

// A character rig on its own shows hand shape 1 and foot frame 1: copy the
// frame's rig values onto its hands and feet, as the figure models do, so a
// sheet shows each pose as a user sees it.
void showRigValues(runtime::display::Clip& clip) {
    auto* rig = dynamic_cast<art::symbols::rig::workerModel*>(&clip);
    if (!rig) return;
    showFrame(clip, "front_hand", rig->frontHandFrame);
    showFrame(clip, "back_hand", rig->backHandFrame);
    for (auto [holder, frame] : {std::pair{"front_foot", rig->frontShoeFrame}, std::pair{"back_foot", rig->backShoeFrame}}) {
        auto h = clip.getChildByName(holder);
        auto* c = h ? h->asClip() : nullptr;
        auto skin = c ? c->getChildByName("skin") : nullptr;
        if (auto* s = skin ? skin->asClip() : nullptr) s->gotoAndStop(frame);
    }
}

// The head of a figure, with what it wears behind it and its neck, cut out
// of a picture of the whole figure drawn `scale` pixels a unit: hats, hair
// and face items are judged close up.
// The figure's pixels inside `area` (figure units), drawn at `scale`.
std::shared_ptr<runtime::display::DisplayObject> cropOf(runtime::display::Clip& figure, runtime::geom::Rectangle area,
                                                        double scale) {
    const double left = std::floor(area.x - 4), top = std::floor(area.y - 4);
    auto picture = std::make_shared<runtime::display::PixelBuffer>(static_cast<int>(std::ceil((area.width + 8) * scale)),
                                                                   static_cast<int>(std::ceil((area.height + 8) * scale)),
                                                                   true, 0);
    picture->draw(figure, runtime::geom::Matrix(scale, 0, 0, scale, -left * scale, -top * scale));
    auto bitmap = std::make_shared<runtime::display::Bitmap>(picture, true);
    bitmap->setScaleX(1 / scale);
    bitmap->setScaleY(1 / scale);
    return bitmap;
}

runtime::geom::Rectangle boundsOf(runtime::display::Clip& figure, std::initializer_list<const char*> holders) {
    runtime::geom::Rectangle area;
    bool found = false;
    for (const char* holder : holders) {
        auto part = figure.getChildByName(holder);
        if (!part || !part->visible()) continue;
        const auto b = part->getBounds(&figure);
        area = found ? area.unionWith(b) : b;
        found = true;
    }
    if (!found) throw std::runtime_error("the figure has none of the parts asked for");
    return area;
}

std::shared_ptr<runtime::display::DisplayObject> headOf(runtime::display::Clip& figure, double scale) {
    return cropOf(figure, boundsOf(figure, {"head", "back_hair", "back_hat", "neck"}), scale);
}

// The figure from its hips down: trousers, skirts, belts and shoes.
std::shared_ptr<runtime::display::DisplayObject> legsOf(runtime::display::Clip& figure, double scale) {
    const auto body = boundsOf(figure, {"body"});
    auto area = boundsOf(figure, {"body", "front_thigh", "back_thigh", "front_shin", "back_shin", "front_foot", "back_foot"});
    const double top = body.y + body.height * 0.38;
    area.height = area.y + area.height - top;
    area.y = top;
    return cropOf(figure, area, scale);
}

// What a grip sheet shows: a Tavi, or the customer `customer`, in `pose`.
struct GripSheet {
    std::string customer;
    std::vector<int> poses{539};  // each cell's prop is drawn on each of these
    bool flipped = false;
    bool seated = false;
    std::vector<std::string> types;  // the grip types to show; empty: all
    std::vector<std::string> props;  // the props to show, in this order; empty: one of each type
};

// One cell per grip type of the prop catalogue, in catalogue order: the
// figure holding the first prop of that type, captioned "type: sku"; or one
// cell per prop asked for. As in the scene editor, a figure given a
// wheelchair sits in it.
std::shared_ptr<runtime::display::PixelBuffer> gripSheet(const GripSheet& request,
                                                         const art::ArtSheet::Options& options) {
    // The figures narrate every step; only their errors matter here.
    const auto previousSink = runtime::loop::DebugConsole::setSink([](const std::string& line) {
        if (line.find("Error") != std::string::npos || line.find("ERROR") != std::string::npos) {
            std::cerr << line << "\n";
        }
    });
    struct RestoreSink {
        runtime::loop::DebugConsole::Sink sink;
        ~RestoreSink() { runtime::loop::DebugConsole::setSink(std::move(sink)); }
    } restoreSink{previousSink};
    customerGame::core::GameModule game;
    game.upscaleAmount = options.scale;
    game.clothingData = std::make_shared<customerGame::data::ClothingData>(&game);
    game.gameData = std::make_shared<customerGame::data::GameData>(&game);
    game.apiHelper = std::make_shared<customerGame::utils::APIHelper>(&game);
    std::vector<std::string> captions, skus, types;
    for (const auto& sku : request.props) {
        const auto row = std::find_if(game.gameData->props.begin(), game.gameData->props.end(),
                                      [&](const auto& r) { return r.sku == sku; });
        if (row == game.gameData->props.end()) throw std::invalid_argument("not a catalogue prop: " + sku);
        types.push_back(row->category);
        skus.push_back(row->sku);
        captions.push_back(row->category + ": " + row->sku);
    }
    for (const auto& row : game.gameData->props) {
        if (!request.props.empty()) break;
        if (std::find(types.begin(), types.end(), row.category) != types.end()) continue;
        const auto& wanted = request.types;
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), row.category) == wanted.end()) continue;
        types.push_back(row.category);
        skus.push_back(row.sku);
        captions.push_back(row.category + ": " + row.sku);
    }
    if (request.poses.size() > 1) {
        // every prop on every pose, pose by pose
        std::vector<std::string> c, k, t;
        for (int pose : request.poses) {
            for (size_t i = 0; i < skus.size(); ++i) {
                c.push_back(std::to_string(pose) + " " + captions[i]);
                k.push_back(skus[i]);
                t.push_back(types[i]);
            }
        }
        captions = std::move(c), skus = std::move(k), types = std::move(t);
    }
    const size_t perPose = skus.size() / request.poses.size();
    customerGame::data::WorkerData record;
    using customerGame::models::SceneTavi;
    // The figures take their parts off the rig when they go, so they live
    // until the sheet is drawn.
    std::vector<std::unique_ptr<SceneTavi>> figures;
    return art::ArtSheet::renderObjectSheet(
        captions,
        [&](size_t i) -> std::shared_ptr<runtime::display::DisplayObject> {
            figures.push_back(request.customer.empty()
                                  ? std::make_unique<SceneTavi>(&game, nullptr, 0, 0, 1, true, &record)
                                  : std::make_unique<SceneTavi>(&game, nullptr, 0, 0, 1, false, nullptr,
                                                                request.customer));
            SceneTavi& figure = *figures.back();
            figure.setFlipped(request.flipped);
            figure.setPose(request.poses[i / perPose]);
            figure.setProp(skus[i]);
            figure.setSitting(request.seated || types[i] == customerGame::data::PropData::TYPE_WHEELCHAIR);
            if (figure.propSKU != skus[i]) throw std::runtime_error("the figure did not take " + skus[i]);
            return figure.clip;
        },
        options);
}

}  // namespace

int main(int argc, char** argv) {
    customerGame::utils::TableArt::install();
    std::vector<std::string> positional;
    art::ArtSheet::Options options;
    art::ArtSheet::FrameChoice choice;
    bool allFrames = false, list = false, grips = false, pose = false, headOnly = false, legsOnly = false,
         boxes = false;
    GripSheet gripRequest;
    std::string family, names, frames, thumbsType, wardrobeType, wear, match, gender = "male";
    std::vector<std::string> taviRecords;
    int labelFrames = 0;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            auto value = [&]() -> std::string {
                if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
                return argv[++i];
            };
            if (arg == "--frame") {
                choice.frame = static_cast<int>(number(value(), "frame"));
                pose = true;
            } else if (arg == "--label") {
                choice.label = value();
            } else if (arg == "--frames") {
                frames = value();
            } else if (arg == "--labels") {
                labelFrames = 1;
                if (i + 1 < argc && argv[i + 1][0] != '-' && std::string(argv[i + 1]).find('.') == std::string::npos) {
                    labelFrames = static_cast<int>(number(value(), "frame count"));
                }
            } else if (arg == "--all-frames") {
                allFrames = true;
            } else if (arg == "--family") {
                family = value();
            } else if (arg == "--names") {
                names = value();
            } else if (arg == "--thumbs") {
                thumbsType = value();
            } else if (arg == "--wardrobe") {
                wardrobeType = value();
            } else if (arg == "--wear") {
                wear = value();
            } else if (arg == "--match") {
                match = value();
            } else if (arg == "--boxes") {
                boxes = true;
            } else if (arg == "--head") {
                headOnly = true;
            } else if (arg == "--legs") {
                legsOnly = true;
            } else if (arg == "--tavi") {
                taviRecords.push_back(value());
            } else if (arg == "--grips") {
                grips = true;
            } else if (arg == "--customer") {
                gripRequest.customer = value();
            } else if (arg == "--flipped") {
                gripRequest.flipped = true;
            } else if (arg == "--seated") {
                gripRequest.seated = true;
            } else if (arg == "--types") {
                gripRequest.types = splitNames(value());
            } else if (arg == "--props") {
                gripRequest.props = splitNames(value());
            } else if (arg == "--gender") {
                // Any other word would silently draw the male figure.
                gender = value();
                if (gender != "male" && gender != "female")
                    throw std::invalid_argument("--gender takes male or female, not " + gender);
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
        // --match: only the clothing whose tag holds one of the texts.
        const std::vector<std::string> wanted = splitNames(match);
        const auto matches = [&](const std::string& tag) {
            return wanted.empty() || std::any_of(wanted.begin(), wanted.end(), [&](const std::string& w) {
                       return tag.find(w) != std::string::npos;
                   });
        };
        std::shared_ptr<runtime::display::PixelBuffer> picture;
        std::string out;
        if (grips) {
            if (positional.size() != 1) return usage();
            out = positional[0];
            if (pose) gripRequest.poses = {choice.frame};
            if (!frames.empty()) gripRequest.poses = frameList(frames);
            picture = gripSheet(gripRequest, options);
        } else if (!wardrobeType.empty() || !taviRecords.empty()) {
            if (positional.size() != 1) return usage();
            out = positional[0];
            customerGame::core::GameModule game;
            game.upscaleAmount = options.scale;
            game.clothingData = std::make_shared<customerGame::data::ClothingData>(&game);
            game.apiHelper = std::make_shared<customerGame::utils::APIHelper>(&game);
            // Each cell: a record, the rig frame to show and its caption.
            struct Cell {
                customerGame::data::WorkerData record;
                int frame;
                std::string caption;
            };
            std::vector<Cell> cells;
            for (size_t r = 0; r < taviRecords.size(); ++r) {
                const std::string& taviRecord = taviRecords[r];
                // "default" draws a new Tavi as the editor first shows it.
                const auto object = taviRecord == "default"
                                        ? std::optional(customerGame::data::WorkerData().getDataToSave())
                                        : customerGame::managers::TaviManager::dataStringToObject(taviRecord);
                if (!object) throw std::invalid_argument("not a Tavi record: " + taviRecord);
                const std::string prefix = taviRecords.size() > 1 ? "Tavi " + std::to_string(r + 1) + ", " : "";
                for (int f : frames.empty() ? std::vector<int>{1} : frameList(frames)) {
                    cells.push_back({customerGame::data::WorkerData(*object), f, prefix + "frame " + std::to_string(f)});
                }
            }
            if (taviRecords.empty()) {
                const int frame = choice.frame;
                // Puts an item into the slot of its type: a hair, bangs or
                // beard by its bare key, anything else in four colours. Bangs
                // show only with a hair that takes them: unless a hair is
                // worn, the one a Tavi set to female wears.
                using C = customerGame::data::ClothingItem;
                bool hairWorn = false;
                const auto dress = [&hairWorn](customerGame::data::WorkerData& record, const C& item, const std::string& sku) {
                    const std::string& t = item.type;
                    if (t == C::TYPE_HAIR) record.hair = item.tag;
                    else if (t == C::TYPE_BANGS) {
                        if (!hairWorn) {
                            customerGame::data::WorkerData female;
                            female.setGender(customerGame::data::WorkerData::GENDER_FEMALE);
                            record.hair = female.hair;
                        }
                        record.bangs = item.tag;
                    }
                    else if (t == C::TYPE_FACIALHAIR) record.facialhair = item.tag;
                    else if (t == C::TYPE_HAT) record.hat = sku;
                    else if (t == C::TYPE_ACC_FACE) record.accd = sku;
                    else if (t == C::TYPE_SHIRT) record.shirt = sku;
                    else if (t == C::TYPE_JACKET) record.jacket = sku;
                    else if (t == C::TYPE_PANTS) record.pants = sku;
                    else if (t == C::TYPE_SHOES) record.shoes = sku;
                    else if (t == C::TYPE_ACC_BODY) record.acca = sku;
                    else if (t == C::TYPE_ACC_BELT) record.accb = sku;
                    else if (t == C::TYPE_ACC_ARMS) record.accc = sku;
                };
                customerGame::data::WorkerData worn;
                worn.setGender(gender);
                worn.skinTone = 0xF2C6A0;
                worn.hairColor = 0x6B4226;
                for (const std::string& sku : splitNames(wear)) {
                    const auto item = game.clothingData->getItemFromSKU(sku);
                    if (!item) throw std::invalid_argument("no clothing item \"" + sku + "\" to wear");
                    dress(worn, *item, sku);
                    hairWorn = hairWorn || item->type == C::TYPE_HAIR;
                }
                // One cell per item, or per item and pose when frames are listed.
                const std::vector<int> poses = frames.empty() ? std::vector<int>{frame} : frameList(frames);
                for (const auto& item : game.clothingData->clothing) {
                    if (item->type != wardrobeType || !matches(item->tag)) continue;
                    customerGame::data::WorkerData record = worn;
                    dress(record, *item, item->tag + ":R-B-Y-W");
                    for (int f : poses)
                        cells.push_back({record, f, frames.empty() ? item->tag : item->tag + " @" + std::to_string(f)});
                }
                if (cells.empty()) throw std::invalid_argument("no clothing of type \"" + wardrobeType + "\"");
            }
            std::vector<std::string> captions;
            for (const auto& c : cells) captions.push_back(c.caption);
            std::vector<std::unique_ptr<customerGame::models::WorkerTavi>> figures;
            picture = art::ArtSheet::renderObjectSheet(
                captions,
                [&](size_t i) -> std::shared_ptr<runtime::display::DisplayObject> {
                    auto& cell = cells[i];
                    // The model takes its parts off the rig when it goes, so
                    // the figures live until the sheet is drawn.
                    figures.push_back(std::make_unique<customerGame::models::WorkerTavi>(
                        &game, nullptr, &cell.record, 0, 0, 1, false, false, false, false, true));
                    auto& figure = *figures.back();
                    figure.clip->gotoAndStop(cell.frame);
                    figure.updateHeadForTurning();
                    figure.animateModel();
                    if (gripRequest.seated) {
                        // As a scene seats a figure: the feet go to the seat and the body bends.
                        figure.updateSitting(true);
                        art::symbols::rig::SeatedBody::seat(*figure.clip, true);
                    }
                    if (headOnly) return headOf(*figure.clip, options.scale);
                    return legsOnly ? legsOf(*figure.clip, options.scale) : figure.clip;
                },
                options);
        } else if (!thumbsType.empty()) {
            if (positional.size() != 1) return usage();
            out = positional[0];
            customerGame::core::GameModule game;
            game.upscaleAmount = options.scale;
            game.clothingData = std::make_shared<customerGame::data::ClothingData>(&game);
            std::vector<std::string> tags;
            std::vector<std::optional<std::string>> packs;
            for (const auto& item : game.clothingData->clothing) {
                // In colours, as the chooser shows them.
                if (item->type != thumbsType || !matches(item->tag)) continue;
                tags.push_back(item->tag + (item->isTinting() ? ":R-B-Y-W" : ""));
                packs.push_back(item->customerPack);
            }
            if (tags.empty()) throw std::invalid_argument("no clothing of type \"" + thumbsType + "\"");
            std::vector<std::unique_ptr<customerGame::models::ScrollingThumb>> cells;
            picture = art::ArtSheet::renderObjectSheet(
                tags,
                [&](size_t i) -> std::shared_ptr<runtime::display::DisplayObject> {
                    if (!boxes) return game.clothingData->generateClothingThumbBitmap(tags[i], gender, 28, 28, 52, 52);
                    // As the clothing strip draws it: in its box, clear of the badge.
                    std::optional<double> scale;
                    cells.push_back(std::make_unique<customerGame::models::ScrollingThumb>(nullptr, 0, 0));
                    cells.back()->updateContent(
                        packs[i] ? game.clothingData->generateClothingThumbClearOf(
                                       tags[i], gender, 28, 52, 0xFF0000,
                                       customerGame::models::ScrollingThumb::badgeDisc(), scale)
                                 : game.clothingData->generateClothingThumbBitmap(tags[i], gender, 28, 28, 52, 52),
                        -1, false, packs[i]);
                    return cells.back()->clip;
                },
                options);
        } else if (!family.empty() || !names.empty()) {
            if (positional.size() != 1) return usage();
            out = positional[0];
            std::vector<std::string> members = family.empty() ? splitNames(names) : library.familyMembers(family);
            if (members.empty()) throw std::invalid_argument("no symbols in family \"" + family + "\"");
            picture = art::ArtSheet::renderContactSheet(library, members, options);
        } else {
            if (positional.size() != 2) return usage();
            out = positional[1];
            if (!frames.empty() || labelFrames > 0) {
                std::vector<int> chosen;
                if (!frames.empty()) {
                    chosen = frameList(frames);
                } else {
                    auto clip = library.make(positional[0]);
                    for (const auto& frame : clip->timeline()->frames) {
                        if (frame.label.empty()) continue;
                        const int at = clip->timeline()->frameOfLabel(frame.label);
                        for (int k = 0; k < labelFrames && at + k <= clip->totalFrames(); ++k) chosen.push_back(at + k);
                    }
                }
                picture = art::ArtSheet::renderFrameSheet(library, positional[0], chosen, options, showRigValues);
                writePng(*picture, out);
                std::cout << "wrote " << out << " (" << picture->width() << "x" << picture->height() << ")\n";
                return 0;
            }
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
