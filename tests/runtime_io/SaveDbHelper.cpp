// Second process for the save database tests.
//   SaveDbHelper dump <db>   prints every string of the "tavis" list as hex, one per line
//   SaveDbHelper churn <db>  saves round after round until killed, printing each committed round
#include <cstdio>
#include <string>

#include "HexBytes.h"
#include "runtime/io/SaveDatabase.h"

using runtime::io::SaveDatabase;

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string mode = argv[1];
    SaveDatabase db(argv[2]);
    const auto opened = db.open();
    if (opened.state == SaveDatabase::OpenState::Failed) {
        std::fprintf(stderr, "%s\n", opened.message.c_str());
        return 1;
    }
    if (mode == "dump") {
        for (const std::string& value : db.readList("tavis")) std::printf("%s\n", mw::testing::hexBytes(value).c_str());
        return 0;
    }
    if (mode == "churn") {
        for (long round = 1;; ++round) {
            SaveDatabase::Snapshot snapshot;
            auto& list = snapshot.lists["records"];
            for (int i = 0; i < 200; ++i) list.push_back(std::to_string(round) + "|" + std::to_string(i) + "{'\n");
            snapshot.settings["round"] = static_cast<double>(round);
            if (!db.save(snapshot)) return 1;
            std::printf("%ld\n", round);
            std::fflush(stdout);
        }
    }
    return 2;
}
