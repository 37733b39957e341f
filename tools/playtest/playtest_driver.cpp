/*
 * Answers each line of text with one JSON object by running the real game, which moves on in
 * frames that the commands ask for. The constructor builds the game and fills a table that maps
 * the first word of a line to a handler. A handler fails by throwing, and the dispatcher turns
 * that into an answer with `ok` false. Waiting, tapping and dragging share one frame step, which
 * can also record how long a frame took.
 */
#include "tools/playtest/playtest_driver.h"

#include <fmt/format.h>
#include <unistd.h>
#include <chrono>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/window_events.h"
#include "engine/app/app_lifecycle.h"
#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/systems/load_times.h"
#include "platform/platform_services.h"
#include "tools/playtest/playtest_state.h"

namespace tj {
namespace {

using Json = nlohmann::ordered_json;
using WordList = std::vector<std::string>;

class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) {
        words.push_back(word);
    }
    return words;
}

// Index 0 is the command word itself, so arguments start at 1, and `words` must not be empty.
double Number(const std::vector<std::string>& words, std::size_t index) {
    if (index >= words.size()) {
        throw CommandError(fmt::format("'{}' needs more arguments", words.front()));
    }
    try {
        std::size_t used = 0;
        const double value = std::stod(words[index], &used);
        // The whole word has to be a number: `12x` stops after 2 of its 3 characters. `nan` and
        // `inf` parse but are refused too.
        if (used != words[index].size() || !std::isfinite(value)) {
            throw std::invalid_argument("not a number");
        }
        return value;
    } catch (const std::logic_error&) {
        // Reached from the throw above and from both errors of `stod`: `abc` is invalid and
        // `1e400` is out of range, and both are logic errors.
        throw CommandError(fmt::format("'{}' is not a number", words[index]));
    }
}

/// Playtest points come from the top left of the 1080 x 1920 screen; the engine's from the bottom left.
glm::vec2 FromTop(double x, double y) {
    // A y of 0 becomes 1920, and 1900 becomes 20.
    return {static_cast<float>(x), static_cast<float>(1920 - y)};
}

}  // namespace

PlaytestDriver::PlaytestDriver(LaunchOptions launch, std::filesystem::path executable) {
    if (!launch.dataDir) {
        _temporaryData =
            std::filesystem::temp_directory_path() / fmt::format("tint-jar-playtest-{}", ::getpid());
        // An earlier process with the same id may have left saves here, and a run without a named
        // folder has to start without them.
        std::filesystem::remove_all(_temporaryData);
        launch.dataDir = _temporaryData;
    }
    if (!launch.seed) {
        launch.seed = 1;
    }
    _game = std::make_unique<Game>(Game::Options{std::move(launch), std::move(executable), true, true});
    _game->GetApplication().GetGraphics().SetAutoDraw(false);
    // The handlers capture `this`, so the driver must keep its address for as long as commands
    // run.
    AddCommands();
}

PlaytestDriver::~PlaytestDriver() {
    // The game goes first, so that it no longer exists when its folder is removed.
    // `_temporaryData` stays empty when the caller named a folder, and that one is left alone.
    _game.reset();
    if (!_temporaryData.empty()) {
        std::error_code error;
        std::filesystem::remove_all(_temporaryData, error);
    }
}

void PlaytestDriver::Wait(double seconds) {
    // Rounds to the nearest frame but never below one, so `wait 0` still steps the game once.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
    for (int i = 0; i < frames && !_quit; ++i) {
        Frame();
    }
}

void PlaytestDriver::Frame() {
    if (!_recordFrames) {
        _game->Step(kFrame);
        return;
    }
    // The recorded time covers the step and the build of the frame's graphics, which is asked for
    // here only while recording.
    const auto start = std::chrono::steady_clock::now();
    _game->Step(kFrame);
    _game->GetApplication().GetGraphics().Build();
    _frameTimes.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

bool PlaytestDriver::IsSettled() {
    // Until the start-up shows its first screen the loading scene may be merely waiting on its timers.
    _screenShown = _screenShown || ShowsScreen(_game->GetWorld());
    // Once a screen was shown the flag stays set, so later answers depend only on an idle world
    // and unblocked input.
    return _screenShown && !_game->GetWorld().IsBusy() && !_game->GetInput().Blocked();
}

void PlaytestDriver::Tap(glm::vec2 point) {
    auto& input = _game->GetInput();
    input.PointerDown(point);
    // The press gets a frame of its own before the release, so the game steps once with the
    // pointer down.
    Frame();
    input.PointerUp(point);
    Frame();
}

std::string PlaytestDriver::Execute(const std::string& line) {
    Json answer = {{"ok", true}};
    const auto words = Words(line);
    if (words.empty()) {
        return answer.dump();
    }
    try {
        auto found = _commands.find(words.front());
        if (found == _commands.end()) {
            throw CommandError(fmt::format("unknown command '{}'", words.front()));
        }
        found->second(words, answer);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so fields a handler filled before it threw are not sent:
        // `loadtimes` with a file it cannot open answers with the error and without `systems`.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Stored texts may be anything a damaged save holds; bytes that are not UTF-8 are shown replaced.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void PlaytestDriver::AddCommands() {
    _commands["wait"] = [this](const WordList& words, Json&) { Wait(Number(words, 1)); };
    _commands["until"] = [this](const WordList& words, Json&) {
        if (words.size() < 2) {
            throw CommandError("'until' needs a button name");
        }
        // Looks before it steps, so a button that can be tapped already costs no frame.
        for (double waited = 0; waited <= kWaitLimit; waited += kFrame) {
            if (FindReachableButton(_game->GetWorld(), _game->GetInput(), words[1]) != nullptr) {
                return;
            }
            Frame();
        }
        throw CommandError(fmt::format("'{}' could not be tapped within {} s", words[1], kWaitLimit));
    };
    _commands["settle"] = [this](const WordList&, Json&) {
        // Steps before it looks, so that what the last command set off gets at least one frame to
        // begin.
        for (double waited = 0; waited <= kWaitLimit; waited += kFrame) {
            Frame();
            if (IsSettled()) {
                return;
            }
        }
        throw CommandError(fmt::format("the game did not settle within {} s", kWaitLimit));
    };
    _commands["tap"] = [this](const WordList& words, Json&) {
        // The word count picks the form: three words are a point, two are a button name, so a name
        // with a space cannot be given.
        if (words.size() == 3) {
            Tap(FromTop(Number(words, 1), Number(words, 2)));
            return;
        }
        if (words.size() != 2) {
            throw CommandError("'tap' takes a button name or X Y");
        }
        auto* button = FindReachableButton(_game->GetWorld(), _game->GetInput(), words[1]);
        if (button == nullptr) {
            throw CommandError(fmt::format("no tappable button '{}'", words[1]));
        }
        Tap(button->GetNode().GetComponent<Rect>()->ScreenCenter());
    };
    _commands["bottle"] = [this](const WordList& words, Json&) {
        // A fraction is cut off: `bottle 2.7` taps bottle 2.
        const int index = static_cast<int>(Number(words, 1));
        auto point = BottleTapPoint(_game->GetWorld(), index);
        if (!point) {
            throw CommandError(fmt::format("no bottle {} on the board", index));
        }
        Tap(*point);
    };
    _commands["drag"] = [this](const WordList& words, Json&) {
        const glm::vec2 from = FromTop(Number(words, 1), Number(words, 2));
        const glm::vec2 to = FromTop(Number(words, 3), Number(words, 4));
        auto& input = _game->GetInput();
        input.PointerDown(from);
        Frame();
        constexpr int kSteps = 12;
        for (int i = 1; i <= kSteps; ++i) {
            // A step covers a twelfth of the way: a drag from x 100 to 220 moves by 10 a frame and
            // reaches 220 at step 12. With the press and the release it takes 14 frames.
            input.PointerMove(from + (to - from) * (static_cast<float>(i) / kSteps));
            Frame();
        }
        input.PointerUp(to);
        Frame();
    };
    _commands["back"] = [this](const WordList&, Json&) {
        _game->GetInput().Back();
        Frame();
    };
    _commands["type"] = [this](const WordList& words, Json&) {
        std::string text;
        for (std::size_t i = 1; i < words.size(); ++i) {
            text += (i > 1 ? " " : "") + words[i];
        }
        _game->GetInput().TextInput(text);
        Frame();
    };
    _commands["background"] = [this](const WordList&, Json&) {
        _game->Events().FocusChanged(false);
        _game->Events().Paused();
        Frame();
    };
    _commands["foreground"] = [this](const WordList&, Json&) {
        // Mirrors `background`: focus is lost before the pause and comes back after the resume.
        _game->Events().Resumed();
        _game->Events().FocusChanged(true);
        Frame();
    };
    _commands["clock"] = [this](const WordList& words, Json&) {
        const double seconds = Number(words, 1);
        if (seconds < 0) {
            throw CommandError("the clock only moves forward");
        }
        _game->SteppedClock()->Advance(seconds);
    };
    _commands["shot"] = [this](const WordList& words, Json& answer) {
        if (words.size() != 2) {
            throw CommandError("'shot' needs a file name");
        }
        _game->GetInput().RefreshLayouts();
        _game->GetApplication().GetGraphics().Screenshot(words[1]);
        answer["file"] = words[1];
    };
    _commands["loadtimes"] = [this](const WordList& words, Json& answer) {
        const auto times = CollectLoadTimes(_game->GetWorld());
        auto systems = Json::array();
        for (const auto& time : times) {
            systems.push_back({{"name", time.name},
                               {"start", time.startTime},
                               {"end", time.endTime},
                               {"ok", time.status == SystemInitializationStatus::Ok},
                               {"forced", time.forced}});
        }
        answer["systems"] = std::move(systems);
        if (words.size() == 2) {
            std::ofstream out(words[1], std::ios::trunc);
            out << LoadTimesChart(times);
            // A file that did not open leaves the stream failed and the write without effect, so
            // the test after the write reports it.
            if (!out) {
                throw CommandError(fmt::format("cannot write '{}'", words[1]));
            }
            answer["file"] = words[1];
        }
    };
    _commands["state"] = [this](const WordList&, Json& answer) {
        _game->GetInput().RefreshLayouts();
        WriteState(*_game, answer);
    };
    _commands["stored"] = [this](const WordList&, Json& answer) {
        auto values = Json::object();
        auto& store = _game->Platform().SaveStore();
        for (const auto& key : store.Keys()) {
            // Tries text, then whole number, then real, and answers with text in each case: a
            // stored number 250 comes out as `250`. A key that reads as none of them is left out.
            if (auto text = store.Text(key)) {
                values[key] = *text;
            } else if (auto number = store.Int(key)) {
                values[key] = std::to_string(*number);
            } else if (auto real = store.Double(key)) {
                values[key] = fmt::format("{}", *real);
            }
        }
        answer["values"] = std::move(values);
    };
    _commands["events"] = [this](const WordList&, Json& answer) { answer["events"] = LaunchEvents(*_game); };
    _commands["quit"] = [this](const WordList&, Json&) {
        _game->Events().QuitRequested();
        // Stays set, so a later `wait` returns without stepping the game.
        _quit = true;
    };
}

}  // namespace tj
