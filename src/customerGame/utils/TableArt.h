#pragma once

namespace customerGame::utils {

// Installs the drawings that are generated from the application's tables
// (clothing parts, props, customers) into the art library. The program, the
// art tools and the tests that draw such symbols call it once at start;
// calling it again does nothing.
class TableArt {
public:
    TableArt() = delete;
    static void install();
};

}  // namespace customerGame::utils
