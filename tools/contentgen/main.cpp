// Writes the content catalogue's generated table source.
//   contentgen <path of ContentTables.cpp>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "ContentGenerator.h"

// Streams the table source into a sibling .tmp file and renames it over the target only after the
// write has succeeded, so a failed write leaves the previous tables as they were.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: contentgen <output ContentTables.cpp>\n";
        return 2;
    }
    const std::string path = argv[1];
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << contentgen::ContentGenerator::tablesSource();
        // Closing flushes what is still buffered, so the check below also catches errors that only
        // appear at the end.
        out.close();
        if (!out) {
            std::cerr << "contentgen: cannot write " << temp << "\n";
            std::remove(temp.c_str());
            return 1;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::cerr << "contentgen: cannot replace " << path << "\n";
        std::remove(temp.c_str());
        return 1;
    }
    return 0;
}
