/*
 * Defines the record for one clothing item, the constants its text and bit fields are written
 * with, and the argument types that let a catalogue row be written as a single constructor call.
 * Braced lists, texts and named palettes convert implicitly into argument views, and the
 * constructor at once turns these into owned or shared fields. The views point into the caller's
 * temporaries, so they are good only for the duration of that call. Lists of colours and rows are
 * held through shared pointers to const data, where null means the row has none. The option bits
 * carry no slot type of their own, so a reader must know the item's type before testing them.
 */
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace customerGame::data {

// One row of the clothing catalogue: an item a Tavi can wear in one of its
// twelve slots. Items are built once by the catalogue table and never change;
// every lookup hands out the same shared object.
//
// The class also holds the constant families all clothing code shares:
// genders, slot types, option bits and masks, tint colours, filter ids and
// the inert filter tokens.
class ClothingItem {
public:
    // A fixed list of colours (0xRRGGBB). Rows that share one of the
    // catalogue's named palettes hold that very list.
    using ColorList = std::shared_ptr<const std::vector<std::uint32_t>>;

    // One decal-swap entry: a colour per slot 1..4 (-1 = slot not compared)
    // and the decal drawn when a compared slot wears that colour.
    struct DecalSwapEntry {
        // Index 0 is slot 1 and index 3 is slot 4. The signed 64-bit type keeps -1 distinct from
        // every 32-bit colour; {-1, 0x222222, -1, -1} compares slot 2 alone.
        std::array<std::int64_t, 4> colors;
        // An owned copy of the row's text, empty when the row gave a null pointer.
        std::string decal;
    };
    using DecalSwapList = std::shared_ptr<const std::vector<DecalSwapEntry>>;

    // One colour-forcing row: when `sourceSlot` wears `sourceColor`,
    // `targetSlot` takes `forcedColor`.
    struct ColorForceRow {
        // Slots 1 to 3 can act as a source; getForceColor is given no decal colour to compare, so
        // a row with source slot 4 has no effect there.
        int sourceSlot;
        // Compared for exact equality with all 32 bits of the worn colour, so a near shade does
        // not trigger the row.
        std::uint32_t sourceColor;
        int targetSlot;
        // A forced colour of 0 cannot be told from getForceColor's "nothing forced" answer.
        std::uint32_t forcedColor;
    };
    using ColorForceList = std::shared_ptr<const std::vector<ColorForceRow>>;

    // Constructor arguments. Rows are written as constructor calls, so the
    // argument types are light views that own nothing; the constructor copies
    // what they show into the item's own fields.

    // The filter argument: none, a text, or a list of ids. None and the empty
    // text leave the item without a filter list; a non-empty text becomes a
    // one-entry list; a list is kept as it is.
    class FilterArgument {
    public:
        FilterArgument() = default;
        // Gives a literal nullptr an exact match, so overload resolution does not have to choose
        // between the pointer and class-type constructors.
        FilterArgument(std::nullptr_t) {}
        // The null test is needed because a string_view must not be built from a null pointer;
        // null ends up the same as no filter.
        FilterArgument(const char* text) : text_(text ? std::string_view(text) : std::string_view()) {}
        FilterArgument(std::string_view text) : text_(text) {}
        // Only a view of the string is kept, so the string must live until toList() has run. A
        // temporary written in the item's constructor call does.
        FilterArgument(const std::string& text) : text_(text) {}
        // A braced list of ids selects this constructor. Even a single id in braces takes this
        // path, and it gives the same one-entry list as the bare text would.
        FilterArgument(std::initializer_list<std::string_view> ids) : ids_(ids), isList_(true) {}
        // Stores the address and copies nothing; the vector must stay alive and unchanged until
        // toList() copies it.
        FilterArgument(const std::vector<std::string>& ids) : vector_(&ids) {}

        // Builds a fresh owned list on each call; nullopt stands for no filter list at all.
        std::optional<std::vector<std::string>> toList() const;

    private:
        std::string_view text_;
        // Copying an initializer_list copies no elements. The backing array dies at the end of the
        // full expression that made it, so an argument object kept in a variable and resolved
        // later would read dead memory.
        std::initializer_list<std::string_view> ids_;
        // Needed because an empty ids_ looks the same as one that was never given.
        bool isList_ = false;
        const std::vector<std::string>* vector_ = nullptr;
    };

    // A colour list: none, one of the catalogue's shared lists (kept as that
    // very list), or colours of the row's own.
    class ColorListArgument {
    public:
        ColorListArgument() = default;
        ColorListArgument(std::nullptr_t) {}
        // Remembers where the caller's shared pointer is, without adding an owner. The owner is
        // added in resolve(), so that pointer object has to outlive the constructor call.
        ColorListArgument(const ColorList& shared) : shared_(&shared) {}
        // Colours written in braces belong to the row alone: resolve() allocates a new list for
        // them, even if another row spells out the same colours.
        ColorListArgument(std::initializer_list<std::uint32_t> colors) : own_(colors), hasOwn_(true) {}

        // For own colours each call makes a separate list, while for a shared one each call
        // returns the same list. The constructor calls it once per argument.
        ColorList resolve() const;

    private:
        // Takes precedence over own_ in resolve(); each constructor sets at most one of the two.
        const ColorList* shared_ = nullptr;
        std::initializer_list<std::uint32_t> own_;
        bool hasOwn_ = false;
    };

    // The written form of DecalSwapEntry. It holds a plain pointer in place of a std::string, so a
    // row's braces allocate nothing until resolve() copies the text.
    struct DecalSwapArgumentEntry {
        std::array<std::int64_t, 4> colors;
        const char* decal;
    };
    // Decal-swap rows: none or a list of entries.
    class DecalSwapArgument {
    public:
        DecalSwapArgument() = default;
        DecalSwapArgument(std::nullptr_t) {}
        DecalSwapArgument(std::initializer_list<DecalSwapArgumentEntry> entries) : entries_(entries), given_(true) {}

        // Entry order is kept, which matters because getDecalToUse takes the first entry that
        // matches. There is no shared form here, so each item with swap rows gets a list of its
        // own.
        DecalSwapList resolve() const;

    private:
        std::initializer_list<DecalSwapArgumentEntry> entries_;
        // Separates "no rows" (a null list) from a list that was given, whatever its length.
        bool given_ = false;
    };

    // Colour-forcing rows: none, a shared list (kept as that very list) or
    // rows of the item's own.
    class ColorForceArgument {
    public:
        ColorForceArgument() = default;
        ColorForceArgument(std::nullptr_t) {}
        // As with colour lists, this points at the caller's shared pointer, so items naming the
        // same rows end up holding one list.
        ColorForceArgument(const ColorForceList& shared) : shared_(&shared) {}
        ColorForceArgument(std::initializer_list<ColorForceRow> rows) : own_(rows), hasOwn_(true) {}

        // The rows keep the order they were written in, and getForceColor depends on it because
        // the first match wins.
        ColorForceList resolve() const;

    private:
        const ColorForceList* shared_ = nullptr;
        std::initializer_list<ColorForceRow> own_;
        bool hasOwn_ = false;
    };

    // A list of numbers: none, or the numbers given.
    template <class T>
    class NumberListArgument {
    public:
        NumberListArgument() = default;
        // "None" is spelled std::nullopt here and not nullptr, in line with the std::optional that
        // resolve() returns.
        NumberListArgument(std::nullopt_t) {}
        NumberListArgument(std::initializer_list<T> values) : values_(values), given_(true) {}

        // Copies the numbers into a vector the item owns. Written as {1, 3} for the minor colours,
        // the result makes isMinorColor(3) true and isMinorColor(2) false.
        std::optional<std::vector<T>> resolve() const {
            if (!given_) return std::nullopt;
            return std::vector<T>(values_);
        }

    private:
        std::initializer_list<T> values_;
        bool given_ = false;
    };

    // --- genders ---
    inline static const std::string GENDER_MALE{"male"};
    inline static const std::string GENDER_FEMALE{"female"};
    // Has the same text as FILTER_ALL but belongs to the gender field; the two are never
    // interchangeable in meaning.
    inline static const std::string GENDER_ALL{"all"};
    // Such a row fits both genders with separate art for each: formatTag adds "_M" for "male" and
    // "_F" for anything else, whereas an "all" row gets no suffix.
    inline static const std::string GENDER_SWAP{"swap"};
    inline static const std::string GENDER_PREMADE{"premade"};

    // --- slot types (equal to the Tavi record's slot names) ---
    inline static const std::string TYPE_SHIRT{"shirt"};
    inline static const std::string TYPE_PANTS{"pants"};
    inline static const std::string TYPE_JACKET{"jacket"};
    inline static const std::string TYPE_SHOES{"shoes"};
    inline static const std::string TYPE_HAIR{"hair"};
    inline static const std::string TYPE_FACIALHAIR{"facialhair"};
    inline static const std::string TYPE_BANGS{"bangs"};
    // The four accessory slots are body, belt, arms and face, with the values "acca" to "accd".
    // Since these are slot names of the Tavi record, changing a text would break the match with
    // it.
    inline static const std::string TYPE_ACC_BODY{"acca"};
    inline static const std::string TYPE_ACC_BELT{"accb"};
    inline static const std::string TYPE_ACC_ARMS{"accc"};
    inline static const std::string TYPE_ACC_FACE{"accd"};
    inline static const std::string TYPE_HAT{"hat"};

    // --- option bits; a bit means different things for different slot
    // types, but within one type no two flags share a bit ---
    static constexpr std::uint32_t OPTIONS_GLASSES_HAS_MOUTH = 1;
    // The value 1 serves four flags. A row with options 1 answers true to hasOption for all four
    // of them, whatever its type, so test the type before the flag.
    static constexpr std::uint32_t OPTIONS_HIDE_SHIRTNECK = 1;
    static constexpr std::uint32_t OPTIONS_IS_IRREGULARHAIR = 1;
    static constexpr std::uint32_t OPTIONS_IS_SHORTTOP = 1;
    static constexpr std::uint32_t OPTIONS_FACIALHAIR_HAS_EXTENSIONS = 2;
    static constexpr std::uint32_t OPTIONS_GLASSES_HAS_SEPARATE_EYES = 2;
    static constexpr std::uint32_t OPTIONS_HAT_COWL = 2;
    static constexpr std::uint32_t OPTIONS_HIDE_SHIRTBICEP = 2;
    static constexpr std::uint32_t OPTIONS_FACIALHAIR_HAS_FADE = 4;
    static constexpr std::uint32_t OPTIONS_GLASSES_IS_MAKEUP = 4;
    static constexpr std::uint32_t OPTIONS_HIDE_JACKETNECK = 4;
    static constexpr std::uint32_t OPTIONS_IS_RING = 4;
    static constexpr std::uint32_t OPTIONS_HAIR_HAS_FADE = 8;
    static constexpr std::uint32_t OPTIONS_HAS_BICEP = 8;
    static constexpr std::uint32_t OPTIONS_HAT_FULLMASK_ALLOWGLASSES = 8;
    static constexpr std::uint32_t OPTIONS_ACC_HAS_EXTRATOP = 16;
    static constexpr std::uint32_t OPTIONS_GLASSES_RAISED = 16;
    static constexpr std::uint32_t OPTIONS_HAS_FOREARM = 16;
    static constexpr std::uint32_t OPTIONS_GLASSES_MATCH_HAIRFRAME = 32;
    static constexpr std::uint32_t OPTIONS_HAS_NECK = 32;
    static constexpr std::uint32_t OPTIONS_IS_TATTOO = 32;
    static constexpr std::uint32_t OPTIONS_HAS_BACK_FOREARM = 64;
    static constexpr std::uint32_t OPTIONS_HAS_FRONTBODY = 64;
    static constexpr std::uint32_t OPTIONS_GLASSES_HAS_BRIMRAISEDFRAME = 128;
    static constexpr std::uint32_t OPTIONS_HAS_BACKBODY = 128;
    static constexpr std::uint32_t OPTIONS_HAS_BACK_BICEP = 128;
    static constexpr std::uint32_t OPTIONS_ACCBEHINDBELT = 256;
    static constexpr std::uint32_t OPTIONS_HAS_BACK_HAIR = 256;
    static constexpr std::uint32_t OPTIONS_HAT_HAS_BRIM = 256;
    static constexpr std::uint32_t OPTIONS_IS_CLOSED_JACKET = 256;
    static constexpr std::uint32_t OPTIONS_HAS_HOCKEYSLEEVES = 512;
    static constexpr std::uint32_t OPTIONS_HAS_MOUTH_FACIALHAIR = 512;
    static constexpr std::uint32_t OPTIONS_HAT_VERRA = 512;
    static constexpr std::uint32_t OPTIONS_HAS_BASE_FACIALHAIR = 1024;
    static constexpr std::uint32_t OPTIONS_HAT_INCLUDESBACK = 1024;
    static constexpr std::uint32_t OPTIONS_IS_OVERALLS = 1024;
    static constexpr std::uint32_t OPTIONS_IS_SANDALS = 1024;
    static constexpr std::uint32_t OPTIONS_HAS_ALTERNATEBODY = 2048;
    static constexpr std::uint32_t OPTIONS_HAT_INCLUDESHAIR = 2048;
    static constexpr std::uint32_t OPTIONS_TRACKEYES = 2048;
    static constexpr std::uint32_t OPTIONS_GLASSES_MASK = 4096;
    static constexpr std::uint32_t OPTIONS_IS_HIGHSKIRT = 4096;
    static constexpr std::uint32_t OPTIONS_ONLYONEARM = 4096;
    static constexpr std::uint32_t OPTIONS_GLASSES_ABOVEHAIRANDBANGS = 8192;
    static constexpr std::uint32_t OPTIONS_HIDE_SHIRTFOREARM = 8192;
    static constexpr std::uint32_t OPTIONS_GLASSES_ABOVEHAIR = 16384;
    static constexpr std::uint32_t OPTIONS_HIDE_SHIRTBODY = 16384;
    static constexpr std::uint32_t OPTIONS_IS_NECKLACE = 16384;
    static constexpr std::uint32_t OPTIONS_BEHINDCOLLAR = 32768;
    static constexpr std::uint32_t OPTIONS_GLASSES_ABOVEHAT = 32768;
    static constexpr std::uint32_t OPTIONS_GLOVES_HIDE_CUFFS = 32768;
    static constexpr std::uint32_t OPTIONS_ACCSTAYSBACK = 65536;
    static constexpr std::uint32_t OPTIONS_DRESS_ALLOWS_BELT = 65536;
    static constexpr std::uint32_t OPTIONS_HAS_ALTERNATECOLLAR = 131072;
    static constexpr std::uint32_t OPTIONS_HAS_ALTERNATEGLOVE = 131072;
    static constexpr std::uint32_t OPTIONS_HAT_CAP = 131072;
    static constexpr std::uint32_t OPTIONS_ACC_AROUND_WAIST = 262144;
    static constexpr std::uint32_t OPTIONS_HAS_ROLLEDSLEEVES = 262144;
    static constexpr std::uint32_t OPTIONS_HAT_HELMET = 262144;
    static constexpr std::uint32_t OPTIONS_ACC_BEHINDJACKETNECK = 524288;
    static constexpr std::uint32_t OPTIONS_HAT_SOMBRERO = 524288;
    static constexpr std::uint32_t OPTIONS_IS_MIDWAIST = 524288;
    static constexpr std::uint32_t OPTIONS_GLOVESOVERJACKET = 1048576;
    static constexpr std::uint32_t OPTIONS_HAT_HAIRCLIP = 1048576;
    static constexpr std::uint32_t OPTIONS_IS_CROPPED_JACKET = 1048576;
    static constexpr std::uint32_t OPTIONS_ACC_BEHINDJACKET = 2097152;
    static constexpr std::uint32_t OPTIONS_SUPPORTS_BANGS = 2097152;
    static constexpr std::uint32_t OPTIONS_HAT_FULLMASK = 4194304;
    static constexpr std::uint32_t OPTIONS_HIDE_IRREGULARFOREARM = 4194304;
    static constexpr std::uint32_t OPTIONS_HAS_CUFF = 8388608;
    static constexpr std::uint32_t OPTIONS_HAT_PARTIALMASK = 8388608;
    static constexpr std::uint32_t OPTIONS_ACC_NECKHASBEHIND = 16777216;
    static constexpr std::uint32_t OPTIONS_HAS_HAND = 16777216;
    static constexpr std::uint32_t OPTIONS_HAT_BEHINDBANGS = 16777216;
    static constexpr std::uint32_t OPTIONS_BELT_HIDEWITHDRESS = 33554432;
    static constexpr std::uint32_t OPTIONS_HAS_FLAREDSLEEVES = 33554432;
    static constexpr std::uint32_t OPTIONS_IS_DRESS = 67108864;
    static constexpr std::uint32_t OPTIONS_IS_ELBOWPAD = 67108864;
    static constexpr std::uint32_t OPTIONS_GLOVES_HIDE_SLEEVES = 134217728;
    static constexpr std::uint32_t OPTIONS_HIDE_PANTS = 134217728;
    static constexpr std::uint32_t OPTIONS_ACC_ABOVEARMS = 268435456;
    static constexpr std::uint32_t OPTIONS_BELT_ABOVESHIRT = 268435456;
    // This is bit 28, the highest in use; bits 29 to 31 of the 32-bit word are not taken by any
    // flag here.
    static constexpr std::uint32_t OPTIONS_HAS_ALTERNATEUPPERARM = 268435456;

    // --- masks: unions of flags; hasOption(mask) asks for all of their bits ---
    static constexpr std::uint32_t SHIRT_SHORT = 8;
    // 8 + 16: OPTIONS_HAS_BICEP and OPTIONS_HAS_FOREARM.
    static constexpr std::uint32_t SHIRT_LONG = 24;
    // No bits at all, so it is useful for writing a row but not for testing one: hasOption(0) is
    // true for every item.
    static constexpr std::uint32_t SHIRT_SLEEVELESS = 0;
    static constexpr std::uint32_t SHIRT_SHORT_COLLAR = 40;
    // 8 + 16 + 32: the long sleeve plus OPTIONS_HAS_NECK. SHIRT_SHORT_COLLAR is the same without
    // the 16.
    static constexpr std::uint32_t SHIRT_LONG_COLLAR = 56;
    // 512 + 1024, the mouth and base parts together; the two masks below each hold one of them.
    static constexpr std::uint32_t FACIALHAIR_FULL = 1536;
    static constexpr std::uint32_t FACIALHAIR_JUSTMOUTH = 512;
    static constexpr std::uint32_t FACIALHAIR_JUSTBASE = 1024;
    static constexpr std::uint32_t BODYACC_FULL = 192;
    // 64 + 128 + 32: front body, back body and neck.
    static constexpr std::uint32_t BODYACC_FULL_NECK = 224;
    static constexpr std::uint32_t BODYACC_FRONT = 64;
    static constexpr std::uint32_t BODYACC_BACK = 128;
    // 8192 + 32 + 16 + 8 + 2: neck, forearm and bicep parts, with the shirt's forearm and bicep
    // hidden beneath them.
    static constexpr std::uint32_t JACKET_COLLAR_COVERARMS = 8250;
    // The mask above plus 1, OPTIONS_HIDE_SHIRTNECK.
    static constexpr std::uint32_t JACKET_COLLAR_COVERARMSANDNECK = 8251;
    // 8192 + 16 + 8 + 2, which is JACKET_COLLAR_COVERARMS without the 32 of OPTIONS_HAS_NECK.
    static constexpr std::uint32_t JACKET_COVERARMS = 8218;
    // 32 + 8 + 2: neck and bicep, hiding the shirt's bicep but leaving its forearm shown.
    static constexpr std::uint32_t JACKET_COLLAR_SHORTSLEEVE = 42;
    static constexpr std::uint32_t JACKET_COLLAR_SLEEVELESS = 32;
    // 16777216 + 16: hand and forearm. GLOVE_LONG adds the 8 of the bicep, so a long glove also
    // passes a test for this mask.
    static constexpr std::uint32_t GLOVE_FOREARM = 16777232;
    static constexpr std::uint32_t GLOVE_SHORT = 16777216;
    static constexpr std::uint32_t GLOVE_LONG = 16777240;

    // --- tint colours (0xRRGGBB); KHAKI and BRASS share a value ---
    static constexpr std::uint32_t TINT_RED = 0xFF3E3E;
    static constexpr std::uint32_t TINT_LIGHTTEAL = 0xC6FFFF;
    static constexpr std::uint32_t TINT_ORANGE = 0xFF6500;
    static constexpr std::uint32_t TINT_LIGHTPINK = 0xFFCCFF;
    static constexpr std::uint32_t TINT_YELLOW = 0xFFFF00;
    static constexpr std::uint32_t TINT_DUSTYBLUE = 0x315A87;
    static constexpr std::uint32_t TINT_GREEN = 0x11BC11;
    static constexpr std::uint32_t TINT_BEIGE = 0xC9BFB8;
    static constexpr std::uint32_t TINT_BLUE = 0x0066CC;
    static constexpr std::uint32_t TINT_BRIGHTGOLD = 0xFFDD00;
    static constexpr std::uint32_t TINT_PURPLE = 0x763E95;
    static constexpr std::uint32_t TINT_LIMEGREEN = 0xB8C61A;
    static constexpr std::uint32_t TINT_PINK = 0xFF7FCC;
    static constexpr std::uint32_t TINT_BRONZE = 0xD0A144;
    static constexpr std::uint32_t TINT_WHITE = 0xFFFFFF;
    static constexpr std::uint32_t TINT_MINTGREEN = 0x41BB82;
    // A very dark grey and not 0x000000; pure black is TINT_DEEPBLACK. Code that looks for black
    // by value has to say which one it means.
    static constexpr std::uint32_t TINT_BLACK = 0x222222;
    static constexpr std::uint32_t TINT_LIGHTMINTGREEN = 0x55EF93;
    static constexpr std::uint32_t TINT_GRAY = 0xCCCCCC;
    static constexpr std::uint32_t TINT_PALEBRIGHTBLUE = 0x8AD4FF;
    static constexpr std::uint32_t TINT_DARKGRAY = 0x7F7F7F;
    static constexpr std::uint32_t TINT_DARKKHAKI = 0xB4904C;
    static constexpr std::uint32_t TINT_ARMYGREEN = 0x70983B;
    static constexpr std::uint32_t TINT_NEONGREEN = 0x80FF33;
    static constexpr std::uint32_t TINT_KHAKI = 0xBE9E72;
    static constexpr std::uint32_t TINT_FORESTGREEN = 0x2C6453;
    // Comparisons by value cannot separate this from TINT_KHAKI: a forcing row or swap entry
    // written for one also matches the other.
    static constexpr std::uint32_t TINT_BRASS = 0xBE9E72;
    static constexpr std::uint32_t TINT_SALMON = 0xFF846F;
    static constexpr std::uint32_t TINT_BROWN = 0xA0502E;
    static constexpr std::uint32_t TINT_INDIGO = 0x565192;
    static constexpr std::uint32_t TINT_GOLD = 0xFFCC00;
    static constexpr std::uint32_t TINT_DULLPINK = 0xFE74B0;
    static constexpr std::uint32_t TINT_TEAL = 0x06BEDF;
    static constexpr std::uint32_t TINT_DULLLAVENDER = 0xCA64A4;
    static constexpr std::uint32_t TINT_LIGHTBLUE = 0x5C9BBC;
    static constexpr std::uint32_t TINT_FADEDTEAL = 0xD5FFF7;
    static constexpr std::uint32_t TINT_SEAFOAM = 0x37FFD3;
    static constexpr std::uint32_t TINT_FADEDKHAKI = 0xFFFFDC;
    static constexpr std::uint32_t TINT_LIGHTGREEN = 0xBCF552;
    static constexpr std::uint32_t TINT_RUST = 0xCB3625;
    static constexpr std::uint32_t TINT_PALEBLUE = 0xCCE5FF;
    static constexpr std::uint32_t TINT_DULLBLUE = 0xA3BDC9;
    static constexpr std::uint32_t TINT_MAROON = 0xCE3F68;
    static constexpr std::uint32_t TINT_DULLTEAL = 0xC9E6C2;
    static constexpr std::uint32_t TINT_MOCHA = 0x654936;
    static constexpr std::uint32_t TINT_FUCHSIA = 0xF744E1;
    static constexpr std::uint32_t TINT_LIGHTBROWN = 0x9E6D4E;
    static constexpr std::uint32_t TINT_MAGENTA = 0xBD00CF;
    static constexpr std::uint32_t TINT_DARKBROWN = 0x744229;
    static constexpr std::uint32_t TINT_DARKDULLGREEN = 0x564E34;
    static constexpr std::uint32_t TINT_BURNTUMBER = 0xB24C00;
    static constexpr std::uint32_t TINT_PLUM = 0x58233F;
    static constexpr std::uint32_t TINT_DARKRED = 0xBB0000;
    static constexpr std::uint32_t TINT_VERYDARKGRAY = 0x555555;
    static constexpr std::uint32_t TINT_DENIM = 0x295772;
    static constexpr std::uint32_t TINT_GRENDLEBLUE = 0x9FF1FF;
    static constexpr std::uint32_t TINT_STONEWASH = 0x556284;
    static constexpr std::uint32_t TINT_PALEYELLOW = 0xFFFFB6;
    static constexpr std::uint32_t TINT_NAVYBLUE = 0x142B56;
    static constexpr std::uint32_t TINT_DARKMAROON = 0x8C1F47;
    // Equal to 0, which getForceColor also returns when no row matches, so this colour cannot be
    // passed on as a forced colour.
    static constexpr std::uint32_t TINT_DEEPBLACK = 0x000000;
    static constexpr std::uint32_t TINT_TERRACOTTA = 0xE06924;
    static constexpr std::uint32_t TINT_LAVENDER = 0xDCC7F8;
    static constexpr std::uint32_t TINT_DULLAQUA = 0x00B3B3;
    static constexpr std::uint32_t TINT_STRAW = 0xE1D7B0;
    static constexpr std::uint32_t TINT_BLUEVIOLET = 0x7322E3;
    static constexpr std::uint32_t TINT_CREAM = 0xEFEDE7;
    static constexpr std::uint32_t TINT_DUSTYLAVENDER = 0xCEB2FF;
    static constexpr std::uint32_t TINT_DARKLAVENDER = 0xA98FC0;
    static constexpr std::uint32_t TINT_MEDIUMBLUE = 0x4A6EFF;
    static constexpr std::uint32_t TINT_LIGHTORANGE = 0xFEA424;

    // --- filter ids ---
    inline static const std::string FILTER_TEE{"tees"};
    inline static const std::string FILTER_HAIRBOW{"bows"};
    inline static const std::string FILTER_POLO{"polos"};
    inline static const std::string FILTER_HEADWRAP{"headwraps"};
    inline static const std::string FILTER_BUTTONDOWN{"buttondowns"};
    inline static const std::string FILTER_BACKPACK{"backpacks"};
    inline static const std::string FILTER_SWEATER{"sweaters"};
    inline static const std::string FILTER_PURSE{"purses"};
    inline static const std::string FILTER_TANK{"tanks"};
    inline static const std::string FILTER_TIE{"ties"};
    inline static const std::string FILTER_DRESS{"dresses"};
    inline static const std::string FILTER_SCARF{"scarves"};
    inline static const std::string FILTER_LONGSLEEVES{"longsleeves"};
    inline static const std::string FILTER_SUSPENDERS{"suspenders"};
    inline static const std::string FILTER_SHORTSLEEVES{"shortsleeves"};
    inline static const std::string FILTER_NECKLACE{"necklaces"};
    inline static const std::string FILTER_COLLAR{"collars"};
    inline static const std::string FILTER_SLEEVE{"sleeves"};
    // The same text as TYPE_PANTS, but a filter id: it is looked up in an item's filters and not
    // in its type.
    inline static const std::string FILTER_PANTS{"pants"};
    inline static const std::string FILTER_GLOVES{"gloves"};
    inline static const std::string FILTER_SKIRT{"skirts"};
    inline static const std::string FILTER_WRISTBAND{"wristbands"};
    inline static const std::string FILTER_HIGHWAIST{"highwaists"};
    inline static const std::string FILTER_EYEGLASSES{"eyeglasses"};
    inline static const std::string FILTER_VEST{"vests"};
    inline static const std::string FILTER_SUNGLASSES{"sunglasses"};
    inline static const std::string FILTER_BALLCAP{"ballcaps"};
    inline static const std::string FILTER_GOGGLES{"goggles"};
    inline static const std::string FILTER_BRIM{"brims"};
    inline static const std::string FILTER_HOLIDAY{"holiday"};
    inline static const std::string FILTER_KNITHAT{"knithats"};
    inline static const std::string FILTER_PACKS{"packs"};
    inline static const std::string FILTER_HELMET{"helmets"};
    inline static const std::string FILTER_ALL{"all"};
    inline static const std::string FILTER_HEADBAND{"headbands"};

    // --- inert tokens: stand in some filter lists, match no filter ---
    inline static const std::string FREEPLAY_ONLYMALE{"onlymale"};
    // Nothing in this class treats these tokens apart; toList() keeps them in the item's filters
    // in the place they were written.
    inline static const std::string FREEPLAY_ONLYFEMALE{"onlyfemale"};
    inline static const std::string FREEPLAY_IGNORE{"freeignore"};
    inline static const std::string FREEPLAY_BOTH{"freeboth"};

    // The 27 arguments in catalogue-row order; trailing ones keep their defaults.
    ClothingItem(std::string_view tag, std::string_view title, FilterArgument filters, std::string_view type,
                 double price = 0, std::string_view gender = GENDER_ALL, std::uint32_t options = 0,
                 bool inStore = true, bool addToDefaultInventory = false, double holidayBonus = 0,
                 std::optional<std::string_view> tintSKU = std::nullopt, bool tintColor1 = false,
                 bool tintColor2 = false, bool tintColor3 = false,
                 std::optional<std::string_view> tintDecal = std::nullopt, bool tintDecalColor = false,
                 ColorListArgument limitColor1 = nullptr, ColorListArgument limitColor2 = nullptr,
                 ColorListArgument limitColor3 = nullptr, ColorListArgument limitDecalColor = nullptr,
                 DecalSwapArgument decalSwap = nullptr, double decalMatchColor = -1,
                 double tintHolidayBonus = 0, ColorForceArgument colorForceMatch = nullptr,
                 NumberListArgument<int> minorColors = std::nullopt,
                 std::optional<std::string_view> customerPack = std::nullopt,
                 NumberListArgument<std::int64_t> previewColors = std::nullopt);

    // True when the item has an art base name of its own (`tintSKU`).
    bool isTinting() const { return tintSKU.has_value(); }
    // True when every bit of `flags` is set; hasOption(0) is always true.
    bool hasOption(std::uint32_t flags) const { return (options & flags) == flags; }
    // False for an item without a minor-colour list. The slot is compared as given, with no range
    // check.
    bool isMinorColor(int slot) const;
    // A visor: a hat catalogued as a cap (it sits and wears a decal like one)
    // but open on top, so the hair above its band stands as it is.
    bool isVisor() const;
    // Some forcing row targets `slot`.
    bool isForcingColor(int slot) const;
    // The colour the first matching forcing row gives `slot`, or 0.
    std::uint32_t getForceColor(int slot, std::uint32_t color1, std::uint32_t color2,
                                std::uint32_t color3) const;

    // The key of the lookups by SKU. In a SKU string a ":" ends the tag, so a tag must not contain
    // one itself.
    std::string tag;
    // More than display text: isVisor() searches a hat's title for "visor", so rewording a title
    // can change how the hat is treated.
    std::string title;
    // nullopt when the row gave none or an empty text, so check it before iterating.
    std::optional<std::vector<std::string>> filters;
    // Decides how the bits of `options` are to be read; the constructor stores it without checking
    // it against the TYPE_ constants.
    std::string type;
    double price;
    std::string gender;
    std::uint32_t options;
    // Only the clothing lists respect this flag; the hair, bangs and facial hair lists show their
    // rows regardless.
    bool inStore;
    bool addToDefaultInventory;
    double holidayBonus;
    // Its presence alone makes the item tint, even if the text is empty. When tinting, it replaces
    // the tag as the base name of the art.
    std::optional<std::string> tintSKU;
    // The three switches say which of the layers "color1" to "color3" take a colour. The
    // constructor does not tie them to tintSKU.
    bool tintColor1;
    bool tintColor2;
    bool tintColor3;
    // The default decal's art base name; without it getDecalToUse gives none, whatever decalSwap
    // holds.
    std::optional<std::string> tintDecal;
    // Governs slot 4, the decal colour, separately from the three layers: a decal can be present
    // and still keep its own colours.
    bool tintDecalColor;
    // Null means the slot is not limited, and the palette chooser then falls back to the main
    // palette. A list may be shared with other rows, which is why its contents are const.
    ColorList limitColor1;
    ColorList limitColor2;
    ColorList limitColor3;
    ColorList limitDecalColor;
    // Null when the row has no swaps, so test the pointer before walking it.
    DecalSwapList decalSwap;
    double decalMatchColor;
    double tintHolidayBonus;
    // Forcing runs after the limits and the decal copy, so a forced colour stands even if the
    // slot's limit list lacks it.
    ColorForceList colorForceMatch;
    // Holds slot numbers, not colours, despite the name.
    std::optional<std::vector<int>> minorColors;
    // nullopt marks a base item, which comes after the pack groups when clothing is sorted by
    // packs.
    std::optional<std::string> customerPack;
    std::optional<std::vector<std::int64_t>> previewColors;
    // Not a constructor argument, so it starts empty. The catalogue holds its rows as pointers to
    // const, so a text has to be set before the item is stored there.
    std::string description;
    // Likewise set after construction or left false; no constructor argument reaches it.
    bool hasBulkyVersion = false;
};

}  // namespace customerGame::data
