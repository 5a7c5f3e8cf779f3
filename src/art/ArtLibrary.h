#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "art/ArtLibraryError.h"
#include "art/SymbolBuilder.h"
#include "art/SymbolDefinition.h"

namespace runtime::display {
class Clip;
class DisplayObject;
}  // namespace runtime::display

namespace art {

// The art library: every named picture of the application, made on request.
//
// `make(name)` builds a fresh instance of the clip symbol of exactly that name
// on every call (nothing is cached, no two calls share an object), standing
// on frame 1 and playing when it has more than one frame unless frame 1 stops
// it. A name the library lacks, or a symbol that is not an art clip, raises
// ArtLibraryError naming the symbol.
//
// Symbols are defined once, before first use, by name: clip symbols with a
// SymbolBuilder (see src/art/README.md), plain display objects (pictures that
// are no clip) with a factory. Defining a name twice throws std::logic_error.
// The builder of a clip symbol runs when the symbol is first made and its
// description is kept for later instances.
//
// Single-threaded, like the rest of the display tree.
class ArtLibrary {
public:
    using Build = std::function<void(SymbolBuilder&)>;
    using ObjectFactory = std::function<std::shared_ptr<runtime::display::DisplayObject>()>;

    enum class Kind { Clip, DisplayObject };

    // An empty library (tests build their own fixtures in one).
    ArtLibrary();
    ~ArtLibrary();
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    // The application's library, holding every symbol of src/art/symbols.
    static ArtLibrary& instance();

    // Drawings that follow from the application's own tables (clothing rows,
    // props, the customer roster) are generated in src/art but fed with rows
    // that only the application layer has. The application hands their
    // definers in once at start, before or after the first use of the
    // library: a definer added after `instance()` was made runs at once, one
    // added before runs when it is made. Adding the same definer again does
    // nothing, so every program and test may install the application's art.
    using Definer = void (*)(ArtLibrary&);
    static void addDefiner(Definer definer);

    bool has(const std::string& name) const;
    // A new instance of the clip symbol `name`; throws ArtLibraryError.
    std::shared_ptr<runtime::display::Clip> make(const std::string& name) const;
    // A new instance of any symbol (a clip symbol comes back as its Clip);
    // throws ArtLibraryError for a name the library lacks.
    std::shared_ptr<runtime::display::DisplayObject> makeDisplayObject(const std::string& name) const;
    // Makes the description of a symbol and of every symbol it holds ahead
    // of their first use, as making an instance would, so that a screen
    // idling now spares the next one the wait. False when the symbol cannot
    // be made (making it later says why).
    bool prepare(const std::string& name) const;
    // The kind of a symbol; throws ArtLibraryError for a name it lacks.
    Kind kind(const std::string& name) const;

    // Every symbol name, sorted.
    std::vector<std::string> names() const;
    // Family names, sorted, and the members of one (sorted; empty for an
    // unknown family). Symbols defined without a family belong to none.
    std::vector<std::string> families() const;
    std::vector<std::string> familyMembers(const std::string& family) const;

    // Defines a clip symbol, optionally as a member of a family.
    void define(const std::string& name, Build build, const std::string& family = "");
    // Defines a symbol that is a plain display object, not a clip.
    void defineObject(const std::string& name, ObjectFactory factory, const std::string& family = "");

    // Defines one clip symbol per distinct name that the rows call for:
    // nameOf(row) names the row's symbol, draw(row, builder) draws it. A name
    // given by several rows is drawn from the first of them.
    template <class Rows, class NameOf, class Draw>
    void defineFamily(const std::string& family, const Rows& rows, NameOf nameOf, Draw draw) {
        std::unordered_set<std::string> seen;
        for (const auto& row : rows) {
            std::string name = nameOf(row);
            if (!seen.insert(name).second) continue;
            define(name, [row, draw](SymbolBuilder& s) { draw(row, s); }, family);
        }
    }

    // Takes a symbol out again (test fixtures); false when it was not there.
    bool remove(const std::string& name);

private:
    struct Symbol {
        Kind kind = Kind::Clip;
        Build build;
        ObjectFactory factory;
        std::string family;
        mutable std::shared_ptr<const SymbolDefinition> definition;  // built on first make
    };

    const Symbol& find(const std::string& name) const;
    const SymbolDefinition& definitionOf(const std::string& name, const Symbol& symbol) const;
    std::shared_ptr<runtime::display::Clip> instantiate(const std::string& name, const SymbolDefinition& def,
                                                        int parentFrames, const std::string& innerSlot = {}) const;
    void addSymbol(const std::string& name, Symbol symbol);

    std::unordered_map<std::string, Symbol> symbols;
    std::map<std::string, std::set<std::string>> familyIndex;
    // Symbols being made right now, to catch a symbol that contains itself.
    mutable std::vector<std::string> making;
};

}  // namespace art
