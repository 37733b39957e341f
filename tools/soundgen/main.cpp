// soundgen: renders the game's sounds and music to WAV files.
//
//     soundgen --out DIR [--report] [NAME...]
//
// Writes DIR/NAME.wav for each named sound, or for every sound when none is named. --report prints a line on
// each (length, levels, envelope) to judge a change by without listening.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/soundgen/catalogue.h"
#include "tools/soundgen/render.h"
#include "tools/soundgen/report.h"
#include "tools/soundgen/wav.h"

namespace {

using namespace tj::soundgen;

int Usage() {
    std::fprintf(stderr, "usage: soundgen --out DIR [--report] [NAME...]\n");
    return 2;
}

void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    bool report = false;
    std::vector<const Recipe*> recipes;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (argument == "--report") {
            report = true;
        } else if (const Recipe* recipe = FindRecipe(argument)) {
            recipes.push_back(recipe);
        } else {
            std::fprintf(stderr, "soundgen: no sound is called \"%s\"\n", argv[i]);
            return Usage();
        }
    }
    if (out.empty()) {
        return Usage();
    }
    if (recipes.empty()) {
        for (const Recipe& recipe : Catalogue()) {
            recipes.push_back(&recipe);
        }
    }

    try {
        std::filesystem::create_directories(out);
        for (const Recipe* recipe : recipes) {
            const RenderedSound sound = Render(*recipe);
            Write(out / (std::string(recipe->name) + ".wav"), EncodeWav(sound.samples));
            if (report) {
                std::printf("%s\n", Describe(recipe->name, sound).c_str());
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soundgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
