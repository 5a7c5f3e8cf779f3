// Writes the clothing catalogue's item table:
//   clothinggen OUTPUT.cpp
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>

#include "ClothingTableGenerator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: clothinggen OUTPUT.cpp\n";
        return 2;
    }
    try {
        const std::string source = clothinggen::renderTableSource(clothinggen::buildRows());
        // The new text goes to a file beside the target first, so a failed write leaves the
        // previous output as it was.
        const std::string temp = std::string(argv[1]) + ".tmp";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << source;
            // Closing before the test matters: buffered text may only reach the disk here, and a
            // failure then sets the stream state that the next line checks.
            out.close();
            if (!out) throw std::runtime_error("cannot write " + temp);
        }
        if (std::rename(temp.c_str(), argv[1]) != 0) throw std::runtime_error(std::string("cannot replace ") + argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "clothinggen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
