// Writes one SVG picture per background of the content catalogue.
//   bggen <output folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "BackgroundPainter.h"
#include "ContentGenerator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: bggen <output folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // A folder that already exists is not an error here, so the tool can be run again over its
    // earlier output.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "bggen: cannot create " << folder << ": " << error.message() << "\n";
        return 1;
    }
    int written = 0;
    for (const auto& row : contentgen::ContentGenerator::backgrounds()) {
        const auto path = folder / (row.key + ".svg");
        // Written beside the target and renamed once complete, so an existing picture stays whole
        // if writing fails.
        const auto temp = folder / (row.key + ".svg.tmp");
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << bggen::BackgroundPainter::paint(row);
        // Closing flushes the buffered text, so the test below also sees errors that appear only
        // then, as well as a failed open.
        out.close();
        if (!out) {
            std::cerr << "bggen: cannot write " << temp << "\n";
            std::filesystem::remove(temp, error);
            return 1;
        }
        std::filesystem::rename(temp, path, error);
        if (error) {
            std::cerr << "bggen: cannot replace " << path << ": " << error.message() << "\n";
            // Pictures finished before a failure stay in the folder.
            return 1;
        }
        ++written;
    }
    std::cout << "bggen: wrote " << written << " backgrounds to " << folder << "\n";
    return 0;
}
