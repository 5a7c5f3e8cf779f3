// The pictures of the clothing, body and outfit choosers: an item worn on a
// plain mannequin piece, fitted into a box and drawn at device resolution.

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"

#include "customerGame/data/BookmarkedOutfit.h"
#include "customerGame/data/WorkerData.h"
#include "art/symbols/rig/HoodTrim.h"
#include "art/symbols/rig/workerModel.h"
#include "customerGame/models/WorkerTavi.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::data {

using runtime::display::Bitmap;
using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::DisplayObject;
using runtime::display::PixelBuffer;
using runtime::geom::Matrix;
using runtime::geom::Rectangle;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;
using C = ClothingItem;

namespace {

constexpr std::uint32_t NO_HAIR_COLOR_GIVEN = 0xFF0000;
constexpr std::uint32_t DEFAULT_THUMB_HAIR = 0x3B3B47;

std::shared_ptr<Clip> childClip(const DisplayObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    const auto* container = parent->asContainer();
    if (!container) return nullptr;
    return std::dynamic_pointer_cast<Clip>(container->getChildByName(name));
}

// A child found by a path of names ("head", "inside"), or null.
std::shared_ptr<Clip> findClip(const std::shared_ptr<Clip>& root, std::initializer_list<const char*> path) {
    std::shared_ptr<Clip> node = root;
    for (const char* name : path) {
        node = childClip(node.get(), name);
        if (!node) return nullptr;
    }
    return node;
}

std::shared_ptr<Clip> requireClip(const std::shared_ptr<Clip>& root, std::initializer_list<const char*> path) {
    auto node = findClip(root, path);
    if (!node) {
        std::string where;
        for (const char* name : path) where += (where.empty() ? "" : ".") + std::string(name);
        throw std::runtime_error("mannequin piece has no " + where);
    }
    return node;
}

// Where the second of a pair stands from the first, in the piece's units.
constexpr runtime::geom::Point PAIR_OFFSET_HANDS{11, -2};
constexpr runtime::geom::Point PAIR_OFFSET_FEET{9, -5};

// Puts the second of a pair behind the first, offset and in shade, so
// the near one stays in front.
void addPairPartner(Container& first, const std::shared_ptr<Clip>& second, runtime::geom::Point offset) {
    second->setX(second->x() + offset.x);
    second->setY(second->y() + offset.y);
    runtime::geom::ColorTransform shade;
    shade.redMultiplier = shade.greenMultiplier = shade.blueMultiplier = 0.82;
    second->setColorTransform(shade);
    first.addChildAt(second, 0);
}

// The piece's bounds in the space it would have in a container: its own
// matrix applied to what it draws.
Rectangle placedBounds(const DisplayObject& piece) { return piece.matrix().transformRect(piece.getBounds(&piece)); }

// A hair clip, a ring or a wristband is a speck on a whole mannequin piece
// at the chooser's size: when what is worn spans less than `fraction` of the
// piece, the picture shows only a square round it, `margin` times the item's
// longer side but no less than `least` of the piece's, with the item's middle
// `itemAt` of the way down.
struct CloseUp {
    double fraction, margin, least = 0, itemAt = 0.5;
};

void closeUpOnSmallItem(Container& piece, const Rectangle& worn, const CloseUp& view) {
    const Rectangle whole = piece.getBounds(&piece);
    const double itemSide = std::max(worn.width, worn.height), wholeSide = std::max(whole.width, whole.height);
    if (worn.isEmpty() || itemSide >= view.fraction * wholeSide) return;
    const double side = std::max(itemSide * view.margin, view.least * wholeSide);
    piece.setClipRect(
        Rectangle(worn.x + worn.width / 2 - side / 2, worn.y + worn.height / 2 - side * view.itemAt, side, side));
}

// The bounds of what a piece shows, measured on a small rough drawing of
// it (no antialiasing, which is quicker; a pixel more on every side): a
// trimmed piece shows less than its parts' bounds say.
Rectangle shownBounds(const DisplayObject& piece) {
    const Rectangle b = piece.getBounds(&piece);
    if (b.isEmpty()) return b;
    // Fine enough that the fitted picture is off by under a unit.
    constexpr double PIXELS = 96;
    const double k = PIXELS / std::max(b.width, b.height);
    const int w = static_cast<int>(std::ceil(b.width * k)), h = static_cast<int>(std::ceil(b.height * k));
    PixelBuffer pixels(w, h, true, 0);
    pixels.draw(piece, Matrix(k, 0, 0, k, -k * b.x, -k * b.y), runtime::geom::ColorTransform(), false,
                runtime::render::Quality::Low);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if ((pixels.getPixel32(x, y) >> 24) == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return b;
    return Rectangle(b.x + (x0 - 1) / k, b.y + (y0 - 1) / k, (x1 + 3 - x0) / k, (y1 + 3 - y0) / k).intersection(b);
}

}  // namespace

void ClothingData::fitThumbIntoBox(DisplayObject& piece, double centerX, double centerY, double maxWidth,
                                   double maxHeight) {
    Rectangle b = placedBounds(piece);
    if (b.width <= 0 || b.height <= 0) {
        piece.setX(piece.x() + centerX);
        piece.setY(piece.y() + centerY);
        return;
    }
    // Fitted by the longer side; a square piece by its height.
    double factor = b.width > b.height ? maxWidth / b.width : maxHeight / b.height;
    Matrix m = piece.matrix();
    m.a *= factor, m.b *= factor, m.c *= factor, m.d *= factor;
    m.tx *= factor, m.ty *= factor;
    piece.setMatrix(m);
    b = placedBounds(piece);
    // Moved only as far as an edge sticks out of the box around the origin.
    double y = 0;
    if (b.y + b.height > maxHeight / 2) {
        y = maxHeight / 2 - (b.y + b.height);
    } else if (b.y < -maxHeight / 2) {
        y = -maxHeight / 2 - b.y;
    }
    double x = 0;
    if (b.x + b.width > maxWidth / 2) {
        x = maxWidth / 2 - (b.x + b.width);
    } else if (b.x < -maxWidth / 2) {
        x = -maxWidth / 2 - b.x;
    }
    piece.setX(piece.x() + x + centerX);
    piece.setY(piece.y() + y + centerY);
}

std::shared_ptr<Bitmap> ClothingData::rasteriseThumb(const DisplayObject& piece, double centerX, double centerY,
                                                     bool roughly) const {
    const double u = gameObj && gameObj->upscaleAmount > 0 ? gameObj->upscaleAmount : 1;
    const Rectangle b = piece.getBounds(&piece);
    const double sx = piece.scaleX(), sy = piece.scaleY();
    const int w = std::max(1, static_cast<int>(std::lround(sx * u * b.width)));
    const int h = std::max(1, static_cast<int>(std::lround(sy * u * b.height)));
    auto pixels = std::make_shared<PixelBuffer>(w, h, true, 0x00000000);
    pixels->draw(piece, Matrix(sx * u, 0, 0, sy * u, -sx * u * b.x, -sy * u * b.y), runtime::geom::ColorTransform(),
                 !roughly, roughly ? runtime::render::Quality::Low : runtime::render::Quality::High);
    auto bitmap = std::make_shared<Bitmap>(pixels, true);
    bitmap->setScaleX(1 / u);
    bitmap->setScaleY(1 / u);
    bitmap->setX(centerX - bitmap->width() / 2);
    bitmap->setY(centerY - bitmap->height() / 2);
    return bitmap;
}

std::shared_ptr<Clip> ClothingData::generateClothingThumb(const std::string& sku, const std::string& gender,
                                                          double centerX, double centerY, double maxWidth,
                                                          double maxHeight, std::uint32_t tintColor, bool isEyeStyle,
                                                          int eyeFrame, bool isFreckles) const {
    if (tintColor == NO_HAIR_COLOR_GIVEN) tintColor = DEFAULT_THUMB_HAIR;
    const auto item = getItemFromSKU(sku);
    const auto skinTint = createColorTransform(mannequinColor);
    const auto hairTint = createColorTransform(tintColor, true);
    const bool isTinting = clothingIsTinting(sku);
    const bool female = gender == "female";
    const auto has = [&](std::uint32_t flags) { return clothingHasOption(sku, flags); };
    const std::string base = item ? "worker_" + formatTag(sku, gender) : std::string();

    std::shared_ptr<Clip> piece;
    // Makes one part, on frame 1, tinted, with its decal, added to a holder.
    const auto addPart = [&](const std::string& symbol, const std::shared_ptr<Clip>& holder, bool toBottom,
                             const char* decalPart, bool keepFrame = false) {
        auto part = ClipUtility::getNewMovieClip(symbol, false, false);
        if (!keepFrame) part->gotoAndStop(1);
        tintThumbnailPart(isTinting, *part, item.get(), sku);
        if (decalPart) handleDecal(*part, item.get(), gender, decalPart, -1, sku);
        if (toBottom) {
            holder->addChildAt(part, 0);
        } else {
            holder->addChild(part);
        }
        return part;
    };
    const auto tintSkins = [&](std::initializer_list<std::initializer_list<const char*>> paths) {
        for (const auto& path : paths) {
            if (auto skin = findClip(piece, path)) skin->setColorTransform(skinTint);
        }
    };
    const auto showBodyByGender = [&] {
        if (auto male = findClip(piece, {"body", "male_skin"})) male->setVisible(!female);
        if (auto fem = findClip(piece, {"body", "female_skin"})) fem->setVisible(female);
    };
    const auto removeBackHair = [&] {
        if (auto backHair = findClip(piece, {"back_hair"})) piece->removeChild(backHair);
    };
    const auto colorHair = [&](const std::shared_ptr<Clip>& part, bool logFailure) {
        try {
            auto hair = requireClip(part, {"hair"});
            hair->setColorTransform(hairTint);
        } catch (const std::exception&) {
            if (logFailure) Tracer::debug("Error coloring hair.");
        }
    };
    // Hair: the front part with its hair child, the back part or no back hair.
    const auto addHair = [&](const std::shared_ptr<Clip>& inside) {
        auto front = addPart(base + "_fg", inside, false, nullptr);
        if (auto hair = childClip(front.get(), "hair")) hair->gotoAndStop(1);
        if (has(C::OPTIONS_HAS_BACK_HAIR)) {
            auto back = addPart(base + "_bg", requireClip(piece, {"back_hair"}), false, nullptr);
            if (auto hair = childClip(back.get(), "hair")) {
                hair->gotoAndStop(1);
                hair->setColorTransform(hairTint);
            }
        } else {
            removeBackHair();
        }
        colorHair(front, true);
    };

    if (isEyeStyle) {
        piece = ClipUtility::getNewMovieClip("worker_mannequin_head", false, false);
        auto inside = requireClip(piece, {"head", "inside"});
        for (const char* side : {"L", "R"}) {
            auto eye = ClipUtility::getNewMovieClip("worker_eyes_light_" + std::string(side) + "_" + sku, false, false);
            eye->gotoAndStop(eyeFrame);
            eye->setX(-18);
            eye->setY(-23);
            if (auto hair = childClip(eye.get(), "hair")) {
                hair->setColorTransform(hairTint);
                if (auto brow = childClip(hair.get(), "inside"); brow && brow->totalFrames() >= eyeFrame) {
                    brow->gotoAndStop(eyeFrame);
                }
            }
            inside->addChild(eye);
        }
        tintSkins({{"head", "inside", "skin"}});
    } else if (isFreckles) {
        piece = ClipUtility::getNewMovieClip("worker_mannequin_head", false, false);
        auto skin = requireClip(piece, {"head", "inside", "skin"});
        skin->addChild(ClipUtility::getNewMovieClip("worker_freckles_" + sku, false, false));
        tintSkins({{"head", "inside", "skin"}});
    } else if (!item) {
        piece = ClipUtility::getNewMovieClip("clothesthumb_none", false, false);
    } else if (item->type == C::TYPE_SHIRT || item->type == C::TYPE_JACKET) {
        piece = ClipUtility::getNewMovieClip("worker_mannequin_torso", false, false);
        auto bodyHolder = requireClip(piece, {"body"});
        auto bodyPart = addPart(base + "_body", bodyHolder, false, "body");
        if (has(C::OPTIONS_HAS_BICEP)) {
            addPart(base + "_upperarm", requireClip(piece, {"front_bicep"}), false, "upperarm");
            addPart(base + (has(C::OPTIONS_HAS_BACK_BICEP) ? "_upperarm_back" : "_upperarm"),
                    requireClip(piece, {"back_bicep"}), false, "upperarm");
        }
        if (has(C::OPTIONS_HAS_FOREARM)) {
            addPart(base + "_forearm", requireClip(piece, {"front_forearm"}), false, nullptr);
            addPart(base + (has(C::OPTIONS_HAS_BACK_FOREARM) ? "_forearm_back" : "_forearm"),
                    requireClip(piece, {"back_forearm"}), false, nullptr);
        }
        if (has(C::OPTIONS_HAS_CUFF)) {
            addPart(base + "_cuff", requireClip(piece, {"front_cuff"}), false, nullptr);
            addPart(base + "_cuff", requireClip(piece, {"back_cuff"}), false, nullptr);
        }
        if (has(C::OPTIONS_HAS_NECK)) addPart(base + "_neck", requireClip(piece, {"neck"}), false, nullptr);
        showBodyByGender();
        tintSkins({{"body", "male_skin"}, {"body", "female_skin"}, {"neck", "skin"}, {"front_forearm", "skin"},
                   {"front_bicep", "skin"}, {"back_forearm", "skin"}, {"back_bicep", "skin"}});
        // A hood's crown, drawn tall for the head to hide, would outgrow a
        // headless torso: it is shown lying down and the picture fitted to
        // what is left.
        if (art::symbols::rig::HoodTrim::reaches(bodyPart->getBounds(bodyHolder.get()))) {
            bodyHolder->addChild(std::make_shared<art::symbols::rig::HoodTrim>(
                female ? art::symbols::rig::BodyTemplate::Gender::Female : art::symbols::rig::BodyTemplate::Gender::Male));
            const std::string key = base + "_body|" + gender;
            auto known = trimmedBounds_.find(key);
            if (known == trimmedBounds_.end()) known = trimmedBounds_.emplace(key, shownBounds(*piece)).first;
            piece->setClipRect(known->second);
        }
    } else if (item->type == C::TYPE_PANTS || item->type == C::TYPE_ACC_BELT) {
        piece = ClipUtility::getNewMovieClip("worker_mannequin_pants", false, false);
        const bool belt = item->type == C::TYPE_ACC_BELT;
        auto worn = addPart(base, requireClip(piece, {"body"}), false, belt ? "body" : nullptr);
        showBodyByGender();
        tintSkins({{"body", "male_skin"}, {"body", "female_skin"}});
        // A belt is a thin strip on a pair of legs: the picture shows the
        // hips it goes round, the belt near the top.
        if (belt) closeUpOnSmallItem(*piece, worn->getBounds(piece.get()), {0.9, 1.1, 0, 0.3});
    } else if (item->type == C::TYPE_ACC_BODY) {
        const bool necklace = item->hasOption(C::OPTIONS_IS_NECKLACE);
        piece = ClipUtility::getNewMovieClip(necklace ? "worker_mannequin_bust" : "worker_mannequin_torso", false, false);
        if (has(C::OPTIONS_HAS_FRONTBODY)) addPart(base + "_front", requireClip(piece, {"body"}), false, "body");
        if (!necklace && has(C::OPTIONS_HAS_BACKBODY)) {
            addPart(base + "_back", requireClip(piece, {"back_acca"}), false, nullptr);
        }
        if (has(C::OPTIONS_HAS_NECK)) {
            addPart(base + "_neck", requireClip(piece, {"neck"}), false, nullptr);
            if (has(C::OPTIONS_ACC_NECKHASBEHIND)) {
                // The part behind the neck keeps the frame it was made on.
                addPart(base + "_neck_behind", requireClip(piece, {"neck"}), true, nullptr, true);
            }
        }
        if (!necklace && has(C::OPTIONS_ACC_HAS_EXTRATOP)) addPart(base + "_top", requireClip(piece, {"body"}), false, nullptr);
        if (necklace) {
            tintSkins({{"body", "male_skin"}, {"neck", "skin"}});
        } else {
            showBodyByGender();
            tintSkins({{"body", "male_skin"}, {"body", "female_skin"}, {"neck", "skin"}, {"front_forearm", "skin"},
                       {"front_bicep", "skin"}, {"back_forearm", "skin"}, {"back_bicep", "skin"}});
        }
    } else if (item->type == C::TYPE_ACC_ARMS && item->hasOption(C::OPTIONS_IS_TATTOO)) {
        piece = ClipUtility::getNewMovieClip("worker_mannequin_justarm", false, false);
        Rectangle worn;
        if (has(C::OPTIONS_HAS_BICEP))
            worn = addPart(base + "_upperarm", requireClip(piece, {"front_bicep"}), false, nullptr)->getBounds(piece.get());
        if (has(C::OPTIONS_HAS_FOREARM)) {
            auto part = addPart(base + "_forearm", requireClip(piece, {"front_forearm"}), false, nullptr);
            worn = worn.unionWith(part->getBounds(piece.get()));
        }
        tintSkins({{"front_forearm", "skin"}, {"front_bicep", "skin"}});
        // Enough of the arm round a small tattoo that it reads as skin.
        closeUpOnSmallItem(*piece, worn, {0.5, 3.2, 0.45});
    } else if (item->type == C::TYPE_ACC_ARMS) {
        // Gloves come as a pair; a ring, like a watch, is worn on one hand.
        const bool gloves = has(C::OPTIONS_HAS_HAND) && !has(C::OPTIONS_ONLYONEARM);
        Rectangle worn;
        // A long glove or an arm sleeve reaches the shoulder: its upper arm
        // is what tells it from a glove or a cuff at the wrist.
        const bool long_ = has(C::SHIRT_LONG);
        const auto dressedForearm = [&] {
            auto arm = ClipUtility::getNewMovieClip("worker_mannequin_forearm", false, false);
            std::vector<std::shared_ptr<Clip>> parts{
                addPart(base + (long_ ? "_forearm" : ""), requireClip(arm, {"front_forearm"}), false, nullptr)};
            if (long_) {
                // The upper arm as the figure's arm piece has it, behind the forearm.
                auto upper = requireClip(ClipUtility::getNewMovieClip("worker_mannequin_justarm", false, false),
                                         {"front_bicep"});
                if (auto* from = upper->parent()) from->removeChild(upper);
                arm->addChildAt(upper, 0);
                parts.push_back(addPart(base + "_upperarm", upper, false, nullptr));
            }
            if (has(C::OPTIONS_HAS_CUFF))
                parts.push_back(addPart(base + "_cuff", requireClip(arm, {"front_hand", "cuffholder"}), false, nullptr));
            if (has(C::OPTIONS_HAS_HAND))
                parts.push_back(addPart(base + "_hand", requireClip(arm, {"front_hand", "gloveholder"}), false, nullptr));
            for (const auto& part : parts) worn = worn.unionWith(part->getBounds(arm.get()));
            for (const char* skin : {"front_forearm", "front_hand", "front_bicep"})
                if (auto s = findClip(arm, {skin, "skin"})) s->setColorTransform(skinTint);
            // A glove is shown as the glove: the bare forearm above its cuff
            // would only be a heavy grey stub beside it. A long glove keeps
            // the arm it runs along.
            if (gloves && !long_)
                if (auto s = findClip(arm, {"front_forearm", "skin"})) s->setVisible(false);
            return arm;
        };
        piece = dressedForearm();
        // The second glove beside the first, a little behind it, as a shop
        // lays them out.
        if (gloves) {
            addPairPartner(*piece, dressedForearm(), PAIR_OFFSET_HANDS);
        } else {
            // A band is as wide as the wrist: a little of the arm and hand
            // on either side of it is enough.
            closeUpOnSmallItem(*piece, worn, {0.5, 1.5, 0.45});
        }
    } else if (item->type == C::TYPE_HAIR) {
        piece = ClipUtility::getNewMovieClip("worker_mannequin_head", false, false);
        addHair(requireClip(piece, {"head", "inside"}));
        tintSkins({{"head", "inside", "skin"}});
    } else if (item->type == C::TYPE_FACIALHAIR) {
        piece = ClipUtility::getNewMovieClip("worker_mannequin_head", false, false);
        auto inside = requireClip(piece, {"head", "inside"});
        // Beards take the hair colour as a whole instead of their tint layers.
        Rectangle worn;
        const auto addBeard = [&](const std::string& symbol, bool atMouth) {
            auto part = ClipUtility::getNewMovieClip(symbol, false, false);
            part->gotoAndStop(1);
            if (atMouth) {
                part->setX(-26);
                part->setY(-9);
            }
            part->setColorTransform(hairTint);
            inside->addChild(part);
            worn = worn.unionWith(part->getBounds(piece.get()));
        };
        if (has(C::OPTIONS_HAS_BASE_FACIALHAIR)) addBeard(base + "_base", false);
        if (has(C::OPTIONS_HAS_MOUTH_FACIALHAIR)) addBeard(base + "_mouth", true);
        tintSkins({{"head", "inside", "skin"}});
        // A moustache or a soul patch is shown close up, with the chin
        // and cheeks round it. A thin moustache is a line even across half
        // the face, so it is shown closer, with less round it.
        const Rectangle head = piece->getBounds(piece.get());
        const bool thin = worn.height < 0.15 * std::max(head.width, head.height);
        closeUpOnSmallItem(*piece, worn, thin ? CloseUp{0.62, 1.25, 0.45} : CloseUp{0.5, 1.6, 0.45});
    } else if (item->type == C::TYPE_BANGS) {
        piece = ClipUtility::getNewMovieClip("worker_mannequin_head", false, false);
        auto inside = requireClip(piece, {"head", "inside"});
        auto bun = ClipUtility::getNewMovieClip("worker_hair_bun_fg", false, false);
        bun->gotoAndStop(1);
        inside->addChild(bun);
        if (auto hair = childClip(bun.get(), "hair")) hair->gotoAndStop(1);
        colorHair(bun, true);
        addHair(inside);
        tintSkins({{"head", "inside", "skin"}});
    } else if (item->type == C::TYPE_ACC_FACE) {
        piece = ClipUtility::getNewMovieClip("worker_mannequin_head", false, false);
        auto part = ClipUtility::getNewMovieClip(base, false, false);
        part->gotoAndStop(1);
        tintThumbnailPart(isTinting, *part, item.get(), sku);
        const auto tintChild = [&](const char* name) {
            try {
                if (auto child = childClip(part.get(), name)) tintThumbnailPart(isTinting, *child, item.get(), sku);
            } catch (const std::exception&) {
            }
        };
        if (has(C::OPTIONS_GLASSES_HAS_MOUTH)) tintChild("mouth");
        if (has(C::OPTIONS_GLASSES_HAS_SEPARATE_EYES)) {
            tintChild("lefteye");
            tintChild("righteye");
        }
        requireClip(piece, {"head", "inside"})->addChild(part);
        removeBackHair();
        tintSkins({{"head", "inside", "skin"}});
        // A nose or a single small mark is a speck on the whole head.
        closeUpOnSmallItem(*piece, part->getBounds(piece.get()), {0.3, 2.4, 0.45});
    } else if (item->type == C::TYPE_HAT) {
        piece = ClipUtility::getNewMovieClip("worker_mannequin_head", false, false);
        auto inside = requireClip(piece, {"head", "inside"});
        const bool inFront = item->options & (C::OPTIONS_HAT_CAP | C::OPTIONS_HAT_HELMET | C::OPTIONS_HAT_VERRA |
                                              C::OPTIONS_HAT_HAIRCLIP | C::OPTIONS_HAT_FULLMASK |
                                              C::OPTIONS_HAT_FULLMASK_ALLOWGLASSES | C::OPTIONS_HAT_PARTIALMASK |
                                              C::OPTIONS_HAT_INCLUDESHAIR | C::OPTIONS_HAT_COWL);
        auto hat = addPart(base, inside, !inFront, "hat");
        if (has(C::OPTIONS_HAT_INCLUDESBACK)) {
            auto back = ClipUtility::getNewMovieClip(base + "_back", false, false);
            back->gotoAndStop(1);
            tintThumbnailPart(isTinting, *back, item.get(), sku);
            inside->addChildAt(back, has(C::OPTIONS_HAT_COWL) ? std::min(1, inside->numChildren()) : 0);
        }
        if (auto hairColor = childClip(hat.get(), "haircolor")) hairColor->setColorTransform(hairTint);
        removeBackHair();
        tintSkins({{"head", "inside", "skin"}});
        closeUpOnSmallItem(*piece, hat->getBounds(piece.get()), {0.4, 2.6});
    } else if (item->type == C::TYPE_SHOES) {
        const auto shodFoot = [&] {
            auto foot = ClipUtility::getNewMovieClip("worker_mannequin_foot", false, false);
            addPart(base, requireClip(foot, {"front_foot"}), false, nullptr);
            if (auto skin = findClip(foot, {"front_foot", "skin"})) skin->gotoAndStop(1);
            return foot;
        };
        piece = shodFoot();
        // A pair, the far shoe behind and above the near one: it reads as
        // shoes, and the wider picture is drawn at a finer scale.
        addPairPartner(*piece, shodFoot(), PAIR_OFFSET_FEET);
    } else {
        piece = ClipUtility::getNewMovieClip("clothesthumb_none", false, false);
    }

    fitThumbIntoBox(*piece, centerX, centerY, maxWidth, maxHeight);
    piece->setMouseEnabled(false);
    piece->setMouseChildren(false);
    piece->stop();
    return piece;
}

std::shared_ptr<Bitmap> ClothingData::generateClothingThumbBitmap(const std::string& sku, const std::string& gender,
                                                                  double centerX, double centerY, double maxWidth,
                                                                  double maxHeight, std::uint32_t tintColor,
                                                                  bool isEyeStyle, int eyeFrame, bool isFreckles) const {
    auto piece = generateClothingThumb(sku, gender, centerX, centerY, maxWidth, maxHeight, tintColor, isEyeStyle,
                                       eyeFrame, isFreckles);
    return rasteriseThumb(*piece, centerX, centerY);
}

double ClothingData::scaleClearOf(const Bitmap& picture, const KeepOut& keepOut) {
    const auto& pixels = picture.bitmapData();
    if (!pixels || pixels->disposed() || picture.scaleX() <= 0 || picture.scaleY() <= 0) return 1;
    const double left = picture.x(), top = picture.y();
    const double unitX = picture.scaleX(), unitY = picture.scaleY();
    // A faint edge of smoothing under a badge's white rim does not show.
    constexpr std::uint32_t SEEN = 0x50;
    // Shrinking toward the top-left only moves a point up and left, so only
    // what already lies right of and below the place's top-left can reach it.
    const int fromX = std::max(0, static_cast<int>(std::floor((keepOut.x - keepOut.radius - left) / unitX)));
    const int fromY = std::max(0, static_cast<int>(std::floor((keepOut.y - keepOut.radius - top) / unitY)));
    std::vector<std::pair<double, double>> near;  // from the picture's top-left, in box units
    for (int y = fromY; y < pixels->height(); ++y) {
        for (int x = fromX; x < pixels->width(); ++x) {
            if ((pixels->getPixel32(x, y) >> 24) >= SEEN) near.emplace_back((x + 0.5) * unitX, (y + 0.5) * unitY);
        }
    }
    // Steps fine enough that a picture gives up no more than it must; a
    // pixel's half diagonal more keeps a smoothed edge clear too.
    constexpr double STEP = 0.02, LEAST = 0.6;
    const double reach = keepOut.radius + 0.5 * std::hypot(unitX, unitY);
    const auto clearAt = [&](double s) {
        return std::none_of(near.begin(), near.end(), [&](const auto& p) {
            return std::hypot(left + s * p.first - keepOut.x, top + s * p.second - keepOut.y) < reach;
        });
    };
    double s = 1;
    while (s > LEAST && !clearAt(s)) s -= STEP;
    return std::max(s, LEAST);
}

std::shared_ptr<Bitmap> ClothingData::generateClothingThumbClearOf(const std::string& sku, const std::string& gender,
                                                                   double centre, double fit, std::uint32_t tintColor,
                                                                   const KeepOut& keepOut,
                                                                   std::optional<double>& scale) const {
    auto piece = generateClothingThumb(sku, gender, centre, centre, fit, fit, tintColor);
    // Drawn once roughly to see where it covers, unless that is known.
    if (!scale) scale = scaleClearOf(*rasteriseThumb(*piece, centre, centre, true), keepOut);
    if (*scale < 1) {
        // Fitted again from where it was made, its top-left kept.
        const Rectangle b = piece->getBounds(piece.get());
        const double w = b.width * piece->scaleX(), h = b.height * piece->scaleY();
        piece->setMatrix(Matrix());
        fitThumbIntoBox(*piece, centre - w / 2 + *scale * w / 2, centre - h / 2 + *scale * h / 2, *scale * fit,
                        *scale * fit);
        return rasteriseThumb(*piece, centre - w / 2 + *scale * w / 2, centre - h / 2 + *scale * h / 2);
    }
    return rasteriseThumb(*piece, centre, centre);
}

std::shared_ptr<Bitmap> ClothingData::generateBookmarkThumb(std::optional<RecordObject> outfit,
                                                            const std::string& gender, double centerX, double centerY,
                                                            double maxWidth, double maxHeight, std::int64_t hairColor,
                                                            const WorkerData* wearer) const {
    const auto draw = [&](WorkerData& record, bool mannequin) {
        models::WorkerTavi figure(gameObj, nullptr, &record, 0, 0, 0.2, false, false, false, mannequin);
        auto rig = figure.clip;
        fitThumbIntoBox(*rig, centerX, centerY, maxWidth, maxHeight);
        rig->setMouseEnabled(false);
        rig->setMouseChildren(false);
        rig->stop();
        auto bitmap = rasteriseThumb(*rig, centerX, centerY);
        figure.destroy();
        return bitmap;
    };
    if (wearer) {
        WorkerData dressed = *wearer;
        if (outfit) BookmarkedOutfit(*outfit).dress(dressed);
        return draw(dressed, false);
    }
    if (outfit) {
        Tracer::debug("Generate bookmark thumb for gender: " + gender + ", bookmark ID: " + outfit->text("bookmarkID"));
        outfit->set("gender", gender);
        for (const char* slot : {"hair", "bangs", "facialhair"}) outfit->set(slot, "");
    } else {
        Tracer::debug("Generate bookmark thumb for BROKEN BOOKMARK");
        // A white outfit that carries no gender, so the record's default applies.
        outfit = RecordObject{{"shirt", "tint_tshirt_twotone:W-W"}, {"pants", "tint_pants_1:W"},
                              {"shoes", "tint_shoes1:W-W-W"}};
        for (const char* slot : {"jacket", "hair", "hat", "facialhair", "bangs", "acca", "accb", "accc", "accd"}) {
            outfit->set(slot, "");
        }
    }
    WorkerData record(*outfit);
    Tracer::debug("(Set hair color to " + std::to_string(hairColor) + ")");
    // The field is unsigned: -1 reads as 4294967295, which leaves the hair
    // colour layers in their art colours.
    record.hairColor = static_cast<std::uint32_t>(hairColor);
    return draw(record, true);
}

}  // namespace customerGame::data
