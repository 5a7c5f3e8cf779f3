#include "customerGame/utils/TableArt.h"

#include "art/ArtLibrary.h"

namespace customerGame::utils {

// Each table-driven art area adds its definer here: a plain function that
// reads the application's rows and hands them to the area's generator.
void TableArt::install() {
}

}  // namespace customerGame::utils
