// Times the board on screen: a 16-bottle board on which two pours overlap and one of them completes a
// bottle, so confetti flies while the other pour lands. Prints, per frame, our own work (the world update and
// building the draw list; presenting excluded) as percentiles, and the draw calls and batches of a frame.
// With `--shots DIR` it writes a picture of every board size from 2 to 16 bottles instead.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "board/manager/bottle_manager.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderable.h"
#include "engine/scene/node.h"
#include "tools/bench_board/board_scene.h"

namespace {

using Rows = std::vector<std::vector<int>>;
using Clock = std::chrono::steady_clock;

/// `count` bottles as a level deals them: all but two hold four balls of mixed colours, two are empty (a
/// board of two has one of each).
Rows Deal(int count) {
    const int full = std::max(count - 2, 1);
    const int colors = std::clamp(full, 2, 12);
    std::vector<int> balls;
    for (int i = 0; i < 4 * full; ++i) {
        balls.push_back(1 + (i * 5 + i / colors) % colors);
    }
    Rows rows;
    for (int b = 0; b < full; ++b) {
        const auto first = static_cast<std::size_t>(b) * 4;
        rows.push_back({balls[first], balls[first + 1], balls[first + 2], balls[first + 3]});
    }
    while (static_cast<int>(rows.size()) < count) {
        rows.push_back({0, 0, 0, 0});
    }
    return rows;
}

/// The benchmark board: bottle 1's top ball completes bottle 0, bottle 3's top run goes into empty bottle 2.
Rows BenchBoard() {
    Rows rows = {{0, 1, 1, 1}, {1, 2, 3, 4}, {0, 0, 0, 0}, {5, 5, 6, 7}};
    const Rows rest = Deal(14);
    rows.insert(rows.end(), rest.begin(), rest.begin() + 12);
    return rows;
}

double Micros(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

double BuildDrawList(tj::World& world) {
    tj::DrawList list;
    const auto start = Clock::now();
    std::vector<tj::Renderable*> renderables;
    for (tj::Node* scene : world.Scenes()) {
        scene->GetComponentsInChildren(renderables, false);
    }
    std::erase_if(renderables,
                  [](const tj::Renderable* r) { return !r->IsActiveAndEnabled() || r->DrawnByCanvas(); });
    std::stable_sort(renderables.begin(), renderables.end(),
                     [](const tj::Renderable* a, const tj::Renderable* b) {
                         return a->SortingOrder() < b->SortingOrder();
                     });
    tj::DrawContext context{list, tj::Camera::Main(world), 1};
    for (tj::Renderable* renderable : renderables) {
        renderable->Draw(context);
    }
    return Micros(Clock::now() - start);
}

void Report(const char* name, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) {
        return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
    };
    std::printf("%-22s median %7.0f us  p90 %7.0f us  p99 %7.0f us  max %7.0f us\n", name, at(0.5), at(0.9),
                at(0.99), values.back());
}

int Bench(int runs) {
    tj::BoardScene scene;
    auto& graphics = scene.App().GetGraphics();
    std::vector<double> update;
    std::vector<double> build;
    std::vector<double> own;
    int maxCalls = 0;
    int maxBatches = 0;
    for (int run = 0; run < runs; ++run) {
        scene.Start(BenchBoard());
        // Taps on successive frames, as a quick player makes them: two pours overlap.
        const int taps[] = {1, 0, 3, 2};
        for (int frame = 0; frame < 120; ++frame) {
            if (frame < 4) {
                scene.TapBottle(taps[frame]);
            }
            const auto start = Clock::now();
            scene.Frame();
            const double updated = Micros(Clock::now() - start);
            const double built = BuildDrawList(scene.GetWorld());
            update.push_back(updated);
            build.push_back(built);
            own.push_back(updated + built);
            graphics.Render();
            maxCalls = std::max(maxCalls, graphics.DrawCalls());
            maxBatches = std::max(maxBatches, graphics.BatchCount());
        }
    }
    std::printf("16 bottles, two overlapping pours and confetti; %d runs of 120 frames\n", runs);
    Report("world update", update);
    Report("draw list", build);
    Report("own work per frame", own);
    std::printf("draw calls per frame: at most %d (%d batches)\n", maxCalls, maxBatches);
    if (std::getenv("TJ_BENCH_BATCHES") != nullptr) {
        for (const auto& batch : graphics.LastList().Batches()) {
            std::printf("%d:%d ", batch.texture.value, batch.indexCount / 6);
        }
        std::printf("\n");
    }
    return 0;
}

int Shots(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    tj::BoardScene scene;
    for (int count = 2; count <= 16; ++count) {
        scene.Start(Deal(count));
        for (int frame = 0; frame < 30; ++frame) {
            scene.Frame();
        }
        char name[32];
        std::snprintf(name, sizeof name, "board_%02d.png", count);
        scene.App().GetGraphics().Screenshot(folder / name);
    }
    // A board in play: a run lifted, a pour in flight and a bottle just completed.
    scene.Start(BenchBoard());
    scene.TapBottle(1);
    scene.Frame();
    scene.TapBottle(0);
    for (int frame = 0; frame < 24; ++frame) {
        scene.Frame();
    }
    scene.TapBottle(3);
    for (int frame = 0; frame < 10; ++frame) {
        scene.Frame();
    }
    scene.TapBottle(2);
    for (int frame = 0; frame < 5; ++frame) {
        scene.Frame();
    }
    scene.App().GetGraphics().Screenshot(folder / "board_in_play.png");
    std::printf("wrote pictures of boards of 2 to 16 bottles to %s\n", folder.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--shots") == 0) {
        return Shots(argv[2]);
    }
    return Bench(argc > 1 ? std::atoi(argv[1]) : 20);
}
