#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "art/symbols/customers/CustomerSymbols.h"

namespace art::symbols::customers {

// The parameters one customer is drawn from. The pack gives the theme (its
// palette, the garments and hats its people wear), the name words give
// accessories ("Capt", "Dr", "Lady", "Farmer"...), a hash of the id the rest
// (build, skin, hair family and colour, eyes, nose), and a few characters of
// the roster have a look of their own (the robot, the two-headed monster, the
// ghosts, the mermaids...). Everything is a pure function of the row.
struct CustomerLook {
    enum class Kind { Human, Robot, Ghost, Mermaid, Mummy };
    enum class Garment { Tee, Shirt, Jacket, Vest, Robe, Dress, Gown, Overalls, Armour, Coat, Jersey, Tunic, Suit,
                         Spacesuit, Sheet };
    enum class Bottom { Pants, Shorts, Tail };
    enum class Pattern { Plain, Stripes, Dots, Spots, Checks, Stars };
    enum class Hat { None, Cap, Cowboy, Tricorn, Bandana, Wizard, Witch, Crown, Tiara, Beanie, TopHat, PaperHat,
                     StrawHat, PithHelmet, Toque, Headband, Headphones, Antennae, GnomeHat, Flower, Bow, Horns,
                     DinoHood, FurHood, KnightHelm, Turban, PartyHat, SantaHat, Captain, Bolt };
    enum class Extra { None, Apron, Cape, Scarf, Sash, Tie, BowTie, Necklace, Wings, Shell, Badge, Whistle, Belt };
    enum class Hair { Bald, Short, Spiky, Curly, Bob, Long, Ponytail, Pigtails, Bun, Afro, Mohawk, Wavy };
    enum class Ear { Round, Pointy, None, Fin };

    struct Outfit {
        Garment garment = Garment::Tee;
        Bottom bottom = Bottom::Pants;
        Pattern pattern = Pattern::Plain;
        std::uint32_t top = 0xFFFFFF, trim = 0xFFFFFF, bottomColor = 0x4F6FA8, shoe = 0x5A3A22;
        bool longSleeves = false;
        Hat hat = Hat::None;
        std::uint32_t hatColor = 0xFFFFFF;
        Extra extra = Extra::None;
        std::uint32_t extraColor = 0xFFFFFF;
        bool gloves = false;
        std::uint32_t gloveColor = 0xFFFFFF;
    };

    std::string id;
    Kind kind = Kind::Human;
    bool female = false;
    double width = 1;  // torso width factor about the body's middle
    std::uint32_t skin = 0xF6D0AC;
    Hair hair = Hair::Short;
    std::uint32_t hairColor = 0x5A3A22;
    std::uint32_t iris = 0x5A3A22;
    std::uint32_t browColor = 0x5A3A22;
    double eyeSize = 1;
    double eyeAspect = 1;  // height of the eyes against their width
    double brow = 2.4;     // eyebrow thickness
    bool lashes = false;
    int pupil = 0;     // 0 round iris, 1 small dots, 2 big shiny
    int nose = 0;      // 0 button, 1 pointy, 2 big round, 3 red clown nose
    Ear ear = Ear::Round;
    int beard = 0;     // 0 none, 1 moustache, 2 full beard, 3 goatee
    bool blush = false;
    bool freckles = false;
    bool glasses = false;
    bool eyePatch = false;
    bool fangs = false;
    std::string mouthClass = "light";  // the Tavi mouth set the mouth is drawn in
    bool robotFace = false;            // LED eyes and mouth
    bool secondHead = false;           // a second face on the body part
    bool chestScreen = false;          // the robot's face repeated on its chest
    bool logo = false;                 // a number on the jersey, with a mirrored frame
    bool backForearm = false;          // its own back forearm symbol
    std::vector<Outfit> outfits;       // one per style, style n at n - 1

    // Styles (2 and up) that have their own styled part symbols.
    std::vector<int> eyeStyles, mouthStyles, footStyles, handStyles;

    bool hasHairPart() const;
    bool hasBackHairPart() const;
    bool hasBackHair(int style) const;

    static CustomerLook of(const CustomerSymbols::Row& row);
};

// The style suffixes of the styled parts: "" for style 1, "_alt", "_holiday",
// "_worker", "_x", "_y", "_z", "_extra1".."_extra16" for styles 2 to 23.
std::string styleSuffix(int style);

}  // namespace art::symbols::customers
