#include "tools/soundgen/catalogue.h"

#include <array>

#include "tools/soundgen/effects.h"
#include "tools/soundgen/music.h"

namespace tj::soundgen {
namespace {

// Peak levels set the balance between sounds: the taps and clicks a player hears hundreds of times sit low,
// the rare rewards higher, and the music below them all so that it never covers the board.
constexpr std::array kRecipes = {
    Recipe{"tap", -9.0, Tap},
    Recipe{"drop", -9.0, Drop},
    Recipe{"pour", -12.0, Pour},
    Recipe{"refuse", -12.0, Refuse},
    Recipe{"stuck", -10.0, Stuck},
    Recipe{"bottle_full", -6.0, BottleFull},
    Recipe{"win", -5.0, Win},
    Recipe{"coin", -12.0, Coin},
    Recipe{"coins", -9.0, Coins},
    Recipe{"chest_open", -6.0, ChestOpen},
    Recipe{"unlock", -7.0, Unlock},
    Recipe{"button", -13.0, Button},
    Recipe{"popup_open", -12.0, PopupOpen},
    Recipe{"popup_close", -13.0, PopupClose},
    Recipe{"toggle", -14.0, Toggle},
    Recipe{"hint", -9.0, Hint},
    Recipe{"undo", -11.0, Undo},
    Recipe{"powerup", -7.0, PowerUp},
    Recipe{"purchase", -6.0, Purchase},
    Recipe{"confetti", -8.0, Confetti},
    Recipe{"music_home", -13.0, MusicHome},
    Recipe{"music_game", -14.0, MusicGame},
};

}  // namespace

std::span<const Recipe> Catalogue() {
    return kRecipes;
}

const Recipe* FindRecipe(std::string_view name) {
    for (const Recipe& recipe : kRecipes) {
        if (recipe.name == name) {
            return &recipe;
        }
    }
    return nullptr;
}

}  // namespace tj::soundgen
