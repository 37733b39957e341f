/*
 * Turns PNG files and run-time bitmaps into named sprites that share a few large textures. Load
 * collects the files, decodes and pads them on several threads, then packs them one at a time on
 * the calling thread; Add sends a single bitmap down the same path. AddPadded chooses between
 * overwriting a known picture and placing it anew, Place finds room and computes texture
 * coordinates, and Write copies the pixels into Textures. One index ties _byName, _sprites and
 * _slots together, so an entry must exist in all three before Place runs.
 */
#include "engine/render/sprites.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <thread>

#include "engine/render/textures.h"
#include "engine/scene/world.h"

namespace tj {

namespace {

// Upper bound on decoding threads, the calling one included. Load also clamps from below to 1,
// because hardware_concurrency may report 0.
constexpr std::size_t kLoadThreads = 8;

/// Gives fully transparent texels the colour of their visible neighbours, so that linear filtering at a
/// picture's outline blends towards its own colour instead of towards black.
void BleedColours(Bitmap& bitmap, int passes) {
    // Each pass carries colour one texel further out, so `passes` is the reach in texels.
    for (int pass = 0; pass < passes; ++pass) {
        // Reads come from a copy, or colour written in this pass would spread along the scan
        // direction within the same pass.
        const Bitmap source = bitmap;
        bool changed = false;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                if (source.At(x, y)[3] != 0) {
                    continue;
                }
                int sum[3] = {0, 0, 0};
                int count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= bitmap.width || ny >= bitmap.height) {
                            continue;
                        }
                        const auto* n = source.At(nx, ny);
                        // Visible texels, or texels coloured by an earlier pass.
                        if (n[3] != 0 || (n[0] | n[1] | n[2]) != 0) {
                            sum[0] += n[0];
                            sum[1] += n[1];
                            sum[2] += n[2];
                            ++count;
                        }
                    }
                }
                // A texel that already has a colour keeps it, whichever pass it came from. The
                // average rounds down: red values 200 and 101 give 301 / 2 = 150. Alpha is not
                // written, so the texel stays invisible.
                if (count > 0 && (source.At(x, y)[0] | source.At(x, y)[1] | source.At(x, y)[2]) == 0) {
                    auto* p = bitmap.At(x, y);
                    for (int c = 0; c < 3; ++c) {
                        p[c] = static_cast<std::uint8_t>(sum[c] / count);
                    }
                    changed = true;
                }
            }
        }
        // Nothing was left within reach, so later passes would change nothing either; a fully
        // opaque picture ends here after one pass.
        if (!changed) {
            return;
        }
    }
}

/// The picture with a border of `padding` texels that repeats its edges.
Bitmap Extrude(const Bitmap& picture, int padding) {
    Bitmap padded(picture.width + 2 * padding, picture.height + 2 * padding);
    padded.Blit(picture, padding, padding);
    const auto rowBytes = static_cast<std::size_t>(padded.width) * 4;
    // The side columns are filled for the picture's own rows first. The row copies below then take
    // whole padded rows, which fills the corners too.
    for (int x = 0; x < padding; ++x) {
        for (int y = padding; y < padding + picture.height; ++y) {
            std::copy_n(padded.At(padding, y), 4, padded.At(x, y));
            std::copy_n(padded.At(padding + picture.width - 1, y), 4,
                        padded.At(padding + picture.width + x, y));
        }
    }
    // For a 10 x 6 picture and padding 2 the result is 14 x 10: rows 0 and 1 repeat row 2, rows 8
    // and 9 repeat row 7.
    for (int y = 0; y < padding; ++y) {
        std::copy_n(padded.At(0, padding), rowBytes, padded.At(0, y));
        std::copy_n(padded.At(0, padding + picture.height - 1), rowBytes,
                    padded.At(0, padding + picture.height + y));
    }
    return padded;
}

/// A picture as it goes onto a page: colours bled into its transparent texels, edges extruded.
Bitmap Pad(Bitmap picture) {
    // Bleeding comes before extruding so that the border repeats edge texels that already have
    // their colour.
    BleedColours(picture, Sprites::kPadding);
    return Extrude(picture, Sprites::kPadding);
}

}  // namespace

// Only a reference to `textures` is kept, so it must outlive this object. The packer gets the page
// size, which keeps its places in step with the textures Place creates.
Sprites::Sprites(Textures& textures, int pageSize)
    : _textures(textures), _pageSize(pageSize), _packer(pageSize, pageSize) {}

Sprites::~Sprites() = default;

void Sprites::Load(const std::vector<std::filesystem::path>& roots) {
    // The map orders names, which is what makes ties in the later stable sort repeatable. Its
    // elements also keep their addresses, so `paths` can point into it.
    std::map<std::string, std::filesystem::path> files;
    for (const auto& root : roots) {
        const auto art = root / "art";
        if (!std::filesystem::is_directory(art)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".png") {
                continue;
            }
            // `<root>/art/balls/marbles/01.png` becomes "balls/marbles/01"; generic_string gives
            // forward slashes on every platform.
            auto name = std::filesystem::relative(entry.path(), art).replace_extension().generic_string();
            files.emplace(std::move(name), entry.path());  // the first root keeps a name
        }
    }
    struct Loaded {
        std::string name;
        Bitmap padded;
    };
    // Index i means the same picture in both vectors. Both are complete before a thread starts, so
    // no element moves while it is being decoded.
    std::vector<Loaded> loaded;
    std::vector<const std::filesystem::path*> paths;
    for (const auto& [name, path] : files) {
        loaded.push_back({name, {}});
        paths.push_back(&path);
    }
    // Decoding dominates start-up, and each picture decodes on its own: spread them over a few threads.
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kLoadThreads);
    // Threads draw the next index from this counter, so each picture is decoded by exactly one of
    // them and a slow one does not hold up the rest.
    std::atomic<std::size_t> next = 0;
    auto decode = [&] {
        for (std::size_t i = next++; i < loaded.size(); i = next++) {
            loaded[i].padded = Pad(LoadPng(*paths[i]));
        }
    };
    std::vector<std::future<void>> workers;
    // Counting starts at 1 because the calling thread decodes as well: three pictures and eight
    // threads give two workers.
    for (std::size_t i = 1; i < std::min(threads, loaded.size()); ++i) {
        workers.push_back(std::async(std::launch::async, decode));
    }
    std::exception_ptr failure;
    try {
        decode();
    } catch (...) {
        failure = std::current_exception();
        // Moves the counter to the end so that workers finish their current picture and take no
        // more.
        next = loaded.size();
    }
    // Every worker is waited for even after a failure, since they use this function's locals by
    // reference. The calling thread's exception wins, then that of the first failed worker in the
    // list.
    for (auto& worker : workers) {
        try {
            worker.get();
        } catch (...) {
            failure = failure ? failure : std::current_exception();
        }
    }
    // Packing has not begun yet, so a failed load leaves the existing sprites and pages as they
    // were.
    if (failure) {
        std::rethrow_exception(failure);
    }
    // Tallest first packs shelves tightly; the name settles ties so every run packs alike.
    std::stable_sort(loaded.begin(), loaded.end(),
                     [](const Loaded& a, const Loaded& b) { return a.padded.height > b.padded.height; });
    for (const auto& picture : loaded) {
        AddPadded(picture.name, picture.padded);
    }
}

const Sprite& Sprites::Add(const std::string& name, const Bitmap& bitmap) {
    return AddPadded(name, Pad(bitmap));
}

const Sprite& Sprites::AddPadded(const std::string& name, const Bitmap& padded) {
    const int width = padded.width - 2 * kPadding;
    const int height = padded.height - 2 * kPadding;
    if (auto found = _byName.find(name); found != _byName.end()) {
        // The same Sprite object is reused in both cases, so pointers handed out earlier see the
        // new picture. With an equal size even its texture coordinates stay; otherwise Place
        // assigns new ones.
        Sprite& sprite = _sprites[found->second];
        Slot& slot = _slots[found->second];
        if (slot.width == width && slot.height == height) {
            Write(slot, padded);
        } else {
            Place(sprite, padded);
        }
        return sprite;
    }
    // The index is the size before the push, that is, the position the new sprite is about to
    // take.
    _byName.emplace(name, _sprites.size());
    _sprites.push_back(Sprite{name, {}, {}, {}});
    _slots.push_back({});
    Place(_sprites.back(), padded);
    return _sprites.back();
}

void Sprites::Place(Sprite& sprite, const Bitmap& padded) {
    const std::size_t index = _byName.at(sprite.name);
    Slot slot{};
    slot.width = padded.width - 2 * kPadding;
    slot.height = padded.height - 2 * kPadding;
    int textureWidth = _pageSize;
    int textureHeight = _pageSize;
    if (auto place = _packer.Add(padded.width, padded.height)) {
        // Creates blank pages up to the one the packer chose.
        while (static_cast<int>(_pages.size()) <= place->page) {
            _pages.push_back(_textures.Create(Bitmap(_pageSize, _pageSize)));
        }
        slot.texture = _pages[place->page];
        // A slot records where the picture itself starts, inside its border.
        slot.x = place->x + kPadding;
        slot.y = place->y + kPadding;
    } else {
        // Larger than a page: a texture of its own.
        textureWidth = padded.width;
        // Such a texture is not added to _pages, so PageCount and Page leave it out.
        textureHeight = padded.height;
        slot.texture = _textures.Create(Bitmap(textureWidth, textureHeight));
        slot.x = kPadding;
        slot.y = kPadding;
    }
    _slots[index] = slot;
    Write(slot, padded);
    const auto w = static_cast<float>(textureWidth);
    const auto h = static_cast<float>(textureHeight);
    sprite.texture = slot.texture;
    const auto left = static_cast<float>(slot.x);
    const auto bottom = static_cast<float>(slot.y);
    const auto width = static_cast<float>(slot.width);
    const auto height = static_cast<float>(slot.height);
    // Rows count downwards, so slot.y is the picture's upper edge and v0 is the larger value. A 64
    // x 32 picture at slot (2, 2) of a 2048 page gets (2, 34, 66, 2) / 2048.
    sprite.uv = {left / w, (bottom + height) / h, (left + width) / w, bottom / h};
    sprite.size = {width, height};
}

void Sprites::Write(const Slot& slot, const Bitmap& padded) {
    // The bitmap includes its border, so it is written from the border's corner: slot (2, 2)
    // starts at (0, 0).
    _textures.Update(slot.texture, padded, slot.x - kPadding, slot.y - kPadding);
}

const Sprite* Sprites::Find(const std::string& name) const {
    auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : &_sprites[found->second];
}

std::vector<std::string> Sprites::Names() const {
    std::vector<std::string> names;
    names.reserve(_sprites.size());
    for (const auto& sprite : _sprites) {
        names.push_back(sprite.name);
    }
    // _sprites is in packing order, by height after a Load, so the names need sorting.
    std::sort(names.begin(), names.end());
    return names;
}

void FieldCodec<SpriteRef>::Read(const DataNode& data, SpriteRef& value, Fields& fields) {
    // Clears the old reference first, so null or empty data leaves no sprite behind.
    value = SpriteRef();
    if (data.IsNull() || data.Text().empty()) {
        return;
    }
    value._name = data.Text();
    if (const auto* sprites = fields.GetWorld().Find<Sprites>()) {
        value._sprite = sprites->Find(value._name);
        if (value._sprite == nullptr) {
            throw data.Error("no sprite '" + value._name + "'");
        }
    }
}

}  // namespace tj
